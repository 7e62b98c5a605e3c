/*
 * Runs whole stages in a headless battle and checks their clockwork: warps between zones, spawn
 * groups, waves, bosses, pauses and the end. A test fills in the stage row first and then calls
 * startBattle, which begins afresh, so several cases can share one test. The expected counts come
 * from the elapsed seconds and the gaps in the row. The last tests feed in zeros, huge counts and
 * a missing castle, which the battle has to survive.
 */
#include "game/battle/stage/BattleItems.h"
#include "game/data/Saturate.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace {

using test::Unit;
using testing::ElementsAre;
using testing::IsEmpty;

struct StageProgressTest : testing::Test, test::HeadlessBattle {
    // A copy of the dummy under another id, so that counts can tell two sources of units apart.
    StageProgressTest() { addRow("other", "dummy"); }

    // Makes dummies the only kind and fixes the group size by setting both limits to it. A size of
    // 0 silences the main spawn, which leaves waves and bosses to be counted alone.
    void spawnEvery(float gap, int groupSize = 1)
    {
        stage.npcList = {{"dummy", 100}};
        stage.spawn_gap = gap;
        stage.spawn_group_min = stage.spawn_group_max = groupSize;
    }

    // Static, so that lambdas without captures can call it too.
    static int count(const char* id) { return static_cast<int>(unitsOf(id).size()); }
};

TEST_F(StageProgressTest, TheCastleWarpsZoneByZoneOverWhatIsInItsWay)
{
    stage.zone_size = 3;
    startBattle();
    const Unit inTheWay = spawn("dummy", {700, 200});
    runFor(5);
    // Half of the 10 seconds before a warp have passed. The next check, at 10.5 seconds, finds the
    // castle on its way.
    EXPECT_NEAR(stageProgress().getWarpRatio(), 0.5, 0.01);
    runFor(5.5f);
    EXPECT_TRUE(tower().isBerserk());
    runFor(2);
    EXPECT_EQ(tower().getPos().x, 1090);
    // The castle moved 960 on the map, from 130 to 1090, and the map moved with it, so on the
    // screen it is back at 130.
    EXPECT_EQ(map().getScreenPosByMapPos(tower().getPos()).x, 130);
    EXPECT_TRUE(inTheWay->isDead());

    runFor(30);
    // Zones count from 0 here, so 2 is the last of three. The ratio then stays at 1 instead of
    // starting over.
    EXPECT_EQ(stageProgress().getCurrentZone(), 2);
    EXPECT_EQ(stageProgress().getWarpRatio(), 1);
}

TEST_F(StageProgressTest, TheFirstWarpWaitsForItsLesson)
{
    save().setCompleteTutorial(Tutorial::Warp, false);
    stage.zone_size = 2;
    startBattle();
    qnWeapon& weapon = equip({.cooltime = 20});
    weapon.useCooltime();
    runFor(15);
    EXPECT_THAT(screenCalls, ElementsAre("warp tutorial"));
    // 15 seconds were run, but the clock stopped at 8.5, when the lesson opened. The weapon
    // stopped with it: 20 - 8.5 leaves 11.5.
    EXPECT_NEAR(stageProgress().getPlayTime(), 8.5, 0.05);
    EXPECT_NEAR(weapon.getRemainCooltime(), 11.5, 0.05);

    stageProgress().setTutorialMode(false);
    map().resumeGame();
    // Of the 10 seconds before the warp 1.5 are left, so 1.6 are enough only if the clock goes on
    // from where it stopped.
    EXPECT_TRUE(runUntil([] { return tower().isBerserk(); }, 1.6f));
}

TEST_F(StageProgressTest, ATutorialHoldsTheStageAndACutSceneHoldsEverything)
{
    startBattle();
    const Unit soldier = spawn("soldier", {900, 185});
    stageProgress().setCinemaScene(true);
    runFor(2);
    EXPECT_EQ(soldier->getPos().x, 900);

    stageProgress().setCinemaScene(false);
    stageProgress().setTutorialMode(true);
    runFor(2);
    // In a tutorial the units still move and only the stage's clock stands still. In the cut scene
    // above, the soldier did not move either.
    EXPECT_LT(soldier->getPos().x, 900);
    EXPECT_EQ(stageProgress().getPlayTime(), 0);
}

