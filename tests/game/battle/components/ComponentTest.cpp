/*
 * Puts units made from short row overrides into a battle, lets time run and reads back where they
 * are, what they show and what they did to the castle. Time is moved on by hand with step, runFor
 * and runUntil, so the order of commands and waits is part of each test. Units are mostly steered
 * from outside, by messages, hits and a move direction. Where movement or entry is random, the
 * tests accept a range or count over many tries instead of expecting one value.
 */
#include "game/battle/components/qnDebuff.h"
#include "game/battle/components/qnMoveComponentTower.h"
#include "game/battle/unit/SpawnPos.h"
#include "game/data/parts/qnPartsSprites.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "runtime/text/Label.h"
#include "runtime/widgets/ProgressTimer.h"
#include "tests/game/battle/unit/UnitTest.h"

#include <glm/vec3.hpp>

namespace test {
namespace {

// Searches depth first, a parent before its children, and gives the first match or nullptr. The
// cast also accepts classes derived from Wanted. The pointer is borrowed from the tree and ends
// with the node.
template <typename Wanted>
Wanted* findNode(rt::Node& node)
{
    if (auto* wanted = dynamic_cast<Wanted*>(&node))
        return wanted;
    for (rt::Node* child : node.getChildren()) {
        if (Wanted* wanted = findNode<Wanted>(*child))
            return wanted;
    }
    return nullptr;
}

struct Components : UnitTest {
    /// The lowest and the highest that the unit gets in that time.
    std::pair<float, float> heightsOf(const Unit& unit, float seconds)
    {
        // Both ends start at the present height, so a unit that stays level gives the same number
        // twice.
        std::pair heights{unit->getPos().y, unit->getPos().y};
        runUntil(
            [&] {
                heights = {std::min(heights.first, unit->getPos().y), std::max(heights.second, unit->getPos().y)};
                // Never satisfied on purpose: runUntil then lasts the full time and the condition
                // serves as a sampler.
                return false;
            },
            seconds);
        return heights;
    }
};

TEST_F(Components, UnitsMoveByTheirMoveType)
{
    // Packs the distance travelled into x and y and the tilt of the innermost sprite into z, so
    // that one distance check covers both.
    const auto moved = [this](const std::string& moveType, rt::Vec2 direction) {
        const Unit unit = spawnSoldier("ai_type=, move_type=" + moveType, {600, 400});
        unit->setMoveDir(direction);
        runFor(1);
        return glm::vec3(unit->getPos() - rt::Vec2{600, 400},
                         unit->getSprite()->getCurrentSprite()->getCurrentSprite()->getRotation());
    };
    EXPECT_LT(glm::distance(moved("fly", {-1, 0}), {-100, 0, 0}), 0.1f);
    // The sideways part of the direction is dropped: {1, 1} moves the unit by 100 upwards only.
    EXPECT_LT(glm::distance(moved("vert", {1, 1}), {0, 100, 0}), 0.1f);
    // A diagonal is not normalised: {1, -1} covers 100 on each axis in a second, not 71. The tilt
    // mirrors with the horizontal direction, 45 to the right and -45 to the left.
    EXPECT_LT(glm::distance(moved("fly;angle", {1, -1}), {100, -100, 45}), 0.1f);
    EXPECT_LT(glm::distance(moved("fly;angle", {-1, -1}), {-100, -100, -45}), 0.1f);
    // Falls straight down although told to go left. The tolerance of 12 accepts a drop between
    // about 88 and 112.
    EXPECT_LT(glm::distance(moved("fall", {-1, 0}), {0, -100, 0}), 12);
}

TEST_F(Components, AHopperLandsWhereItStartedAndItsShadowStaysDown)
{
    const Unit unit = spawnSoldier("ai_type=, move_type=spring, shadow_scale=100");
    const auto [low, high] = heightsOf(unit, 3);
    // Compared exactly, so a landing that overshoots the starting height by any amount fails.
    EXPECT_EQ(low, MIDFIELD.y);
    EXPECT_THAT(high - low, Between(150, 165));
    // Relies on the shadow being the newest child of the map; anything added to the map after it
    // would be cast to qnSprite in its place.
    const auto* shadow = static_cast<qnSprite*>(map().getChildren().back().get());
    EXPECT_EQ(shadow->getPosition(), rt::Vec2(unit->getPos().x, MIDFIELD.y));
    tell(unit, UnitCommand::Dead);
    EXPECT_EQ(countSprites("effect_70"), 0);
}

TEST_F(Components, ABeeSwingsAboveTheGroundHoweverLowItStarts)
{
    const auto [low, high] = heightsOf(spawnSoldier("ai_type=, move_type=bee", {900, 300}), 8);
    EXPECT_THAT(low, Between(195, 250));
    EXPECT_THAT(high, Between(350, 405));
    // The two low starts are judged from opposite ends: from 145 the lowest point must stay on the
    // ground, while from 0 the highest point shows that the bee is brought up to between 135 and
    // 140 and no further.
    EXPECT_GE(heightsOf(spawnSoldier("ai_type=, move_type=bee", {900, 145}), 8).first, GROUND_Y_MIN);
    EXPECT_THAT(heightsOf(spawnSoldier("ai_type=, move_type=bee", {900, 0}), 8).second, Between(135, 140));
}

TEST_F(Components, ABeeThatStartsLowMostlyRisesFirst)
{
    // From 200 a swing down clears the ground only when it is short, so each try of the first one mostly goes up.
    constexpr int BEES = 200;
    std::vector<Unit> bees;
    for (int i = 0; i < BEES; ++i)
        bees.push_back(spawnSoldier("ai_type=, move_type=bee", {900, 200}));
    step();
    // One frame is enough to show the direction of the first swing. Of 200 bees, between 20 and 66
    // may sink; the float divisors keep the upper bound at 66.7 instead of rounding it down.
    const auto sinking = std::ranges::count_if(bees, [](const Unit& bee) { return bee->getPos().y < 200; });
    EXPECT_THAT(sinking, Between(BEES / 10.0f, BEES / 3.0f));
}

TEST_F(Components, ABeeKeepsUpWithATravellingCastle)
{
    // The stage has to be changed before startBattle, which sets up the battle from it.
    stage.field_type = FieldType::Sky;
    stage.zone_size = 10;
    stage.tower_speed = 40;
    startBattle();
    std::vector<Unit> bees;
    // Fifteen bees, with speeds from 150 to 290. With no damage they can follow the castle for the
    // whole trip without wearing it down.
    for (int speed = 150; speed < 300; speed += 10)
        bees.push_back(spawnSoldier("move_type=fly;bee, damage=0, move_speed=" + std::to_string(speed), {1000, 450}));

    runUntil([] { return tower().getPos().x > 2000; }, 60);
    for (const Unit& bee : bees)
        EXPECT_NEAR(bee->getPos().x, tower().getPos().x, 300);
}

TEST_F(Components, ABeeFliesAllTheWayToItsAttackPosition)
{
    const Unit bee = spawnSoldier("move_type=fly;bee, move_speed=200", {1000, 400});
    runFor(2);
    // Two seconds at 200 cover 400, so a bee from 1000 that flies without a break comes to 600;
    // the 1 below that is for rounding. The attack that follows shows that it has stopped at a
    // place it can strike from.
    EXPECT_GE(bee->getPos().x, 599);
    EXPECT_TRUE(towerGetsHurt());
}

TEST_F(Components, RowsChooseWhereUnitsEnter)
{
    const struct {
        const char* id;
        const char* moveType;
        float left, low, high;
    } cases[] = {{"walker", "ground", 1090, 135, 271},
                 {"flyer", "fly", 1090, 272, 540},
                 {"bee", "fly;bee", 1090, 145, 490},
                 {"npc_33", "fly", 1090, 315, 385},
                 {"npc_211", "ground", 1602, 135, 271}};
    // npc_33 and flyer share a move type but not their heights, 315 to 385 against 272 to 540, and
    // npc_211 enters further out than walker. These ids therefore need their own places in the
    // table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        addRow(c.id, "dummy", std::string("move_type=") + c.moveType);
        const qnGameObjectData& row = qnGameObjectManager::getInstance()->getGameObjectData(c.id);
        for (int draw = 0; draw < 50; ++draw) {
            const rt::Vec2 pos = getRandomSpawnPos(row, 2, SpawnSide::Right);
            // Entry is spread over 40 units: the walker comes in at an x between 1170 and 1210.
            EXPECT_THAT(pos.x - c.left, Between(80, 120));
            EXPECT_THAT(pos.y, Between(c.low, c.high));
        }
        EXPECT_EQ(getRandomSpawnPos(row, 0, SpawnSide::Left).x, TOWER_X);
    }
}

TEST_F(Components, ARushClearsTheFieldAndTheCameraFollows)
{
    // Takes no damage from hits, so its death shows that the rush kills outright.
    const Unit inTheWay = spawnDummy("receive_damage=0", {600, 500});
    const Unit ahead = spawnDummy("", {2000, 185});
    const Unit farAhead = spawnDummy("", {2100, 185});
    // The cast is unchecked and holds only while the castle has the move component for ground.
    static_cast<qnMoveComponentTowerGround*>(tower().getMoveComponent())->startRush();
    ASSERT_TRUE(runUntil([&] { return inTheWay->isDead(); }));
    // The unit at 600 falls while the castle is still 200 to 220 short of it.
    EXPECT_THAT(tower().getPos().x, Between(380, 400));
    ASSERT_TRUE(runUntil([] { return !tower().isBerserk(); }));
    EXPECT_EQ(tower().getPos().x, TOWER_X + 960);
    EXPECT_TRUE(ahead->isDead());
    EXPECT_FALSE(farAhead->isDead());
    runFor(0.25f);
    // The map slides left as the castle goes right. A quarter of a second after the rush it is
    // halfway, at -480 of -960.
    EXPECT_NEAR(map().getPosition().x, -480, 1);
    runFor(1);
    EXPECT_EQ(map().getPosition().x, -960);
}

TEST_F(Components, ManaComesBackEveryThreeSecondsUpToTheMaximum)
{
    const float gain = CASTLE_MANA / 100 + save().getCurrentMaxHeroStat()[Stat::Mana];
    progress().castleMana = 0;
    // Time for the gains at 3 and 6 seconds; the extra 0.1 keeps the check clear of the moment of
    // the second one. The next run of 3 seconds then takes in the gain at 9.
    runFor(6.1f);
    EXPECT_FLOAT_EQ(progress().castleMana, 2 * gain);
    progress().castleMana = CASTLE_MANA - 0.5f;
    runFor(3);
    EXPECT_EQ(progress().castleMana, CASTLE_MANA);
}

TEST_F(Components, TheBossBarFollowsHealthAndTouchesAndGoesWithTheBoss)
{
    Unit boss = spawnSoldier("touch_by_action=appear, up_cave_cnt=4", MIDFIELD, Faction::Enemy, true);
    const rt::Node* gauge = boss->getChildren().back();
    const float fullGauge = gauge->getChildren().front()->getScale();
    const auto* counter = findNode<rt::AtlasLabel>(scene());
    hit(boss, {.damage = 63});
    tell(boss, UnitCommand::Touched);
    tell(boss, UnitCommand::Touched);
    step();
    // The 63 points of damage leave 37 percent. Two of the four touches leave 2 on the counter,
    // but the gauge stands at 0.6 of its full scale, not at half.
    EXPECT_FLOAT_EQ(findNode<rt::ProgressTimer>(scene())->getPercentage(), 37);
    EXPECT_EQ(counter->getString(), "2");
    EXPECT_FLOAT_EQ(gauge->getChildren().front()->getScale(), fullGauge * 0.6f);

    tell(boss, UnitCommand::Touched);
    tell(boss, UnitCommand::Touched);
    step();
    EXPECT_FALSE(counter->isVisible());
    EXPECT_FALSE(gauge->isVisible());

    // The test holds a reference of its own, which must go too before the boss can be destroyed.
    // The borrowed gauge and counter are not to be used from here on.
    boss->flagForRemoval();
    boss.reset();
    step(2);
    EXPECT_EQ(countSprites("uigame/bhpbar_0"), 0);
}

TEST_F(Components, TheCastleIsBuiltForItsFieldAndFromThePartsThatAreThere)
{
    // A copy, so that emptying slots below leaves the progress as it was.
    std::array slots = progress().castlePartsSlot;
    const auto partsOf = [&](FieldType field) {
        std::vector<std::string> names;
        for (const rt::Node* child : makeTowerSpriteByParts(slots, field).sprite->getChildren())
            names.push_back(static_cast<const qnSprite*>(child)->getSpriteName());
        std::erase(names, "dot");
        return names;
    };
    // The order counts as well as the names. The field picks the moving part, move_water here and
    // move_sky below.
    EXPECT_THAT(partsOf(FieldType::Water), testing::ElementsAre("top", "cweapon", "cradle", "move_water", "effect_71"));
    EXPECT_EQ(tower().getBodySize(), rt::Vec2(126, 150));
    EXPECT_EQ(tower().getDefaultObjectSprite(UnitSpriteSlot::Gun)->getPosition(), rt::Vec2(49, 124));
    slots[CastleSlot::Weapon] = NO_PART;
    EXPECT_THAT(partsOf(FieldType::Sky), testing::ElementsAre("top", "cradle", "move_sky", "effect_71"));
    slots[CastleSlot::Middle] = NO_PART;
    // Without a middle there is no sprite at all, so partsOf, which goes straight to the children,
    // can't be used here.
    EXPECT_EQ(makeTowerSpriteByParts(slots, FieldType::Land).sprite, nullptr);
}

TEST_F(Components, RowsWithPiecesMissingAreHarmless)
{
    // Each row lacks a piece that its type or skill would use, or names one that doesn't exist.
    // The touch sends every one of them through the command path as well, before time runs.
    for (const char* cells :
         {"sprite_id=, attack_frame=3", "skill_1=", "skill_1=debuff", "ai_type=unheard_of, move_speed=0",
          "skill_1=range", "ai_type=wander, move_type=", "ai_type=assault, skill_1=",
          "ai_type=cave, ai_transform_to=nobody", "skill_1=spawn, skill_1_param1=nobody",
          "up_cave_cnt=2, ai_type=, npc_scale=0, health=0", "ai_type=ony_move_attack, skill_1="})
        tell(spawnSoldier(cells), UnitCommand::Touched);
    runFor(10);
    EXPECT_EQ(towerDamage(), 0);
    EXPECT_TRUE(unitsOf("").empty());

    // The counterpart: a blank attack_frame alone does not stop a unit from attacking.
    spawnSoldier("attack_frame=");
    EXPECT_TRUE(towerGetsHurt());
}

TEST_F(Components, ABattleCanEndInTheMiddleOfAnything)
{
    // Weak references, because strong ones would keep the units alive and defeat the check at the
    // end.
    std::vector<rt::WeakRef<qnDefaultObject>> units;
    units.push_back(spawnSoldier("up_cave_cnt=2", MIDFIELD, Faction::Enemy, true));
    for (const char* cells : {"move_type=spring, shadow_scale=100", "ai_type=rescue",
                              "skill_1=build, ai_param1=hut, skill_1_param1=9, skill_range=900, move_speed=0"})
        units.push_back(spawnSoldier(cells));
    runFor(2);
    // Makes sure that the building stands, so that the battle really ends with one in place.
    ASSERT_EQ(countSprites("hut"), 1);
    // The debuff, the stun and the freeze are all given 9 seconds, so they are still running when
    // the battle ends a moment later.
    tower().addGlobalDebuff("break_type_1", 9);
    for (qnDefaultObject* unit : {units[0], units[1]}) {
        tell(unit, UnitCommand::Stun, 9.f);
        tell(unit, UnitCommand::Freeze, 9.f);
    }

    endBattle();
    step();
    for (const auto& unit : units)
        EXPECT_EQ(unit.get(), nullptr);
}

} // namespace
} // namespace test
