/*
 * Completes a shop purchase: it hands out the goods, takes the price and saves, in that order.
 * give picks the helper for the item's type and reports whether the goods could be delivered; a
 * draw of a part can fail, and then purchaseComplete stops before charging. The helpers change the
 * progress or the assets in the save, play a sound and may show the result if the shop has a
 * parent node.
 */
#include "game/data/hub/qnPurchase.h"

#include "engine/services/qnAnalytics.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/qnShop.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"

namespace {

constexpr const char* MONEY_SOUND = "sound/snd_eat_money";
constexpr const char* ITEM_SOUND = "sound/snd_eat_item";
constexpr const char* UPGRADE_SOUND = "sound/snd_menu_click";

/// The grades that a draw paid with an ad tries in turn. When all miss, the part has grade 1.
struct GradeChance {
    int shopIndex;
    int grade;
    int percent;
};

// Order matters, since each chance is rolled only after those before it missed. The better draw
// gives grade 3 in 10 percent of cases, grade 2 in 20 percent of the other 90, which is 18, and
// grade 1 in the remaining 72.
constexpr GradeChance FREE_DRAW_CHANCES[] = {
    {ShopIndex::BetterFreeDraw, 3, 10},
    {ShopIndex::BetterFreeDraw, 2, 20},
    {ShopIndex::FreeDraw, 2, 10},
};

qnGame& game()
{
    return *qnGame::getInstance();
}

void giveResource(int resource, int amount)
{
    qnSave::getInstance()->addAsset(resource, amount);
    // Lifestones are also added to a running total of what was bought; the other resources are
    // not.
    if (resource == Resource::Lifestone)
        progress().boughtTotal.addValue(resource, amount);
    game().playSound(MONEY_SOUND);
}

void giveBattleItem(int battleItem, const qnShopItem& item)
{
    progress().addItem(battleItem, item.buy_size);
    game().playSound(ITEM_SOUND);
    qnScreenFlow& screens = game().getScreenFlow();
    // The window for a battle item appears only when it was paid with an ad; otherwise the sound
    // is the sole sign.
    if (rt::Node* parent = screens.getShopParent(); parent && item.currency == CURRENCY_AD)
        screens.showAcquiredItem(*parent, battleItem);
}

PartsCategory categoryOfWord(std::string_view word)
{
    if (word == "tower")
        return PartsCategory::Castle;
    if (word == "hero")
        return PartsCategory::Hero;
    return word == "random" ? PartsCategory::All : PartsCategory::None;
}

std::pair<int, int> drawGradeRange(const qnShopItem& item)
{
    // Other draws carry their lowest and highest grade in param2 and param3.
    if (item.index != ShopIndex::FreeDraw && item.index != ShopIndex::BetterFreeDraw)
        return {qnStringHelper::parseInt(item.param2), qnStringHelper::parseInt(item.param3)};
    for (const GradeChance& chance : FREE_DRAW_CHANCES) {
        if (chance.shopIndex == item.index && qnLib::isMatchProbability(chance.percent))
            return {chance.grade, chance.grade};
    }
    return {1, 1};
}

bool giveRandomPart(const qnShopItem& item)
{
    const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
    const auto [gradeMin, gradeMax] = drawGradeRange(item);
    const int index = parts.getRandomParts(categoryOfWord(item.param1), PartsType::Any, gradeMin, gradeMax);
    // No part fits the category and grades. Nothing has been changed yet, so the purchase can fail
    // without any undoing.
    if (index == NO_PART)
        return false;
    // The grade is rolled within the same range that limited the choice of the part. A free draw
    // has equal bounds, so its grade is already settled.
    const qnUpgradePartsData part =
        parts.makeUpgradePartsDataAppliedRandom(index, true, qnLib::nextRandom(gradeMin, gradeMax));
    // Adding can fail as well, so the sound and the window wait until the part is in the
    // inventory.
    if (progress().addToInventory(part, true) == NO_PART)
        return false;

    game().playSound(ITEM_SOUND);
    qnScreenFlow& screens = game().getScreenFlow();
    if (rt::Node* parent = screens.getShopParent())
        screens.showAcquiredPart(*parent, part);
    return true;
}

bool give(const qnShopItem& item)
{
    switch (item.type) {
    case ShopItemType::Gold:
    case ShopItemType::Prisoner:
    case ShopItemType::Lifestone:
    case ShopItemType::Stone:
        // The type's word leads to the resource through the same lookup that the server's gifts
        // use, so the two must agree on the words.
        giveResource(getGameResourceType(qnShop::getShopItemTypeWord(item.type)), item.buy_size);
        break;
    case ShopItemType::ItemPower:
        giveBattleItem(BattleItem::Power, item);
        break;
    case ShopItemType::ItemHeal:
        giveBattleItem(BattleItem::Heal, item);
        break;
    case ShopItemType::ItemCooltime:
        giveBattleItem(BattleItem::Cooltime, item);
        break;
    case ShopItemType::BoosterPower:
        game().playSound(ITEM_SOUND);
        break;
    case ShopItemType::PartsDraw:
        return giveRandomPart(item);
    case ShopItemType::Multishot:
        // param1 holds the new level itself, which replaces the old one and is not added to it.
        progress().multishotLevel = qnStringHelper::parseInt(item.param1);
        game().playSound(UPGRADE_SOUND);
        break;
    case ShopItemType::None:
        break;
    }
    return true;
}

} // namespace

bool qnPurchase::purchaseComplete(const qnShopItem& item, const qnGameResourceData& price)
{
    // The key joins the type's word, the size and param1, so a draw of size 1 with param1 "random"
    // ends in "_1_random".
    const std::string itemKey =
        std::string(qnShop::getShopItemTypeWord(item.type)) + "_" + std::to_string(item.buy_size) + "_" + item.param1;
    const int region = progress().progressRegion;
    // Logged before the goods are given, so a draw that then fails is counted too.
    analyticsLogEvent("buy_shop", {"buy_id", itemKey, "stage", std::to_string(region)});
    if (!give(item))
        return false;
    // A default price means that there is nothing to pay. The charge follows the delivery, so a
    // failed draw costs nothing.
    if (price != qnGameResourceData())
        qnSave::getInstance()->useAsset(price);
    // One save after both steps stores the goods and the payment together.
    qnSave::getInstance()->saveGame();
    // The record is only reserved here and goes out with the next sendReservedServeLog. The region
    // was read before the goods were given.
    game().reserveServerLog("purchase", "success", itemKey, region);
    return true;
}
