/*
 * Answers what a shop tab lists, what an item costs, whether the player can take it, how it is
 * described and how long its ad is still blocked. Apart from the item of the day, which two
 * globals hold for the process, the answers are worked out afresh from the shop table row and the
 * save. The item of the day has to be drawn before the Items tab is listed, since the listing only
 * reads the last draw.
 */
#include "game/lobby/shop/ShopOffers.h"

#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/data/Saturate.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnShop.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/ui/Texts.h"

#include <algorithm>

namespace {

constexpr int FIRST_DAILY_ITEM = 250;
constexpr int DAILY_ITEM_COUNT = 3;
constexpr std::int64_t DAILY_ITEM_HOLD_MILLISECONDS = 300000;
constexpr std::int64_t NEVER_DRAWN = -1;

int g_randomItem = 0;
std::int64_t g_checkRandomItemTime = NEVER_DRAWN;

/// An item that is described by its buy size alone.
struct CountedItem {
    ShopItemType type;
    const char* textId;
    std::optional<int> battleItem{};
};

// Items missing here fall through to the multishot and draw branches. The three battle items also
// name the stock that limits them; the other four have no limit in canReceiveShopItem.
constexpr CountedItem COUNTED_ITEMS[] = {
    {ShopItemType::Gold, "desc_buy_gold"},
    {ShopItemType::Prisoner, "desc_buy_prisoner"},
    {ShopItemType::Lifestone, "desc_buy_lifestone"},
    {ShopItemType::Stone, "desc_buy_stone"},
    {ShopItemType::ItemPower, "desc_buy_attack_item", BattleItem::Power},
    {ShopItemType::ItemHeal, "desc_buy_repair_item", BattleItem::Heal},
    {ShopItemType::ItemCooltime, "desc_buy_cooltime_item", BattleItem::Cooltime},
};

struct Draw {
    int index;
    const char* textId;
};

constexpr Draw DRAWS[] = {{400, "desc_buy_draw_1"},
                          {401, "desc_buy_draw_2"},
                          {402, "desc_buy_draw_3"},
                          {403, "desc_buy_draw_4"},
                          {404, "desc_buy_draw_5"},
                          {411, "desc_buy_draw_12"},
                          {413, "desc_buy_draw_14"},
                          {414, "desc_buy_draw_15"},
                          {ShopIndex::FreeDraw, "desc_buy_draw_6"},
                          {ShopIndex::BetterFreeDraw, "desc_buy_draw_6"}};

const CountedItem* findCounted(const qnShopItem& item)
{
    const CountedItem* found = std::ranges::find(COUNTED_ITEMS, item.type, &CountedItem::type);
    return found != std::end(COUNTED_ITEMS) ? found : nullptr;
}

// The lifestone bonus is tested first, because lifestones are also in COUNTED_ITEMS and would get
// the plain text. With a buy_size of 120 and a param2 of "20" the text receives 120, 100 and 20.
// An item that matches no branch yields an empty string.
std::string describeContents(const qnShopItem& item)
{
    const auto parseInt = [](const std::string& parameter) { return qnStringHelper::parseInt(parameter); };
    if (const int bonus = parseInt(item.param2); item.type == ShopItemType::Lifestone && bonus > 0)
        return getText("desc_buy_lifestone_bonus", item.buy_size, item.buy_size - bonus, bonus);
    if (const CountedItem* counted = findCounted(item))
        return getText(counted->textId, item.buy_size);
    if (item.type == ShopItemType::Multishot)
        return getText("desc_buy_multishot", parseInt(item.param1));
    const Draw* draw = std::ranges::find(DRAWS, item.index, &Draw::index);
    return draw != std::end(DRAWS) ? getText(draw->textId, parseInt(item.param2), parseInt(item.param3)) : "";
}

} // namespace

