/*
 * Drives single units through short simulated battles and checks what each AI does to the castle,
 * to other units and to itself. Rows of two tables become parameterized tests: a row's text goes
 * into the cells of a spawned soldier, and the row's check or its number ranges then judge the
 * run. All battles share a fixture that adds the "next", "wave" and "npc_4" rows and sets the
 * stage's hidden wave before the battle starts. The tests at the end cover what the tables cannot
 * express, and the last one reuses the names of both tables for a random mix of skills and move
 * types.
 */
#include "game/battle/unit/UnitRandom.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "tests/game/battle/unit/UnitTest.h"

namespace test {
namespace {

/// Puts a soldier of that AI on the field and checks what marks the AI out. "next" is what it may turn into.
struct AiCase {
    const char* name;
    // Appended after the AI's name, so cave_normal spawns from "ai_transform_to=next,
    // ai_type=cave_normal, touch_by_action=appear, up_cave_cnt=2".
    const char* cells;
    // A plain function pointer, so the lambdas in the table can capture nothing and must reach the
    // battle through t.
    void (*check)(UnitTest& t, qnDefaultObject* unit);
    rt::Vec2 pos = UnitTest::MIDFIELD;
    Faction faction = Faction::Enemy;
};

void attacksTheCastle(UnitTest& t, qnDefaultObject* unit)
{
    // A failed ASSERT leaves only this helper; a check that calls it goes on with its next line.
    ASSERT_TRUE(t.towerGetsHurt());
    EXPECT_TRUE(t.reaches(unit, AI_STATE_ATTACK_WAITING, 1));
}

void neverAttacks(UnitTest& t, qnDefaultObject* unit)
{
    EXPECT_FALSE(t.towerGetsHurt());
    EXPECT_EQ(t.stateOf(unit), AI_STATE_WANDER);
    // A unit that merely stood still would leave the castle unhurt too, so it must also have
    // moved. This holds only for cases that start at the default position.
    EXPECT_NE(unit->getPos(), t.MIDFIELD);
}

// Needs up_cave_cnt=2 in the cells: a hit of 50 does nothing, the first touch brings no "next"
// within half a second, and the second one does. The last count makes sure that the unit is
// replaced once, not once per touch.
void onlyYieldsToTwoTouches(UnitTest& t, qnDefaultObject* unit)
{
    EXPECT_EQ(t.hit(unit, {.damage = 50}).damage, 0);
    t.tell(unit, UnitCommand::Touched);
    EXPECT_FALSE(t.appears("next", 0.5f));
    t.tell(unit, UnitCommand::Touched);
    ASSERT_TRUE(t.appears("next", 0.5f));
    t.runFor(1);
    EXPECT_TRUE(unit->isFlaggedForRemoval());
    EXPECT_EQ(t.unitsOf("next").size(), 1u);
}

// Walks the unit to both ends of its beat, the right one first. After crossing an end it must
// still be within 2 points of it at 2.4 seconds, and have turned round by 3.1.
void patrols(UnitTest& t, qnDefaultObject* unit)
{
    for (const float end : {1110, -150}) {
        // Read anew for each leg, since it picks the comparison. On the second leg a unit that had
        // not turned would wait for x > -150, which is true at once, and then fail the position
        // check.
        const bool right = unit->isFacingRight();
        ASSERT_TRUE(t.runUntil([=] { return right ? unit->getPos().x > end : unit->getPos().x < end; }));
        t.runFor(2.4f);
        EXPECT_NEAR(unit->getPos().x, end, 2);
        t.runFor(0.7f);
        EXPECT_NE(unit->isFacingRight(), right);
    }
}

constexpr const char* TOUCHED_OUT = "touch_by_action=appear, up_cave_cnt=2";
constexpr rt::Vec2 ABOVE_THE_CASTLE{150, 500};

// A row added or removed here also changes the total of 38 that the last test asserts.
const AiCase AI_CASES[] = {
    {"normal", "", attacksTheCastle},
    {"ufo", "", attacksTheCastle},
    {"build", "", attacksTheCastle},
    {"assault_normal", "", attacksTheCastle},
    {"assault_heal", "", attacksTheCastle},
    {"ladder_up", "", attacksTheCastle},
    {"wander", "", neverAttacks},
    {"cave_wander", TOUCHED_OUT,
     [](UnitTest& t, qnDefaultObject* unit) {
         // Has to come first, because the two touches end the unit.
         neverAttacks(t, unit);
         onlyYieldsToTwoTouches(t, unit);
     }},
    {"cave_normal", TOUCHED_OUT,
     [](UnitTest& t, qnDefaultObject* unit) {
         attacksTheCastle(t, unit);
         onlyYieldsToTwoTouches(t, unit);
         // The "next" row has health=7, so 100 shows that the newcomer did not take its health
         // from its own row.
         EXPECT_EQ(t.unitsOf("next").at(0)->getHealth(), 100);
     }},
    {"target_shielder", "touch_by_action=shield_break, up_cave_cnt=2",
     [](UnitTest& t, qnDefaultObject* unit) {
         // A second unit of the same row, left untouched so that the count of one "next" inside
         // the helper still holds.
         const Unit other = t.spawn(unit->getGameObjectData().id, t.MIDFIELD);
         onlyYieldsToTwoTouches(t, unit);
         // Unlike cave_normal, the newcomer here has the 7 of its own row.
         EXPECT_EQ(t.unitsOf("next").at(0)->getHealth(), 7);
         t.tell(other, UnitCommand::StageCleared);
         t.runFor(1);
         // The count is still the one from the touched unit: being told that the stage is cleared
         // turns the other into nothing.
         EXPECT_EQ(t.unitsOf("next").size(), 1u);
     }},
    {"cave", "",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.reaches(unit, AI_STATE_UNDER_GROUND));
         EXPECT_EQ(t.hit(unit, {.damage = 50}).damage, 0);
         // Also guards the [0] below, which would read from an empty list.
         ASSERT_TRUE(t.appears("next"));
         EXPECT_LT(t.unitsOf("next")[0]->getPos().x, 230);
     }},
    {"fall_down",
     "move_type=fall, skill_1=",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.reaches(unit, AI_STATE_LANDING));
         EXPECT_EQ(t.poseOf(unit), "land");
         ASSERT_TRUE(t.appears("next", 0.4f));
         EXPECT_THAT(t.unitsOf("next")[0]->getPos().y, Between(GROUND_Y_MIN, GROUND_Y_MAX));
     },
     {600, 500}},
    {"rescue", "move_type=ladder;horz",
     [](UnitTest& t, qnDefaultObject* unit) {
         t.step();
         EXPECT_EQ(t.countSprites("ammo_13"), 1);
         ASSERT_TRUE(t.reaches(unit, AI_STATE_WAIT));
         // It waits at an offset from where it was spawned, 32 to the left and 111 up.
         EXPECT_LT(glm::distance(unit->getPos(), t.MIDFIELD + rt::Vec2{-32, 111}), 3);
         // The command goes to the castle, yet the unit must die with it and its sprite vanish at
         // once, with no step in between.
         t.tell(&t.tower(), UnitCommand::Dead);
         EXPECT_TRUE(unit->isDead());
         EXPECT_EQ(t.countSprites("ammo_13"), 0);
     }},
    {"ony_move_attack", "move_when_attack=1, skill_range=100, interval=0.2",
     [](UnitTest& t, qnDefaultObject* unit) {
         const Unit behind = t.spawn("dummy", {560, 185});
         const Unit ahead = t.spawn("dummy", {850, 185});
         ASSERT_TRUE(t.runUntil([=] { return unit->isFlaggedForRemoval(); }));
         // The run ends well past the dummy at 850, so the unit attacked it without stopping there
         // for good.
         EXPECT_GT(unit->getPos().x, 1060);
         EXPECT_LT(ahead->getHealth(), 100);
         EXPECT_EQ(behind->getHealth(), 100);
     },
     UnitTest::MIDFIELD, Faction::Player},
    {"time_stop", "",
     [](UnitTest& t, qnDefaultObject* unit) {
         t.runFor(3);
         EXPECT_EQ(unit->getPos(), t.MIDFIELD);
     }},
    {"assault", "damage_range=60, damage_target_count=0",
     [](UnitTest& t, qnDefaultObject* unit) {
         const Unit victim = t.spawn("dummy", {810, 215});
         const Unit bomber =
             t.spawnSoldier("ai_type=assault, skill_1=bomb, collide_action=bomb, interval=0, damage=50, move_type=horz",
                            {300, 185}, Faction::Player);
         ASSERT_TRUE(t.runUntil([=] { return unit->isFlaggedForRemoval(); }));
         EXPECT_TRUE(bomber->isDead());
         // Both blasts reach the victim: 10 from the unit and 50 from the bomber's own damage cell
         // leave 40.
         EXPECT_EQ(victim->getHealth(), 100 - 10 - 50);
     },
     UnitTest::MIDFIELD, Faction::Player},
    {"assault_npc_126", "npc_scale=300", patrols, UnitTest::MIDFIELD, Faction::Player},
    {"assault_33", "npc_scale=300",
     [](UnitTest& t, qnDefaultObject* unit) {
         EXPECT_EQ(t.poseOf(unit), "run");
         patrols(t, unit);
     },
     UnitTest::MIDFIELD, Faction::Player},
    {"assault_bomb",
     "move_type=fall, skill_1=bomb, damage_range=100",
     [](UnitTest& t, qnDefaultObject* unit) {
         // This dummy starts 50 to the side of the falling unit but 300 higher, the other 150 to
         // the side. With damage_range=100 only the first is hurt, so the height it starts at does
         // not spare it.
         const Unit above = t.spawn("dummy", {650, 600});
         const Unit beside = t.spawn("dummy", {750, 185});
         ASSERT_TRUE(t.runUntil([=] { return unit->isFlaggedForRemoval(); }));
         EXPECT_EQ(above->getHealth(), 90);
         EXPECT_EQ(beside->getHealth(), 100);
     },
     {600, 300},
     Faction::Player},
    {"rain_bomb", "skill_1=bomb, damage_range=60",
     [](UnitTest& t, qnDefaultObject* unit) {
         t.hit(t.spawn(unit->getGameObjectData().id, {150, 136}), {.damage = 100});
         ASSERT_TRUE(t.runUntil([=] { return unit->isDead(); }));
         EXPECT_EQ(unit->getPos(), rt::Vec2(ABOVE_THE_CASTLE.x, GROUND_Y_MIN));
         // Two units of this row were over the castle, but the one that was hit first adds nothing
         // to a single 10.
         EXPECT_EQ(t.towerDamage(), 10);
     },
     ABOVE_THE_CASTLE},
    {"defender",
     "ai_action_type=reflect, skill_1=rect, skill_1_param1=0;0;200;50, damage=33, health=15",
     [](UnitTest& t, qnDefaultObject* unit) {
         const Unit attacker = t.spawn("soldier", {500, 185});
         ASSERT_TRUE(t.runUntil([&] { return attacker->getHealth() < 100; }));
         // The attacker loses 10 here and not the 33 of the damage cell, which comes only later.
         EXPECT_EQ(attacker->getHealth(), 90);
         EXPECT_EQ(t.poseOf(unit), "attack");
         t.runFor(0.5f);
         EXPECT_EQ(t.poseOf(unit), "wait");
         ASSERT_TRUE(t.runUntil([=] { return unit->isDead(); }));
         // By the time the defender is dead, 33 more has gone and nothing else: 100 - 10 - 33 =
         // 57.
         EXPECT_EQ(attacker->getHealth(), 90 - 33);
         t.tower().setPos(t.tower().getPos() + rt::Vec2{40, 0});
         t.step();
         // Even dead, it keeps its place beside the castle: 300 moves on by the same 40.
         EXPECT_EQ(unit->getPos().x, 340);
     },
     {300, 185},
     Faction::Player},
    {"bunker", "move_speed=0, skill_1=",
     [](UnitTest& t, qnDefaultObject* unit) {
         // Set before the guests arrive, as it limits how many of them the bunker takes.
         bunker_capacity = 3;
         for (int count = 0; count < 4; ++count)
             t.spawn("npc_4", t.MIDFIELD);
         ASSERT_TRUE(t.towerGetsHurt());
         std::vector<float> places;
         for (const qnDefaultObject* guest : t.unitsOf("npc_4")) {
             if (guest->isInBunker() && !guest->isReceiveDamage())
                 places.push_back(guest->getPos().x);
         }
         // One more than the loop spawned.
         EXPECT_EQ(t.unitsOf("npc_4").size(), 5u);
         // Three guests fit, 2 points apart, in whatever order they entered; the other two stay
         // outside and are not counted.
         EXPECT_THAT(places, testing::UnorderedElementsAre(590, 592, 594));
         t.tell(unit, UnitCommand::Dead);
         EXPECT_TRUE(std::ranges::all_of(t.unitsOf("npc_4"), &qnDefaultObject::isReceiveDamage));
     }},
    {"boss_squid", "",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.runUntil([=] { return !unit->isVisibleToEnemy(); }));
         EXPECT_EQ(t.towerDamage(), 10);
         EXPECT_EQ(t.unitsOf("wave").size(), 1u);
         // With the next wait this brackets the hiding time: still out of harm's reach at 2.9
         // seconds, back by 5.1.
         t.runFor(2.9f);
         EXPECT_FALSE(unit->isReceiveDamage());
         ASSERT_TRUE(t.reaches(unit, AI_STATE_APPEAR, 2.2f));
         EXPECT_THAT(unit->getPos().x - t.TOWER_X, Between(400, 800));
         EXPECT_TRUE(unit->isReceiveDamage() && unit->isVisibleToEnemy());
     }},
};

