/*
 * Checks the player's progress as the game holds it in memory: sums of resources, parts in the
 * inventory, spending, and what opens as the player advances. The fixture's constructor fills the
 * region table first and then starts the game, so its tests begin with a new player. They change
 * the one shared progress record directly or through the save object, and read the outcome back
 * from either or from the calls that the host has recorded.
 */
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "tests/game/data/DataTest.h"

namespace {

class Progress : public DataTest {
protected:
    Progress()
    {
        setTable("region", "id,map_division\n31,1\n121,4");
        startGame();
    }
};

TEST(Resources, ArithmeticTruncatesAndNeverOverflows)
{
    qnGameResourceData amounts(7, -7, INT_MAX, INT_MIN);
    // INT_MAX less -1 and INT_MIN less 1 would both leave the range of int, so the sums stop at
    // the limits.
    EXPECT_EQ(amounts - qnGameResourceData(2, 0, -1, 1), qnGameResourceData(5, -7, INT_MAX, INT_MIN));
    amounts.addValue(Resource::Lifestone, 1);
    amounts.setValue(CURRENCY_AD, 1);
    EXPECT_EQ(amounts.getValue(Resource::Lifestone), INT_MAX);
    EXPECT_EQ(amounts.getValue(Resource::None), 0);
    // Halves lose their fraction towards zero, so 3.5 gives 3 and -3.5 gives -3. INT_MAX becomes
    // 2^31 as a float, and half of that is exactly 1 << 30.
    amounts *= 0.5f;
    EXPECT_EQ(amounts, qnGameResourceData(3, -3, 1 << 30, -(1 << 30)));
}

TEST_F(Progress, ANewPlayerWearsNinePartsAndHasAWholeCastle)
{
    // A slot holds the unique index of an inventory entry, not its position, and -1 stands for an
    // empty slot.
    EXPECT_THAT(progress().castlePartsSlot, ElementsAre(1, 2, 3, 4, 5, -1, -1, -1));
    EXPECT_THAT(progress().heroPartsSlot, ElementsAre(6, 7, 8, 9, -1, -1, -1, -1));
    EXPECT_THAT(progress().getInventoryUniqueIndexHasParts(PartsType::Deco), ElementsAre(8));
    EXPECT_FALSE(progress().isExistNewCastlePartsInInventory());
    EXPECT_EQ(progress().castleHealth, CASTLE_HEALTH);
    EXPECT_EQ(progress().castleMana, CASTLE_MANA);
    EXPECT_EQ(save().getCurrentMaxHeroStat()[Stat::Damage], HERO_DAMAGE);
    EXPECT_EQ(save().getEquippedAverageHeroPartsGradeFloat(), 1);
    EXPECT_EQ(getPassSecondsAfterDate(progress().bossInvadeDate), 0);
    EXPECT_FALSE(progress().racingDate.isSet());
}

TEST_F(Progress, EquippedStatsFollowLevelsAndSkipFreedParts)
{
    progress().getInventoryDataByUniqueIndex(progress().castlePartsSlot[CastleSlot::Cradle]).part.level = 6;
    progress().deleteInventoryData(progress().castlePartsSlot[CastleSlot::Middle]);
    // The level and the deletion change only inventory entries, so the totals are worked out again
    // before they are read.
    save().updateTowerStat();
    EXPECT_FLOAT_EQ(save().getCurrentMaxTowerStat()[Stat::Health], 900 + 100);
    EXPECT_FLOAT_EQ(save().getCurrentAdditionalTowerStat()[Stat::Health], 300);
}

TEST_F(Progress, TheInventoryFillsUpAndReusesFreedPlaces)
{
    const qnUpgradePartsData head = progress().getUpgradePartsDataInInventory(6);
    // The nine worn parts have the numbers 1 to 9, so sixteen more reach the capacity of 25 and
    // the next one is refused.
    for (int expected = 10; expected <= 25; ++expected)
        EXPECT_EQ(progress().addToInventory(head, true), expected);
    EXPECT_EQ(progress().addToInventory(head, true), NO_PART);
    EXPECT_TRUE(progress().isExistNewHeroPartsInInventory());
    EXPECT_FALSE(progress().isExistNewPartsInInventory(PartsType::Body));

    EXPECT_TRUE(progress().deleteInventoryData(12));
    EXPECT_FALSE(progress().deleteInventoryData(12));
    EXPECT_FALSE(progress().deleteInventoryData(NO_PART));
    EXPECT_EQ(progress().getUpgradePartsDataInInventory(12).index, NO_PART);
    // The freed place at position 11 is filled again, but under a fresh number. It is 26 and not
    // 27, so the refused part used none up.
    EXPECT_EQ(progress().addToInventory(head, false), 26);
    EXPECT_EQ(progress().partsInventory[11].uniqueIndex, 26);

    // With the counter at its limit, numbering starts again at 1 instead of overflowing. The huge
    // capacity does not help either: the loop ends when 512 entries are held.
    progress().inventoryCapacity = progress().inventoryUniqueIndex = INT_MAX;
    EXPECT_EQ(progress().addToInventory(head, false), 1);
    while (progress().addToInventory(head, false) != NO_PART) {
    }
    EXPECT_EQ(progress().getInventorySize(), 512);
    EXPECT_TRUE(progress().isInventoryFull());
}

TEST_F(Progress, SpendingStopsAtZeroAndIsCounted)
{
    save().addAsset(Resource::Gold, 300);
    save().addAsset(qnGameResourceData(0, 5));
    EXPECT_EQ(progress().earnedTotal, qnGameResourceData(300));

    qnGameResourceData price(300, 5);
    EXPECT_TRUE(save().isCanUseAsset(price));
    // The balance covers 300 and 5 exactly, so this one further amount is what makes the price too
    // high.
    price.setValue(7, 1);
    EXPECT_FALSE(save().isCanUseAsset(price));

    host.analyticsCalls.clear();
    // Only 300 gold is there, so the balance stops at zero while the total spent still grows by
    // the full 500.
    save().useAsset(qnGameResourceData(500, 2));
    EXPECT_EQ(save().getAsset(), qnGameResourceData(0, 3));
    EXPECT_EQ(progress().spentTotal, qnGameResourceData(500, 2));
    EXPECT_THAT(host.analyticsCalls, ElementsAre("eventByType spend_virtual_currency 500 0 gold ",
                                                 "eventByType spend_virtual_currency 2 0 prisoner ",
                                                 "eventByType spend_virtual_currency 0 0 lifestone "));

    progress().addItem(BattleItem::Heal, INT_MAX);
    // The count stopped at 9999 after the first call, hence 9996 here.
    progress().addItem(BattleItem::Heal, -3);
    EXPECT_EQ(progress().getItemCount(BattleItem::Heal), 9996);
}

TEST_F(Progress, FieldsAndMiniRegionsOpenWithProgress)
{
    const auto openFields = [] {
        std::string fields;
        // Runs one past the last field, which must stay closed.
        for (int field = 0; field <= BUILDING_FIELD_COUNT; ++field)
            fields += save().isOpenedConstructField(field) ? std::to_string(field) : "";
        return fields;
    };
    progress().flameLevel = 2;
    progress().openTroop(1);
    progress().progressRegion = 31;
    EXPECT_EQ(openFields(), "0");
    EXPECT_FALSE(save().isOpenedMiniRegion(MiniRegion::First));
    EXPECT_EQ(save().getRequireConstructFieldMessage(2), "msg_open_building_2 3");

    progress().flameLevel = 3;
    progress().openTroop(63);
    game().jumpStage("31");
    EXPECT_EQ(openFields(), "0123");
    EXPECT_TRUE(save().isOpenedMiniRegion(MiniRegion::First));

    game().jumpStage("121");
    EXPECT_EQ(openFields(), "01234");
    EXPECT_FALSE(save().isOpenedMiniRegion(MiniRegion::First));
    EXPECT_TRUE(save().isOpenedMiniRegion(MiniRegion::Second));
}

} // namespace
