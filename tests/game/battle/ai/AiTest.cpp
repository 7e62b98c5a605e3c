/*
 * Checks how units behave in a running battle: whom they choose, when they strike, how they
 * wander, flinch, fall and get carried along, and where they go after an attack. Each test spawns
 * units from short table-like texts, lets game time pass, and then looks at state, pose, position
 * or health. Calls that run time add up within a test, so the order and the lengths of the waits
 * are part of what is checked. The last test is run once for each row of a table of after-attack
 * behaviours.
 */
#include "game/battle/components/qnMoveComponent.h"
#include "tests/game/battle/unit/UnitTest.h"

namespace test {
namespace {

using Ai = UnitTest;

// A blow takes 10, and a swing strikes at frames 1 and 4, so 40 health lasts two swings. One blow
// has fallen after 0.12 seconds and two after 1.27; both blows of the second swing fall within the
// next 0.4. With the guard dead, the unit goes on to the tower.
TEST_F(Ai, WalksIntoRangeStrikesAtItsFramesAndTurnsToTheNextTarget)
{
    const Unit guard = spawnDummy("health=40", {400, 185}, Faction::Player);
    const Unit unit = spawnSoldier("attack_frame=1;4", {800, 250});
    EXPECT_EQ(poseOf(unit), "appear");
    ASSERT_TRUE(reaches(unit, AI_STATE_ATTACK));
    EXPECT_THAT(unit->getPos().x - 400, Between(38, 50));
    EXPECT_THAT(guard->getTargetMeList(), testing::ElementsAre(unit->getUniqueId()));
    runFor(0.12f);
    EXPECT_EQ(guard->getHealth(), 30);
    runFor(1.15f);
    EXPECT_EQ(guard->getHealth(), 20);
    runFor(0.4f);
    EXPECT_TRUE(guard->isDead());
    EXPECT_TRUE(towerGetsHurt());
}

// Ours takes 10 and throws 10 back, and theirs must not return it again, so both end at 999990.
// The large health keeps a death from ending an endless exchange and hiding it.
TEST_F(Ai, TwoDefendersThatFaceEachOtherThrowABlowBackOnlyOnce)
{
    const std::string defender = "ai_type=defender, ai_action_type=reflect, move_speed=0, health=1000000";
    const Unit ours = spawnSoldier(defender, {300, 185}, Faction::Player);
    const Unit theirs = spawnSoldier(defender, {500, 185}, Faction::Enemy);
    step();
    ours->setDamageAndGetDamageResult(theirs.get(), {.damage = 10});
    EXPECT_EQ(ours->getHealth(), 1000000 - 10);
    EXPECT_EQ(theirs->getHealth(), 1000000 - 10);
}

// The first three dummies are there to be passed over: a building, which an attacker of soldiers
// may not strike, one that stands off the row at y 185, and one hidden from its enemies.
TEST_F(Ai, ChoosesTheNearestThatItMayAndCanAttack)
{
    const Unit unit = spawnSoldier("attack_type=soldier");
    spawnDummy("object_type=npc;building", {590, 185}, Faction::Player);
    spawnDummy("", {580, 200}, Faction::Player);
    spawnDummy("", {570, 185}, Faction::Player)->setVisibleToEnemy(false);
    const Unit left = spawnDummy("", {500, 185}, Faction::Player);
    const Unit right = spawnDummy("", {750, 185}, Faction::Player);
    EXPECT_EQ(unit->getCloseEnemy(unit->getGameObjectSkill()), left);
    EXPECT_EQ(unit->getCloseEnemy(unit->getGameObjectSkill(), SearchSide::Right), right);
    EXPECT_EQ(unit->getCloseEnemy(99, unit->getGameObjectSkill()), nullptr);
}

TEST_F(Ai, WandersOnScreenWhileItSeesNoOne)
{
    const Unit rooted = spawnSoldier("eye_sight=0, move_speed=0");
    const Unit walker = spawnSoldier("eye_sight=0, move_speed=900");
    const Unit flyer = spawnSoldier("eye_sight=0, move_speed=900, move_type=fly, ai_action_type=wander_far");
    // Wandering varies from moment to moment, so these two need to come true only once in the
    // minute, while the bounds in the loop must hold at every second.
    bool paused = false;
    bool leftTheScreen = false;
    for (int second = 0; second < 60; ++second) {
        runFor(1);
        EXPECT_THAT(walker->getTargetPos().x, Between(TOWER_X + 10, 950));
        EXPECT_EQ(walker->getPos().y, MIDFIELD.y);
        EXPECT_GE(flyer->getTargetPos().y, 296);
        paused |= poseOf(walker) == "wait";
        leftTheScreen |= flyer->getTargetPos().x > 960;
    }
    EXPECT_TRUE(paused);
    EXPECT_TRUE(leftTheScreen);
    EXPECT_EQ(stateOf(rooted), AI_STATE_WAIT);
}

TEST_F(Ai, FlinchesAndIsKnockedBackOnlyWithAHitState)
{
    const Unit stoic = spawnSoldier("");
    const Unit unit = spawnSoldier("hit_state=hit, hit_probability=100, knock_distance=50, knockback_speed=130");
    runFor(1);
    // Without a hit state, even a direct command to flinch leaves the unit walking.
    tell(stoic, UnitCommand::Hit, 100.f);
    EXPECT_EQ(stateOf(stoic), AI_STATE_MOVE);

    // Damage alone does not cause a flinch; the same damage with a hit ratio of 100 does.
    hit(unit, {.damage = 1});
    EXPECT_EQ(stateOf(unit), AI_STATE_MOVE);
    hit(unit, {.damage = 1, .hitRatio = 100});
    EXPECT_EQ(stateOf(unit), AI_STATE_HIT);
    ASSERT_TRUE(reaches(unit, AI_STATE_MOVE, 0.4f));

    const float x = unit->getPos().x;
    tell(unit, UnitCommand::Hit, 100.f);
    // The stun arrives during the knockback and must not stop it. 50 units at a speed of 130 take
    // about 0.385 seconds, so the unit is waiting again within 0.5 and has covered the full
    // distance.
    hit(unit, {.damage = 1, .stunChance = 100});
    ASSERT_TRUE(reaches(unit, AI_STATE_WAIT, 0.5f));
    EXPECT_NEAR(unit->getPos().x, x + 50, 0.01f);

    // A knockback that is cut short must not leave it immune.
    tell(unit, UnitCommand::Hit, 100.f);
    tell(unit, UnitCommand::Wait);
    hit(unit, {.damage = 1, .stunChance = 100});
    // The knockback was broken off by the wait command, so this time the stun takes hold.
    EXPECT_FALSE(unit->isCanAction());
}

TEST_F(Ai, AFallGoesOnToItsLandingPoint)
{
    const Unit unit = spawnSoldier("", {600, 400});
    unit->setTargetPos({600, 205});
    unit->getAiBase()->setAiState(AI_STATE_FALL);
    // A command to wait must not break off the fall. The unit is still falling after 0.95 seconds
    // and has landed by 1.1, exactly on its target point.
    tell(unit, UnitCommand::Wait);
    EXPECT_FALSE(reaches(unit, AI_STATE_WAIT, 0.95f));
    ASSERT_TRUE(reaches(unit, AI_STATE_WAIT, 0.15f));
    EXPECT_EQ(unit->getPos(), rt::Vec2(600, 205));
}

TEST_F(Ai, ATaunterDrawsThoseWhoAreNotTauntedYet)
{
    const Unit unit = spawnSoldier("", {400, 185});
    runFor(0.5f);
    const Unit first = spawnDummy("ai_param1=see_me, ai_param2=100;100", {900, 185}, Faction::Player);
    runFor(0.2f);
    EXPECT_EQ(unit->getAiBase()->getTarget(), first);
    EXPECT_TRUE(unit->isFacingRight());
    // This taunter is nearer, 100 away against 500 for the first, yet the unit is already taunted
    // and keeps its target.
    spawnDummy("ai_param1=see_me, ai_param2=100;100", {500, 185}, Faction::Player);
    runFor(0.2f);
    EXPECT_EQ(unit->getAiBase()->getTarget(), first);
}

TEST_F(Ai, AnAttackerIsCarriedAlongWithATravellingCastleEvenWhenStunned)
{
    stage.field_type = FieldType::Water;
    stage.zone_size = 9;
    startBattle();
    const Unit unit = spawn("archer", {900, 185});
    ASSERT_TRUE(reaches(unit, AI_STATE_ATTACK_WAITING));
    const float towerX = tower().getPos().x;
    const float gap = unit->getPos().x - towerX;
    runFor(2);
    // The stun of 9 seconds outlasts the one second that follows, so the unit cannot be keeping up
    // by its own walking.
    tell(unit, UnitCommand::Stun, 9.f);
    runFor(1);
    // Two seconds and one more make three seconds of travel. The gap between unit and castle stays
    // the same, and so does the castle's place on the screen, as the view moves with it.
    EXPECT_NEAR(tower().getPos().x, towerX + 3 * stage.tower_speed, 1);
    EXPECT_NEAR(unit->getPos().x - tower().getPos().x, gap, 0.1f);
    EXPECT_NEAR(map().getScreenPosByMapPos(tower().getPos()).x, TOWER_X, 0.1f);
}

TEST_F(Ai, ThoseWhoCannotGetToTheirSpotAttackAllTheSame)
{
    // One row cannot move at all, and the other moves only sideways on the ground. Both must still
    // hurt the tower with their ranged attack.
    for (const std::string cells : {"move_speed=0", "move_type=ground;horz"}) {
        startBattle();
        spawnSoldier("skill_1=range, skill_range=500, projectile_id=ammo_2, projectile_speed=500, " + cells);
        EXPECT_TRUE(towerGetsHurt()) << cells;
    }
}

TEST_F(Ai, ABombWithNoOneLeftDiesQuietly)
{
    // With no eyesight it finds no enemy, which is what sets off this action type.
    const Unit unit = spawnSoldier("skill_1=bomb, collide_action=bomb, ai_action_type=boom_when_no_enemy, eye_sight=0");
    runFor(0.4f);
    EXPECT_TRUE(unit->isDead());
    EXPECT_EQ(poseOf(unit), "death");
}

TEST_F(UnitTest, AUnitSentToAPointAllButStraightBelowItStopsThere)
{
    const Unit unit = spawnSoldier("");
    // Too little to the side for the steps ever to move x at all.
    const rt::Vec2 point = MIDFIELD + rt::Vec2{0.0002f, -60};
    // The sideways share of a step is so small that adding it to a much larger x is rounded away.
    // Arrival must therefore not depend on x getting there.
    unit->getAiBase()->setMovePosition(point);
    ASSERT_TRUE(reaches(unit, AI_STATE_WAIT, 2));
    EXPECT_NEAR(unit->getPos().y, point.y, 2);
}

// A row that leaves out the last two values means one blow before the retreat and a retreat at the
// normal speed of 100.
struct AfterAttackCase {
    const char* name;
    float nearest, farthest; ///< From the castle, where it ends up.
    int attacks = 1;
    float speed = 100;
};

struct AfterAttack : UnitTest, testing::WithParamInterface<AfterAttackCase> {};

// Follows a full round: strike the castle, move off, wait at the new spot, strike again. The
// damage is read as the retreat begins, at 10 for each blow, and the speed must be back at 100
// once the unit waits.
TEST_P(AfterAttack, TheUnitGoesWhereItsRowSaysAndComesBack)
{
    const AfterAttackCase& c = GetParam();
    const Unit unit = spawnSoldier(std::string("ai_action_param1=2;2, ai_action_param2=3, ai_action_type=") + c.name);
    ASSERT_TRUE(towerGetsHurt(60));
    ASSERT_TRUE(reaches(unit, AI_STATE_MOVE_POSITION));
    EXPECT_EQ(towerDamage(), 10 * c.attacks);
    EXPECT_EQ(unit->getMoveSpeed(), c.speed);
    ASSERT_TRUE(reaches(unit, AI_STATE_WAIT));
    // The bounds get a little slack: 74 to 93 is accepted from 72 to 98.
    EXPECT_THAT(unit->getPos().x - TOWER_X, Between(c.nearest - 2, c.farthest + 5));
    EXPECT_EQ(unit->getMoveSpeed(), 100);
    EXPECT_TRUE(towerGetsHurt());
}

// Only "hit_times_and_fast_out" fills in all the values: two blows, so 20 damage, and a retreat at
// 300.
INSTANTIATE_TEST_SUITE_P(Ai, AfterAttack,
                         testing::ValuesIn<AfterAttackCase>({{"hit_and_move", 74, 93},
                                                             {"hit_and_move_far", 480, 960},
                                                             {"hit_and_runaway", 1060, 1160},
                                                             {"hit_and_run", 630, 980},
                                                             {"hit_and_out", 1110, 1460},
                                                             {"hit_times_and_fast_out", 1110, 1460, 2, 300},
                                                             {"wander_and_attack", 10, 820}}),
                         CaseName());

} // namespace
} // namespace test