struct WithHiddenWave : UnitTest {
    WithHiddenWave()
    {
        addRow("next", "dummy", "health=7");
        addRow("wave", "dummy");
        addRow("npc_4", "archer", "can_in_bunker=1, projectile_move=5");
        stage.bossHideWaveIds = {"wave"};
        // One unit per call, which lets the rhythm test wait for exactly one more "wave" each
        // round.
        stage.bossHideWaveCount = 1;
        startBattle();
    }
};

struct AiTypes : WithHiddenWave, testing::WithParamInterface<AiCase> {};

TEST_P(AiTypes, BehavesAsItsKind)
{
    const AiCase& c = GetParam();
    const Unit unit =
        spawnSoldier(std::string("ai_transform_to=next, ai_type=") + c.name + ", " + c.cells, c.pos, c.faction);
    c.check(*this, unit);
}

INSTANTIATE_TEST_SUITE_P(Ai, AiTypes, testing::ValuesIn(AI_CASES), CaseName());

struct RhythmCase {
    const char* name;
    // Bounds on the castle's loss before the first wave. The boss has damage=1, so the loss equals
    // the number of attacks that landed.
    std::pair<float, float> firstAttacks;
    std::pair<float, float> laterAttacks;
    // Factor on the boss's speed of 300 at the moment it calls the wave; 2.5 means 750.
    float speed = 1;
    std::pair<float, float> distance{1110, 1460}; ///< From the castle, where it withdraws to.
    // An upper bound of 0 means that the boss does not rest and can be hurt while it waits.
    std::pair<float, float> restSeconds{0, 0};
};

