/*
 * Checks what a completed purchase does to the progress, to the screens and to the saved game.
 * Every test starts from a new player and passes a shop item made on the spot to the purchase
 * code, with the random draws scripted where a part's grade depends on them. Results are read from
 * the shared progress record, in one test after a restart.
 */
#include "game/data/hub/qnPurchase.h"
#include "game/data/tables/qnShop.h"
#include "runtime/core/Random.h"
#include "tests/game/data/DataTest.h"

namespace {

class Purchase : public DataTest {
protected:
    Purchase()
    {
        startGame();
        screens.shopParent = &scene();
    }

    static bool buy(const qnShopItem& item) { return qnPurchase::getInstance()->purchaseComplete(item); }
    static const qnInventoryData& newestPart()
    {
        // The counter holds the number given out last, so this finds the newest part only after a
        // draw that succeeded.
        return progress().getInventoryDataByUniqueIndex(progress().inventoryUniqueIndex);
    }
};

TEST_F(Purchase, GivesAndSavesWhatTheItemHolds)
{
    EXPECT_TRUE(buy({.type = ShopItemType::Stone, .buy_size = 50, .param1 = "x"}));
    EXPECT_THAT(host.analyticsCalls, ElementsAre("event buy_shop buy_id stone_50_x stage 1"));
    buy({.type = ShopItemType::Lifestone, .buy_size = 3});
    buy({.type = ShopItemType::ItemHeal, .buy_size = 2});
    buy({.currency = CURRENCY_AD, .type = ShopItemType::ItemPower, .buy_size = 4});
    buy({.type = ShopItemType::Multishot, .param1 = "6"});
    EXPECT_TRUE(buy({.type = ShopItemType::BoosterPower, .buy_size = 9}));
    EXPECT_THAT(screens.calls, ElementsAre("showAcquiredItem 1"));

    // Starting again reads the progress from disk, so the values below were really saved. A new
    // player already has one of each battle item, which makes 1 + 2 = 3 and 1 + 4 = 5.
    startGame();
    EXPECT_EQ(save().getAsset(), qnGameResourceData(0, 0, 3, 50));
    EXPECT_EQ(progress().earnedTotal, qnGameResourceData(0, 0, 3, 50));
    EXPECT_EQ(progress().boughtTotal, qnGameResourceData(0, 0, 3));
    EXPECT_EQ(progress().getItemCount(BattleItem::Heal), 3);
    EXPECT_EQ(progress().getItemCount(BattleItem::Power), 5);
    EXPECT_EQ(progress().multishotLevel, 6);
}

TEST_F(Purchase, DrawsTheGradeOfAPartByTheItem)
{
    struct Case {
        int index;
        int percentDrawn;
        int grade;
    };
    for (const Case& each : {Case{500, 5, 3}, {500, 15, 2}, {500, 25, 1}, {499, 5, 2}, {499, 15, 1}, {501, 5, 4}}) {
        // Dividing first keeps the product within range. A low draw gives the better grade: for
        // item 500, 5 percent gives 3 and 25 percent gives 1.
        scriptDraws({rt::Random::MAX / 100 * each.percentDrawn});
        ASSERT_TRUE(buy(
            {.index = each.index, .type = ShopItemType::PartsDraw, .param1 = "hero", .param2 = "4", .param3 = "5"}));
        EXPECT_EQ(newestPart().part.grade, each.grade) << each.index << " at " << each.percentDrawn;
        EXPECT_EQ(screens.calls.back(), "showAcquiredPart " + std::to_string(newestPart().part.index));
    }
    EXPECT_TRUE(progress().isExistNewHeroPartsInInventory());
    EXPECT_FALSE(progress().isExistNewCastlePartsInInventory());
}

TEST_F(Purchase, ADrawWithNoTemplateOrNoRoomFails)
{
    const qnGameResourceData price(100);
    progress().playerAsset = price;
    EXPECT_FALSE(
        qnPurchase::getInstance()->purchaseComplete({.type = ShopItemType::PartsDraw, .param1 = "other"}, price));
    EXPECT_EQ(progress().playerAsset, price);
    // Leaves no free place, so the draw fails even though its kind exists.
    progress().inventoryCapacity = progress().getInventorySize();
    EXPECT_FALSE(buy({.type = ShopItemType::PartsDraw, .param1 = "random"}));
    EXPECT_THAT(screens.calls, IsEmpty());
    EXPECT_FALSE(hasSaved());
}

} // namespace