TEST_F(StageProgressTest, AClosingSceneIsPlayedOnlyUntilItHasBeenSeen)
{
    stage.id = "30";
    stage.play_time_land = 1;
    startBattle(30);
    runFor(5);
    save().setSeeCinemaScene(50);
    startBattle(30);
    runFor(5);
    // The calls of both battles add up in one list. The first stops at its scene and shows no
    // result; the second skips the scene and goes straight to it.
    EXPECT_THAT(screenCalls, ElementsAre("cinema scene/scene_30_end.xml", "result cleared"));
}

TEST_F(StageProgressTest, GroupsComeEarlyAtFirstAndEverFaster)
{
    spawnEvery(4, 2);
    stage.spawn_reduce_duration = 5;
    stage.spawn_reduce_time = 2;
    stage.min_spawn_gap = 1;
    startBattle();
    runFor(0.3f);
    EXPECT_EQ(count("dummy"), 0);
    // The first group comes within half a second, long before the gap of 4 is over.
    runFor(0.2f);
    ASSERT_EQ(count("dummy"), 2);
    EXPECT_EQ(unitsOf("dummy")[0]->getPos().x, 1090);

    runFor(15);
    const int before = count("dummy");
    runFor(10);
    // The gap falls by 2 every 5 seconds, from 4 to 2, and is then held at the minimum of 1. Ten
    // seconds thus bring ten groups of two.
    EXPECT_EQ(count("dummy") - before, 20);
}

TEST_F(StageProgressTest, TheMixIsHeldCloseToTheWeights)
{
    spawnEvery(0.5f);
    // The lowest draw always picks the first kind that has any weight, so only the balancing lets the second one in.
    stage.npcList = {{"other", 20}, {"dummy", 80}};
    startBattle();
    scriptDraws({0});
    runFor(2.3f);
    // A draw of 0 gives the first kind every time at the start, before the balancing steps in.
    EXPECT_EQ(count("other"), 5);
    runFor(47.5f);
    EXPECT_EQ(count("other") + count("dummy"), 100);
    // 20 of 100 weight would be 20 of the 100 units, and twice that is 40.
    EXPECT_NEAR(count("other"), 40, 1) << "a kind stops at twice its weight";
}

TEST_F(StageProgressTest, EnemiesGetTheStagesStrengthAndEveryoneItsGrowth)
{
    stage.npc_health = 200;
    stage.npc_power = 300;
    stage.boss_health = 400;
    stage.hpUpInterval = 10;
    stage.hpUpPercent = 5;
    startBattle();
    const Unit soldier = spawn("soldier", {5000, 185});
    EXPECT_FLOAT_EQ(soldier->getHealth(), 200);
    EXPECT_FLOAT_EQ(soldier->getGameObjectData().skill.damage, 30);
    // A boss takes its own 400 percent in place of the 200 for common enemies; both together would
    // give 800.
    EXPECT_FLOAT_EQ(spawn("dummy", {900, 185}, Faction::Enemy, true)->getHealth(), 400);

    runFor(21);
    EXPECT_FLOAT_EQ(spawn("dummy", {900, 185})->getHealth(), 220);
    // Both sides gain the same 20, from 200 to 220 and from 100 to 120, so the growth is not
    // multiplied by the stage's strength.
    EXPECT_FLOAT_EQ(spawn("dummy", {900, 185}, Faction::Player)->getHealth(), 120);
    // A health given by the caller is used as it is, with neither strength nor growth applied.
    EXPECT_EQ(stageProgress().createNpc("dummy", Faction::Enemy, 7, {900, 185}, false)->getMaxHealth(), 7);
}