struct Rhythms : WithHiddenWave, testing::WithParamInterface<RhythmCase> {};

TEST_P(Rhythms, TheBossAttacksWithdrawsAndCallsItsWave)
{
    const RhythmCase& c = GetParam();
    const Unit boss =
        spawnSoldier(std::string("move_speed=300, damage=1, ai_type=") + c.name, MIDFIELD, Faction::Enemy, true);
    const bool rests = c.restSeconds.second > 0;
    for (const auto& attacks : {c.firstAttacks, c.laterAttacks}) {
        // Taken at the start of each round, so the second round counts only its own attacks and
        // its own wave.
        const float before = towerDamage();
        const std::size_t waves = unitsOf("wave").size();
        ASSERT_TRUE(runUntil([&] { return unitsOf("wave").size() == waves + 1; }, 90));
        EXPECT_THAT(towerDamage() - before, Between(attacks.first, attacks.second));
        EXPECT_EQ(boss->getMoveSpeed(), 300 * c.speed);

        ASSERT_TRUE(reaches(boss, AI_STATE_WAIT));
        // With the default distance this accepts 1105 to 1475.
        EXPECT_THAT(boss->getPos().x - TOWER_X, Between(c.distance.first - 5, c.distance.second + 15));
        EXPECT_EQ(boss->getMoveSpeed(), 300);
        EXPECT_EQ(boss->isReceiveDamage(), !rests);
        if (rests) {
            // For a rest of 3 to 5 seconds, the boss must not act for 2.9 seconds and must be open
            // to harm within the next 2.2, so by 5.1 in all.
            EXPECT_FALSE(runUntil([&] { return boss->isCanAction(); }, c.restSeconds.first - 0.1f));
            EXPECT_TRUE(
                runUntil([&] { return boss->isReceiveDamage(); }, c.restSeconds.second - c.restSeconds.first + 0.2f));
        }
    }
}

