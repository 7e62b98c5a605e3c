#pragma once

#include "game/lobby/upgrade/common/qnUpgradeInventoryCommon.h"

/// A grid of troop cards; its ids are troop numbers. A troop that is not bought is grey.
class qnUpgradePrisonerInventory : public qnUpgradeInventoryCommon {
private:
    qnSprite* makeCellBg(int troop) const override;
    void initCell(qnSprite& cell, int troop) const override;
};
