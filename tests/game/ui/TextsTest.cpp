/*
 * Checks the texts and pictures built from game state: times, prices, stat lists, part cards and
 * the order of the inventory. Each test sets up the player's progress or a part by hand, calls one
 * function of the interface and compares the strings, sizes or order that come back. The UiTest
 * fixture supplies the running game that the prices, cards and inventory draw on.
 */
#include "game/ui/Texts.h"

#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/ui/Digits.h"
#include "game/ui/parts/PartsCard.h"
#include "game/ui/parts/PartsTexts.h"
#include "tests/game/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using Texts = UiTest;

TEST_F(Texts, TimeIsGivenInItsLargestUnit)
{
    // Units are whole and the rest is cut off, so each pair sits on either side of a change: 3599
    // s is still 59 min, 86399 s is 23 h and 86400 s is 1 d. A negative time reads as 0 without a
    // unit.
    const std::pair<int, const char*> cases[] = {{-1, "0"},        {59, "59 s"},    {60, "1 min"},
                                                 {3599, "59 min"}, {86399, "23 h"}, {86400, "1 d"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(getSmallTimeString(seconds), text);
}

TEST_F(Texts, APriceKeepsToItsWidthInEitherStrip)
{
    // The player can pay exactly 123456, so the two long prices fall on either side of what is
    // affordable.
    progress().playerAsset = qnGameResourceData(123456);
    EXPECT_FLOAT_EQ(getPriceLabel(12, Resource::Gold, 68)->getBoundingBox().size.x, 34);
    const rt::AtlasLabel* affordable = getPriceLabel(123456, Resource::Gold, 68);
    const rt::AtlasLabel* tooDear = getPriceLabel(123457, Resource::Gold, 68);
    EXPECT_NEAR(affordable->getBoundingBox().size.x, 68, 0.01);
    EXPECT_NEAR(tooDear->getBoundingBox().size.x, 68, 0.01);
    // The boxes are equally wide though the contents differ in size, so each label has to be
    // fitted by its own measure.
    EXPECT_NE(affordable->getContentSize(), tooDear->getContentSize());
}

TEST_F(Texts, StatsAreListedOnlyWhereTheyCount)
{
    EXPECT_EQ(getUpgradePartsStatGapString({}, false), "");
    EXPECT_EQ(getUpgradePartsStatGapString({2, 0, 0, -0.5f}, false),
              "Health : <color=0x00ff00ff>+2.0</color>\nCritical : <color=0xff0000ff>-0.50</color>");
    EXPECT_EQ(getUpgradePartsStatLevelUpString({9.9f, 2.9f, 1.5f, 0, 3}, false),
              "Health : 9\nMana : 2\nPower : 1.5\nPiercing : 3.00");
    EXPECT_EQ(getUpgradePartsStatLevelUpString({0, 2.9f}, true), "Mana gain : 2.90");
    EXPECT_EQ(getUpgradePartsStatLevelUpString({5, 1, 7}, {6.5f, 1.5f, 7}, true),
              "Health : 5→6\nMana gain : 1.00→1.50");
    EXPECT_EQ(getPowerValueString(2, true), "Power:+2.0");
    EXPECT_EQ(getPowerValueString(-2, true), "Power:-2.0");
}

TEST_F(Texts, ACardShowsThePartAtItsLevel)
{
    qnUpgradePartsData part = progress().getUpgradePartsDataInInventory(progress().castlePartsSlot[CastleSlot::Top]);
    part.grade = 3;
    part.level = 15;
    part.stats = {100, 0, 0, 1};
    // The card grows each stat by 25 percent of its base per level above the first. At level 15
    // that is 14 × 25 = 350 percent more, so health 100 becomes 450 and critical 1 becomes 4.50.
    part.value_per_level = 25;
    qnSprite* card = makeUpgradePartsCard(part);

    EXPECT_THAT(textsOf(*card), ElementsAre("Level 15", "Health:450\nCritical:4.50%\n"));
    std::vector<float> stars;
    for (const qnSprite* sprite : findAll<qnSprite>(*card))
        if (sprite->getSpriteName() == "ui/ui_3")
            stars.push_back(sprite->getPosition().x);
    EXPECT_THAT(stars, ElementsAre(43.5f, 68.5f, 93.5f));
    EXPECT_EQ(getUpgradePartSellPrice(part), qnGameResourceData(0, 0, 0, 5));
}

TEST_F(Texts, AnInventoryPutsEquippedThenNewThenBetterPartsFirst)
{
    const int equipped = progress().castlePartsSlot[CastleSlot::Top];
    const auto add = [&](int grade, int level, bool isNew) {
        qnUpgradePartsSaveData part = progress().getInventoryDataByUniqueIndex(equipped).part;
        part.grade = grade;
        part.level = level;
        return progress().addToInventory(part, isNew);
    };
    // A braced list is evaluated left to right, so the parts join the inventory in this order.
    // That matters for the first two, equal in grade and level, where the later one must come
    // first.
    std::vector<int> list{add(2, 1, false), add(2, 1, false), add(1, 9, false),
                          add(1, 1, true),  add(2, 3, false), equipped};
    const std::vector<int> given = list;
    sortUpgradePartsInventoryUniqueIndexList(list);
    // Grade outranks level: the grade 1 part at level 9 ends up behind the grade 2 parts at level
    // 1.
    EXPECT_THAT(list, ElementsAre(equipped, given[3], given[4], given[1], given[0], given[2]));
}

} // namespace