// Equal bounds demand an exact count, while {4, 5} allows either.
const RhythmCase RHYTHM_CASES[] = {
    {"boss_priate_ship", {2, 2}, {2, 2}},
    {"boss_snowman", {2, 2}, {2, 2}, 3},
    {"boss_servant", {4, 4}, {4, 4}, 1, {480, 960}},
    {"boss_molamola", {3, 4}, {3, 4}, 2.5f},
    {"boss_bokruk1", {3, 3}, {3, 3}, 1, {1110, 1460}, {3, 5}},
    {"boss_bokruk2", {1, 1}, {1, 2}, 1, {1110, 1460}, {2, 3}},
    {"boss_mukity", {5, 5}, {4, 5}},
    {"boss_mukity_2", {2, 2}, {2, 3}},
    {"boss_mukity_3", {1, 1}, {1, 2}},
    {"boss_dragon", {1, 1}, {1, 2}},
    {"boss_elephant", {5, 5}, {4, 5}, 3},
    {"boss_mole", {2, 2}, {1, 2}, 3},
    {"boss_crocodile", {3, 4}, {2, 3}, 1, {74, 93}},
    {"boss_drill", {2, 2}, {2, 3}, 1.5f},
};

INSTANTIATE_TEST_SUITE_P(Ai, Rhythms, testing::ValuesIn(RHYTHM_CASES), CaseName());

