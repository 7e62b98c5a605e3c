/*
 * Draws part cards from the save and clears a part's new flag on selection. The base class calls
 * makeCellBg and then initCell for each unique index, and both read the save at that moment. A
 * change of equipment or of the flag therefore shows when the cells are next built, not before.
 */
#include "game/lobby/upgrade/parts/qnUpgradePartsInventory.h"

#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/lobby/upgrade/common/qnTabBar.h"
#include "game/ui/parts/PartsCard.h"

#include <utility>

namespace {
constexpr Placement NEW_MARK{.at = {142, 179}, .z = 100};
}

void qnUpgradePartsInventory::selectCell(int index)
{
    qnUpgradeInventoryCommon::selectCell(index);
    qnSave& save = *qnSave::getInstance();
    const std::optional<int> uniqueIndex = getId(index);
    // An index outside the grid has no id and stops here, before the lookup. exchange clears the
    // flag and returns the old one, so a part already seen causes no further save.
    if (uniqueIndex &&
        std::exchange(save.getGameProgressDataRef().getInventoryDataByUniqueIndex(*uniqueIndex).isNew, 0))
        save.saveGame();
}

qnSprite* qnUpgradePartsInventory::makeCellBg(int uniqueIndex) const
{
    return makeUpgradePartsCard(
        qnSave::getInstance()->getGameProgressData().getUpgradePartsDataInInventory(uniqueIndex));
}

void qnUpgradePartsInventory::initCell(qnSprite& cell, int uniqueIndex) const
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    if (progress.getInventoryDataByUniqueIndex(uniqueIndex).isNew)
        addSprite(cell, NEW_MARK_SPRITE, NEW_MARK);
    if (progress.isEquippedInventory(uniqueIndex))
        addEquippedMark(cell);
}
