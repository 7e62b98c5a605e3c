/*
 * Checks how the battle's object lists are searched, by distance, side, body or touch, and which
 * units a search leaves out. The fixture places three enemies and one ally at chosen distances,
 * and the expected lists depend on both those places and the order of spawning. Further tests
 * follow a dying unit out of the lists and check whom broadcasts and global debuffs reach.
 */
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace {

using test::Unit;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr qnFactionForSearch ENEMIES{Faction::Player, true};

struct BattleSearchTest : testing::Test, test::HeadlessBattle {
    BattleSearchTest()
    {
        // The order of these spawns matters: it decides the plain searches and breaks ties between
        // equal distances.
        startBattle();
        near = spawn("dummy", {500, 200});
        low = spawn("dummy", {600, 150});
        far = spawn("dummy", {800, 200});
        ally = spawn("dummy", {400, 200}, Faction::Player);
    }

    Unit near, low, far, ally;
};

TEST_F(BattleSearchTest, PlainSearchesWalkTheirListBackwardsAndCloseOnesGoByDistance)
{
    const rt::Vec2 point(450, 200);
    EXPECT_THAT(objects().findObjects(point, 999, {.max = 3}), ElementsAre(ally, far, low));
    EXPECT_THAT(objects().findObjects(point, 999, {.filter = ENEMIES}), ElementsAre(far, near, low));
    // Seen from 450, near and ally are both 50 away and low is 158. The tie goes to ally, which
    // was spawned later.
    EXPECT_THAT(objects().findCloseBaseObjectList(point, 999, {.max = 3}), ElementsAre(ally, near, low));
    EXPECT_THAT(objects().findCloseBaseObjectList(point, 999, {.max = 1}), ElementsAre(ally));
    // The radius is inclusive, as far lies exactly 350 away. Ally drops out on the left and low
    // because it is below the point.
    EXPECT_THAT(objects().findCloseBaseObjectList(point, 350, {.sides = SearchSide::Right | SearchSide::Above}),
                ElementsAre(near, far));

    // A circle takes a unit by its position, a square by its body.
    EXPECT_THAT(objects().findCloseBaseObjectList(point, 40, {.filter = ENEMIES}), IsEmpty());
    EXPECT_THAT(objects().findCloseBaseObjectListInSquare(point, 40, {.filter = ENEMIES}), ElementsAre(near));
}

TEST_F(BattleSearchTest, HiddenUntouchableAndRemovedUnitsAreSkipped)
{
    // One reason for skipping per unit, so that each option below can bring back just its own. No
    // option brings back far, which is flagged for removal.
    near->setVisibleToEnemy(false);
    low->setReceiveDamage(false);
    far->flagForRemoval();
    const qnRect<float> field{0, 0, 960, 640};

    EXPECT_THAT(objects().findBasisObjects(field, {.filter = ENEMIES}), IsEmpty());
    EXPECT_THAT(objects().findBasisObjects(field, {.filter = ENEMIES, .visibleOnly = false}), ElementsAre(near));
    EXPECT_THAT(objects().findBasisObjects(field, {.filter = ENEMIES, .receiveDamageOnly = false}), ElementsAre(low));
    EXPECT_EQ(objects().getAliveObject(low->getUniqueId()), nullptr);
    // Passing false also accepts a unit that takes no damage, but still not one flagged for
    // removal.
    EXPECT_EQ(objects().getAliveObject(low->getUniqueId(), false), low);
    EXPECT_EQ(objects().getAliveObject(far->getUniqueId(), false), nullptr);
}

TEST_F(BattleSearchTest, AUnitLeavesEveryListWhenItIsRemoved)
{
    objects().addCanInBunkerObject(near);
    objects().addTouchableObject(near);
    near->setMessage(qnMessage(UnitCommand::Dead));
    // A dying unit still counts and can still be touched until it is removed; only the count of
    // the living drops at once.
    EXPECT_EQ(objects().getFactionObjectSize(Faction::Enemy, false), 3);
    EXPECT_EQ(objects().getFactionObjectSize(Faction::Enemy, true), 2);
    EXPECT_EQ(objects().findTouchableObject(near->getPos(), 10), near);

    runFor(1);
    EXPECT_EQ(objects().getFactionObjectSize(Faction::Enemy, false), 2);
    EXPECT_THAT(objects().getCanInBunkerObjectList(), IsEmpty());
    EXPECT_EQ(objects().findTouchableObject(near->getPos(), 10), nullptr);
    // The fixture's own reference is the last one, so no list still holds the unit.
    EXPECT_EQ(near->referenceCount(), 1);
}

TEST_F(BattleSearchTest, ATouchTakesTheNearestAndOfTwinsTheFirstThatCame)
{
    const Unit twin = spawn("dummy", near->getPos());
    for (qnDefaultObject* unit : {near.get(), twin.get(), far.get()})
        objects().addTouchableObject(unit);

    // Both twins are 5 away from the point, and near was added first.
    EXPECT_EQ(objects().findTouchableObject(near->getPos() + rt::Vec2(5, 0), 60), near);
    EXPECT_EQ(objects().findTouchableObject(far->getPos(), 60), far);
    EXPECT_EQ(objects().findTouchableObject({700, 500}, 10), nullptr);
}

TEST_F(BattleSearchTest, BroadcastsAndGlobalDebuffsReachOnlyTheirSide)
{
    // The enemy's health bonus goes to the caster's fellows but not to the caster or the player's
    // side, while mirror_touch works on the castle.
    objects().addGlobalDebuff(near, "enemy_hp", 5);
    objects().addGlobalDebuff(near, "mirror_touch", 5);
    EXPECT_GT(low->getHealth(), 100);
    EXPECT_EQ(near->getHealth(), 100) << "the caster";
    EXPECT_EQ(ally->getHealth(), 100);
    EXPECT_TRUE(tower().isMirrorTouchEnabled());

    objects().sendMessage(qnMessage(UnitCommand::StopAction, 1.0f), Faction::Enemy);
    EXPECT_FALSE(far->isCanAction());
    EXPECT_TRUE(ally->isCanAction());
}

} // namespace