TEST_F(WithHiddenWave, ADiggerThrownOffItsCourseAimsAgainAndSurfacesAtTheCastle)
{
    for (const float shift : {-60.0f, 60.0f}) {
        SCOPED_TRACE(shift);
        // A fresh battle for each shift, so that the first "next" found below is not the one from
        // the previous round.
        startBattle();
        const Unit digger = spawnSoldier("ai_transform_to=next, ai_type=cave");
        ASSERT_TRUE(reaches(digger, AI_STATE_UNDER_GROUND));
        step();
        // As a blast or a throw moves it, with no change to where it heads.
        digger->setPos(digger->getPos() + rt::Vec2{0, shift});
        ASSERT_TRUE(appears("next", 10));
        EXPECT_THAT(unitsOf("next")[0]->getPos().x, Between(TOWER_X, 230));
    }
}

TEST_F(WithHiddenWave, AHelicopterDashesOffAndCallsNoOne)
{
    const Unit unit = spawnSoldier("ai_type=heli, move_type=fly");
    ASSERT_TRUE(reaches(unit, AI_STATE_MOVE_POSITION));
    EXPECT_THAT(towerDamage(), Between(20, 30));
    EXPECT_EQ(unit->getMoveSpeed(), 200);
    // The stage does have a hidden wave set, so its absence is down to this AI.
    EXPECT_FALSE(appears("wave"));
}

