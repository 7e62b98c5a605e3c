#pragma once

#include "game/lobby/upgrade/parts/qnWindowUpgradeSlots.h"

/// The hub's castle page: the castle, its five slots, its stats, and repairs for gold.
class qnWindowUpgradeTower : public qnWindowUpgradeSlots {
public:
    qnWindowUpgradeTower();

private:
    void initUpgradeWindows() override;
    void updateUpgradeInfo() override;
    qnSprite* makeFigure() const override;
    qnWindowUpgradeParts* makePartsWindow() const override;
    rt::Vec2 getSubItemPos(int slot) const override { return getRingPos(slot); }
    void clickButton(int kind) override;
    void doRequireUpdateUpgradeWindow(int kind) override;

    void showStats();
    void offerRepair();
    /// Leaves an enabled button in place, since a finger may be holding it.
    void updateRepairButton();
    void clickRepair();
};
