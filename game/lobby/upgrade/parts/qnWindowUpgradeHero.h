#pragma once

#include "game/lobby/upgrade/parts/qnWindowUpgradeSlots.h"

/// The hub's hero page: the hero, the four slots and the stats.
class qnWindowUpgradeHero : public qnWindowUpgradeSlots {
public:
    qnWindowUpgradeHero();

private:
    void updateUpgradeInfo() override;
    qnSprite* makeFigure() const override;
    qnWindowUpgradeParts* makePartsWindow() const override;
    rt::Vec2 getSubItemPos(int slot) const override;
};