// The stored time is that of the first draw and later draws do not move it. A call 300000 ms after
// it still keeps the item, and from 300001 ms on every call draws again, until resetItemOfTheDay.
void drawItemOfTheDay()
{
    const std::int64_t now = qnLib::getTimeMilliSec();
    if (g_checkRandomItemTime == NEVER_DRAWN)
        g_checkRandomItemTime = now;
    else if (now - g_checkRandomItemTime <= DAILY_ITEM_HOLD_MILLISECONDS)
        return;
    g_randomItem = qnLib::nextRandom(0, DAILY_ITEM_COUNT - 1);
}

void resetItemOfTheDay()
{
    // The drawn item itself stays, so the Items tab lists it until the next draw.
    g_checkRandomItemTime = NEVER_DRAWN;
}

std::vector<int> getShopTabItems(int tab)
{
    switch (tab) {
    case ShopTab::Lifestones:
        return {1, 4, 2, 5, 3, 6};
    case ShopTab::Resources:
        return {100, 101, 102, 103, 104, 105};
    case ShopTab::Items:
        // The draw is 0 to 2, so the last card is item 250, 251 or 252.
        return {200, 201, 202, 300, 301, FIRST_DAILY_ITEM + g_randomItem};
    default:
        if (getCurrentEpisodeModeByCurrentProgress() == Episode::First)
            return {400, 401, 402, 403, 404, ShopIndex::FreeDraw};
        return {401, 411, 403, 413, 414, ShopIndex::BetterFreeDraw, 400, 402, 404};
    }
}

qnGameResourceData getShopItemCost(const qnShopItem& item)
{
    qnGameResourceData cost;
    if (item.currency != CURRENCY_AD)
        cost.setValue(item.currency, truncateToInt(item.price));
    return cost;
}

bool canReceiveShopItem(const qnShopItem& item)
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    if (const CountedItem* counted = findCounted(item); counted && counted->battleItem)
        return progress.getItemCount(*counted->battleItem) <= qnGameProgressData::MAX_ITEM_COUNT - item.buy_size;
    // The pack must fit whole: with a limit of 10 and a buy_size of 3, a player holding 7 may buy
    // and one holding 8 may not.
    if (item.type == ShopItemType::Multishot)
        return progress.multishotLevel < qnStringHelper::parseInt(item.param1);
    return item.type != ShopItemType::PartsDraw || !progress.isInventoryFull();
}

std::string describeShopItem(const qnShopItem& item)
{
    std::string text = describeContents(item);
    if (item.currency == CURRENCY_AD)
        text += "||" + inColor(MarkupColor::WAIT, getText("desc_draw_ad_time", FREE_DRAW_PARTS_AD_MINIUTES));
    if (item.type == ShopItemType::PartsDraw && !canReceiveShopItem(item))
        text += "|" + inBrackets(MarkupColor::UNMET, getText("warn_full_inventory"));
    return text;
}

qnDateData* findAdDate(const qnShopItem& item)
{
    qnGameProgressDataEx& dates = qnSave::getInstance()->getGameProgressDataExRef();
    // The daily items share one date and the two free draws another, so an ad watched for one item
    // starts the wait of its whole group. The pointer leads into the save, so writing through it
    // changes the save's data.
    if (item.index >= FIRST_DAILY_ITEM && item.index < FIRST_DAILY_ITEM + DAILY_ITEM_COUNT)
        return &dates.dailyItemAdDate;
    if (item.index == ShopIndex::FreeDraw || item.index == ShopIndex::BetterFreeDraw)
        return &dates.freeDrawAdDate;
    return nullptr;
}

int getAdWaitSeconds(const qnShopItem& item)
{
    const qnDateData* date = findAdDate(item);
    const int elapsed = date ? getPassSecondsAfterDate(*date) : 0;
    // With a period of 600 seconds, 250 elapsed leave 350, and 700 elapsed give -100, which is
    // raised to 0. A negative elapsed time means no wait, while an item without a date counts as 0
    // elapsed and gets the full period.
    return elapsed < 0 ? 0 : std::max(saturatedSubtract(getFreeDrawAdSeconds(), elapsed), 0);
}
