#pragma once

#include "game/lobby/upgrade/common/qnUpgradeInventoryCommon.h"

/// A grid of part cards; its ids are unique indexes. A part that is selected stops being new.
class qnUpgradePartsInventory : public qnUpgradeInventoryCommon {
public:
    void selectCell(int index) override;

private:
    qnSprite* makeCellBg(int uniqueIndex) const override;
    void initCell(qnSprite& cell, int uniqueIndex) const override;
};