TEST_F(WithHiddenWave, TheShipBacksAwayAndTheSunfishReturnsAsAnotherBoss)
{
    const Unit ship = spawnSoldier("ai_type=boss_priate_ship");
    ASSERT_TRUE(reaches(ship, AI_STATE_MOVE_POSITION));
    // Moving right while facing left is what makes it a retreat and not a turn.
    EXPECT_GT(ship->getMoveDir().x, 0);
    EXPECT_FALSE(ship->isFacingRight());

    hit(spawnSoldier("ai_type=boss_molamola, ai_transform_to=next", MIDFIELD, Faction::Enemy, true), {.damage = 40});
    ASSERT_TRUE(appears("next"));
    step(2);
    EXPECT_TRUE(unitsOf("next")[0]->isBoss());
    // The damage carries over, 100 - 40, in place of the 7 in the "next" row.
    EXPECT_EQ(unitsOf("next")[0]->getHealth(), 60);
    EXPECT_EQ(countSprites("uigame/bhpbar_0"), 1);
}

TEST_F(WithHiddenWave, AnyAiWithAnySkillAndMoveTypeStaysOnFiniteGround)
{
    std::vector<std::string> aiTypes{"heli"};
    std::ranges::transform(AI_CASES, std::back_inserter(aiTypes), &AiCase::name);
    std::ranges::transform(RHYTHM_CASES, std::back_inserter(aiTypes), &RhythmCase::name);
    // 23 plain cases, 14 rhythm cases and the helicopter. Update it along with the tables.
    ASSERT_EQ(aiTypes.size(), 38u);
    addRow("odd", "archer", "ai_transform_to=next, skill_1_param1=next, ai_param1=next, hit_state=hit, interval=0.2");
    qnGameObjectData row = qnGameObjectManager::getInstance()->getGameObjectData("odd");
    constexpr int ALL_BITS = 0xfff;

    for (const std::string& aiType : aiTypes) {
        SCOPED_TRACE(aiType);
        // Chosen before the battle starts, as are the other stage settings.
        stage.field_type = flipCoin() ? FieldType::Land : FieldType::Sky;
        startBattle();
        row.ai_type = aiType;
        // All skills of one AI share a battle, so their units also act on each other.
        for (int skill = 0; skill <= static_cast<int>(SkillId::Center); ++skill) {
            row.skill.type = static_cast<SkillId>(skill);
            row.skill.projectile_move = qnLib::nextRandom(0, 7);
            // Two draws anded together set each bit about one time in four.
            const int someBits = qnLib::nextRandom(0, ALL_BITS);
            row.move_type = someBits & qnLib::nextRandom(0, ALL_BITS) & ~(MoveType::TowerGround | MoveType::TowerAir);
            row.ai_action_type = 1 << qnLib::nextRandom(0, 12);
            row.collide_action = flipCoin() ? "bomb" : "";
            const rt::Vec2 pos{randomBetween(130, 400), randomBetween(180, 190)};
            stageProgress().createNpc(row, flipCoin() ? Faction::Enemy : Faction::Player, 0, pos, false);
        }
        runFor(2);
        stageProgress().timeStop(0.2f);
        runFor(1);
        // One sum covers both coordinates, since an infinity or a NaN in either leaves it not
        // finite.
        for (const qnObject* object : objects().getObjects())
            ASSERT_TRUE(std::isfinite(object->getPos().x + object->getPos().y));
    }
}

} // namespace
} // namespace test
