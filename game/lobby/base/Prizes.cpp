/*
 * Builds prizes, puts them into the current progress and shows them as layers on a given node.
 * Resource and part prizes are given and shown by separate calls, so a caller can choose the place
 * and the time of the display. The draw between an item and a part does both at once.
 */
#include "game/lobby/base/Prizes.h"

#include "engine/util/qnLib.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "game/ui/feedback/qnLayerShowGetAsset.h"
#include "game/ui/feedback/qnLayerShowGetItem.h"
#include "game/ui/parts/PartsCard.h"

namespace {

constexpr int MOST_ITEMS = 5;

} // namespace

qnGameResourceData makeResourcePrize(int resource, int amount)
{
    qnGameResourceData prize;
    prize.setValue(resource, amount);
    return prize;
}

void showResourcePrize(rt::Node& parent, const qnGameResourceData& prize, rt::Vec2 at, int zOrder)
{
    parent.addChild(qnLayerShowGetAsset::make(at, prize), zOrder);
}

bool hasRoomForPart()
{
    return !progress().isInventoryFull();
}

std::optional<qnUpgradePartsData> givePartPrize(PartsCategory category, int templateGrade)
{
    const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
    const int maxGrade = getMaxPartsGradeByCurrentEpisode();
    // The episode's highest grade limits both the choice of template and the roll of the grade
    // below. That roll starts at 1, so the part may end up with a lower grade than templateGrade.
    const int index = parts.getRandomParts(category, PartsType::Any, templateGrade, maxGrade);
    if (index == NO_PART)
        return std::nullopt;
    const qnUpgradePartsData part =
        parts.makeUpgradePartsDataAppliedRandom(index, true, qnLib::nextRandom(1, maxGrade));
    // NO_PART here means that the part was not stored, so the caller must not show it.
    if (progress().addToInventory(part, true) == NO_PART)
        return std::nullopt;
    return part;
}

void showPartPrize(rt::Node& parent, const qnUpgradePartsData& part, rt::Vec2 at, int zOrder)
{
    parent.addChild(qnLayerShowGetItem::make(qnLayerShowGetItem::KIND_SPRITE, makeUpgradePartsCard(part), at), zOrder);
}

void giveItemOrPartPrize(rt::Node& sceneLayer, int itemPercent, int templateGrade)
{
    if (qnLib::isMatchProbability(itemPercent) || !hasRoomForPart()) {
        const int item = qnLib::nextRandom(0, BattleItem::Count - 1);
        progress().addItem(item, qnLib::nextRandom(1, MOST_ITEMS));
        // The kinds of the items must follow KIND_FIRST_ITEM in the order of BattleItem.
        sceneLayer.addChild(qnLayerShowGetItem::make(qnLayerShowGetItem::KIND_FIRST_ITEM + item, nullptr),
                            ZOrder::POPUP);
    } else if (const auto part = givePartPrize(PartsCategory::All, templateGrade)) {
        // Reached only with a part that is already in the inventory; if none could be given,
        // nothing is shown.
        showPartPrize(sceneLayer, *part);
    }
}