TEST_F(StageProgressTest, WavesAndBossesKeepToTheirZones)
{
    addRow("chief", "dummy");
    spawnEvery(1000, 0);
    stage.zone_size = 2;
    // The numbers after the id are the zone, the seconds into it and the count. Zones count from 1
    // in these rows.
    stage.waveList = {{"other", 1, 0, 3}, {"other", 2, 4, 2}};
    stage.bossList = {{"chief", 2}, {"chief", qnBossSpawnData::LAST_ZONE}};
    stage.boss_spawn_gap = 100;
    startBattle(FIRST_BOSS_REGION);
    runFor(9);
    EXPECT_EQ(count("other"), 3);
    EXPECT_EQ(count("chief"), 0);

    ASSERT_TRUE(runUntil([] { return stageProgress().isBossZone(); }));
    // The stage has two zones, so zone 2 and LAST_ZONE mean the same one and both chiefs come.
    EXPECT_EQ(count("chief"), 2);
    EXPECT_THAT(screenCalls, testing::Contains("boss tutorial"));
    // Stops short of the 4 seconds at which the second wave is due, so any unit still counted
    // would be from the first.
    runFor(3.5f);
    EXPECT_EQ(count("other"), 0) << "the warp ran the first wave down";
    runFor(20);
    EXPECT_EQ(count("other"), 2);
}

TEST_F(StageProgressTest, ABossZoneSpawnsAtItsOwnPaceEvenAfterTheTimeIsUp)
{
    spawnEvery(1);
    stage.play_time_land = 1;
    stage.bossList = {{"other", 1}};
    stage.boss_spawn_gap = 2;
    stage.boss_spawn_group_min = stage.boss_spawn_group_max = 3;
    stage.bossHideWaveIds = {"other"};
    stage.bossHideWaveCount = 4;
    startBattle();
    runFor(10);
    // Groups of 3 every 2 seconds make 15 in 10 seconds. The main pace would have made only about
    // 10, and the land time of 1 second does not stop the spawning.
    EXPECT_EQ(count("dummy"), 15);

    stageProgress().spawnBossHideWave();
    stageProgress().spawnBossHideWave(2);
    // One boss, a hidden wave of 4 from the stage row, and one of 2 as the argument asks.
    EXPECT_EQ(count("other"), 7);
}

TEST_F(StageProgressTest, ATimeStopHoldsTheEnemyAndTheMainSpawnButNoWave)
{
    spawnEvery(1);
    stage.waveList = {{"other", 1, 2, 1}};
    startBattle();
    const Unit soldier = spawn("soldier", {900, 185});
    stageProgress().timeStop(5);
    runFor(4.9f);
    EXPECT_EQ(soldier->getPos().x, 900);
    EXPECT_EQ(count("dummy"), 0);
    EXPECT_EQ(count("other"), 1);
    runFor(2);
    EXPECT_LT(soldier->getPos().x, 900);
    // The main spawn takes up its gap again after the stop and does not make up for the groups it
    // missed.
    EXPECT_EQ(count("dummy"), 2);
}

TEST_F(StageProgressTest, AMiniRegionNeverEndsByTimeAndYieldsStones)
{
    setRows("stage", {"id=7, npc_health=300"});
    qnStageManager::getInstance()->init();
    // The mini region borrows the enemy strength of the region the player has reached, here 7 with
    // its 300.
    progress().progressRegion = 7;
    mini_region_0_drop_stone_gap = 2;
    stage.play_type = PlayType::Endless;
    stage.play_time_land = 1;

    struct Case {
        const char* id;
        bool secondEpisode;
        int least, most;
    };
    // A gap of 2 gives about ten drops in 21 seconds. The bounds of 11 and 19 rule out ten single
    // stones as well as ten pairs; 21 and 29 do the same one stone higher.
    for (const Case& c : {Case{"10001", false, 0, 0}, Case{"10002", false, 11, 19}, Case{"10003", true, 21, 29}}) {
        SCOPED_TRACE(c.id);
        stage.id = c.id;
        // The cleared region stays set for any later case, so the case of the second episode has
        // to come last.
        if (c.secondEpisode)
            progress().setClearRegion(EPISODE_1_LAST_REGION);
        // The save lives on from case to case, so only the difference counts.
        const int before = save().getAsset(Resource::Stone);
        startBattle(NO_REGION);
        runFor(21);
        EXPECT_FALSE(stageProgress().isEndStage());
        EXPECT_EQ(stageProgress().getCurrentStageData().npc_health, 300);
        EXPECT_GE(save().getAsset(Resource::Stone) - before, c.least);
        EXPECT_LE(save().getAsset(Resource::Stone) - before, c.most);
    }
}

