#pragma once

#include "game/lobby/upgrade/arms/qnUpgradePrisonerInventory.h"
#include "game/lobby/upgrade/qnUpgradePage.h"

/// The hub's troop page: a card for each troop, which is bought once and then raised level by level.
class qnWindowUpgradePrisoner : public qnUpgradePage, public qnInventoryListener {
public:
    void selectInventory(rt::Node& source, int cell) override;

private:
    void initUpgradeWindows() override;
    void clickButton(int kind) override;
    void doRequireUpdateUpgradeWindow(int kind) override;

    void initUpgradeInfo(int cell);
    /// The next level of the selected troop, or the troop itself.
    void updateOffer();
    bool isBought() const;
    std::string describeLevels() const;
    void clickUpgrade();
    void clickEquip();
    void clickBuy();

    rt::Ref<qnUpgradePrisonerInventory> m_grid;
};
