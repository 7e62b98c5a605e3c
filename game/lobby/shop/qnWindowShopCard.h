#pragma once

#include "game/lobby/upgrade/common/qnUpgradeInventoryCommon.h"

/// A grid of shop cards; its ids are shop item indexes. Each card shows its amount, its grades or its level.
class qnWindowShopCard : public qnUpgradeInventoryCommon {
private:
    qnSprite* makeCellBg(int index) const override;
    void initCell(qnSprite& cell, int index) const override;
};