TEST_F(StageProgressTest, AWarpThatIsTooLongOrTooSoonStillMeetsTheBoss)
{
    stage.zone_size = 3;
    stage.bossList = {{"other", qnBossSpawnData::LAST_ZONE}};
    for (const auto& [distance, seconds] : {std::pair(3000, 5), std::pair(960, 0)}) {
        stage.warp_distance = distance;
        stage.warp_time = seconds;
        startBattle();
        runFor(20);
        // The boss must come exactly once, whether the warp covers more than a screen or takes no
        // time at all.
        EXPECT_EQ(count("other"), 1);
        EXPECT_FALSE(stageProgress().isEndStage());
    }
}

TEST_F(StageProgressTest, AStageOfZerosWithNoCastleIsHarmless)
{
    // With the dummy as the only row the castle cannot be created, which the ASSERT below confirms
    // before the rest relies on it.
    setRows("object", {"id=dummy"});
    qnGameObjectManager::getInstance()->init();
    stage = {.spawn_group_min = 1, .spawn_group_max = 1, .play_time_land = 2, .npcList = {{"dummy", 1}}};
    startBattle();
    ASSERT_EQ(qnBattle::getTower(), nullptr);
    // Weapons, items and taps all get their turn without a castle to act from, and no projectile
    // may come of it.
    for (const char* type : {"gun", "assault", "hero_skill"})
        equip({.weapon_type = type}).selectWeapon(0);
    useInventoryItem(BattleItem::Heal);
    tap({500, 200});
    runFor(3);

    EXPECT_EQ(stageProgress().getCurrentZone(), 0);
    // The spawn gap is zero, yet about 20 dummies come in the 2 seconds of play and not an endless
    // number.
    EXPECT_NEAR(count("dummy"), 20, 1);
    EXPECT_THAT(objectsOf(BattleObjectType::Projectile), IsEmpty());
}

TEST_F(StageProgressTest, BattleItemsRepairEmpowerAndRefresh)
{
    startBattle();
    tower().setHealth(100);
    progress().castleMana = 50;
    useInventoryItem(BattleItem::Heal);
    EXPECT_FLOAT_EQ(tower().getHealth(), 400);
    EXPECT_FLOAT_EQ(progress().castleMana, 80);
    useInventoryItem(BattleItem::Heal);
    // The first item added 30 mana. The second fills it up to CASTLE_MANA and no further.
    EXPECT_EQ(progress().castleMana, CASTLE_MANA);

    const Unit dummy = spawn("dummy", {500, 185});
    // Returns the damage dealt, so the multiplier can be read directly. The two strikes take 30
    // and 10, which the dummy survives.
    const auto strike = [&] { return dummy->setDamageAndGetDamageResult(&tower(), {.damage = 10}).damage; };
    useInventoryItem(BattleItem::Power);
    runFor(4);
    useInventoryItem(BattleItem::Power);
    runFor(5.9f);
    // 9.9 seconds after the first item and 5.9 after the second the damage is tripled, not
    // multiplied by nine, so two items do not stack.
    EXPECT_EQ(strike(), 30);
    runFor(0.2f);
    EXPECT_EQ(strike(), 10);

    useInventoryItem(BattleItem::Cooltime);
    EXPECT_THAT(screenCalls, ElementsAre("reset cooltime"));
}

TEST_F(StageProgressTest, TheCountsOfADamagedRowDoNotHangTheBattle)
{
    constexpr int COUNTLESS = std::numeric_limits<int>::max();
    stage.zone_size = COUNTLESS;
    stage.waveList = {{"other", 1, 0, COUNTLESS}};
    startBattle();
    ASSERT_TRUE(runUntil([] { return count("other") > 0; }));
    // The wait ends at the first step that shows any unit, so this is the size of a single batch,
    // cut down to what limitBatch allows.
    EXPECT_EQ(count("other"), limitBatch(COUNTLESS));
}

} // namespace
