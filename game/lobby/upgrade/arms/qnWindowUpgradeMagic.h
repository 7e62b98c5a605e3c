#pragma once

#include "game/lobby/upgrade/arms/qnWindowUpgradeMagicMain.h"
#include "game/lobby/upgrade/qnUpgradePage.h"

/// The hub's magic page: the board, and the learning, raising and equipping of the magic that is picked on it.
class qnWindowUpgradeMagic : public qnUpgradePage, public qnInventoryListener {
public:
    void selectInventory(rt::Node& source, int magic) override;

private:
    void initUpgradeWindows() override;
    void clickButton(int kind) override;
    void doRequireUpdateUpgradeWindow(int kind) override;

    void updateUpgradeInfo();
    /// Learning is the upgrade to level 1.
    void offerUpgrade();
    bool isLearned() const { return m_currentLevel >= 1; }
    std::string describeLevels() const;
    std::string getLockLine() const;
    void clickUpgrade();
    void clickEquip();

    rt::Ref<qnWindowUpgradeMagicMain> m_board;
};
