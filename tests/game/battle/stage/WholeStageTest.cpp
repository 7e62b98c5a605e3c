/*
 * Plays whole stages on land, water and sky, from the first spawn to the result that reaches the
 * screen. Campaign shortens the stage; a test adjusts its rows, spawns and upgrades, then starts
 * the battle, mostly through startShooting(), waits with runToEnd() and measures the closing delay
 * with timeResult(). Other cases tear the battle down at awkward moments or play it again from a
 * seed and compare the traces.
 */
#include "game/battle/stage/BattleItems.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three zones of ten seconds each, with a soldier every three seconds, against a gun that aims itself.
class Campaign : public test::HeadlessBattle {
public:
    explicit Campaign(FieldType field = FieldType::Land, std::uint32_t seed = 1) : HeadlessBattle({960, 640}, seed)
    {
        addRow("ogre", "soldier", "health=400");
        stage.field_type = field;
        stage.zone_size = 3;
        stage.play_time_land = stage.play_time_air = 30;
        stage.npcList = {{"soldier", 100}};
        stage.spawn_gap = stage.boss_spawn_gap = 3;
        // Equal bounds leave no chance in the group size: one soldier at a time.
        stage.spawn_group_min = stage.spawn_group_max = 1;
        setGunUpgrades({.power = 40});
    }

    void startShooting(float prisonerChance = 0)
    {
        startBattle();
        save().setAutoAttack(true);
        equip({.weapon_type = "gun",
               .prisoner_probability = prisonerChance,
               .click_continue = true,
               .damage_target_count = 1,
               .ammo_speed = 1100});
    }

    bool runToEnd()
    {
        // The limit is three times the 30 seconds of play; a stage that has not ended by then
        // gives false.
        return runUntil([] { return stageProgress().isEndStage(); }, 90);
    }

    /// How long the screen is kept waiting after the end.
    float timeResult()
    {
        // Counts frames, so the result is game time and does not depend on the speed of the
        // machine. Call it right after the end, while screenCalls is still empty, or the wait is
        // over at once.
        const std::uint64_t start = director.frameCount();
        runUntil([this] { return !screenCalls.empty(); });
        const float seconds = (director.frameCount() - start) * FRAME_SECONDS;
        // Leaves room for a second call to arrive, so a later ElementsAre on screenCalls also
        // shows that the result came just once.
        runFor(5);
        return seconds;
    }
};

struct WholeStageTest : testing::TestWithParam<FieldType>, Campaign {
    WholeStageTest() : Campaign(GetParam()) {}
};

std::string nameField(const testing::TestParamInfo<FieldType>& field)
{
    // Indexed by the enumerator's value, so the names must keep the order of FieldType.
    constexpr const char* NAMES[] = {"Land", "Water", "Sky"};
    return NAMES[static_cast<int>(field.param)];
}

INSTANTIATE_TEST_SUITE_P(OnEveryField, WholeStageTest,
                         testing::Values(FieldType::Land, FieldType::Water, FieldType::Sky), nameField);

TEST_P(WholeStageTest, IsClearedByItsBoss)
{
    stage.bossList = {{"ogre", qnBossSpawnData::LAST_ZONE}};
    startShooting();
    ASSERT_TRUE(runUntil([] { return stageProgress().isBossZone(); }));
    // Zones count from 0, so 2 is the last of three.
    EXPECT_EQ(stageProgress().getCurrentZone(), 2);
    const float lastStop = tower().getPos().x;
    const test::Unit boss = unitsOf("ogre").at(0);

    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(boss->isDead());
    EXPECT_NEAR(tower().getPos().x, lastStop, 10) << "the castle waits in the last zone";
    EXPECT_EQ(objects().getFactionObjectSize(Faction::Enemy, true), 0);
    EXPECT_NEAR(timeResult(), 3.8, 0.05);
    EXPECT_THAT(screenCalls, ElementsAre("result cleared"));
    // Includes the way made during the five extra seconds in timeResult().
    EXPECT_GT(tower().getPos().x, lastStop + 2000);
    EXPECT_EQ(progress().clearCount, 1);
}

TEST_P(WholeStageTest, IsClearedByTimeOnceNoEnemyIsLeft)
{
    startShooting();
    runFor(29);
    // The gun cannot kill it, so it outlasts the 30 seconds of play and holds up the end.
    addRow("rock", "dummy", "receive_damage=0");
    const test::Unit straggler = spawn("rock", tower().getPos() + rt::Vec2(300, 0));
    runFor(10);
    EXPECT_FALSE(stageProgress().isEndStage());
    EXPECT_THAT(unitsOf("soldier"), IsEmpty()) << "none come once the time is up";

    straggler->flagForRemoval();
    ASSERT_TRUE(runUntil([] { return stageProgress().isEndStage(); }, 1.1f));
    EXPECT_NEAR(timeResult(), 2, 0.05);
    EXPECT_THAT(screenCalls, ElementsAre("result cleared"));
    // One soldier every three seconds makes about ten in 30 seconds; nine allows for one at the
    // edge.
    EXPECT_GE(progress().killCount, 9);
    // The 29 and 10 seconds before the straggler left. The seven or so that timeResult() ran
    // afterwards are not counted.
    EXPECT_NEAR(progress().playSeconds, 39, 1);
}

TEST_P(WholeStageTest, FailsWhenTheCastleFalls)
{
    stage.npc_power = 1000;
    startBattle();
    const test::Unit ally = spawn("dummy", {0, 185}, Faction::Player);
    const test::Unit boss = spawn("dummy", {9000, 185}, Faction::Enemy, true);
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(tower().isDead());
    EXPECT_TRUE(ally->isDead());

    // The boss dies after the end is settled; this must not turn the failure into a clear.
    boss->setMessage(qnMessage(UnitCommand::Dead));
    EXPECT_NEAR(timeResult(), 2, 0.05);
    EXPECT_THAT(screenCalls, ElementsAre("result failed"));
    EXPECT_EQ(progress().failCount, 1);
    EXPECT_EQ(progress().clearCount, 0);
}

TEST_P(WholeStageTest, ArrowsStunFreezeCaptureAndYieldDrops)
{
    addRow("soldier", "soldier", "to_prisoner_ratio=100, drop_gold_min=5, drop_gold_max=5");
    setGunUpgrades({.power = 20, .stun = 50});
    setUpgradeSheet("upgrade_main_weapon_skill", 8, {{}, {1, 0, 0, 0, 0, 100, 100, 2}, {}, {}, {}, {}});
    stage.drop_item_ratio = 50;
    startShooting(50);

    for (const char* debuff : {"debuff_stun", "debuff_freeze"}) {
        const auto isHeld = [debuff](qnDefaultObject* unit) {
            return unit->findDebuff(debuff) && !unit->isCanAction();
        };
        // Any soldier will do, and the freeze is awaited only after a stun has been seen.
        EXPECT_TRUE(runUntil([&] { return std::ranges::any_of(unitsOf("soldier"), isHeld); })) << debuff;
    }
    ASSERT_TRUE(runToEnd());
    runFor(3);
    EXPECT_GT(save().getAsset(Resource::Gold), 0);
    EXPECT_GT(save().getAsset(Resource::Prisoner), 0);
    EXPECT_GT(progress().itemPickCount, 0);
}

TEST_P(WholeStageTest, CanBeTornDownAtAnyMoment)
{
    stage.bossList = {{"ogre", 1}};
    stage.npcList.push_back({"archer", 100});
    stage.spawn_gap = 1;
    setGunUpgrades({.power = 5, .stun = 100});
    // The last moment falls just after the first ten-second zone, with the boss due in zone 1.
    for (float seconds : {0.0f, 0.5f, 4.0f, 10.3f}) {
        startShooting();
        runFor(seconds);
        useInventoryItem(BattleItem::Power);
        stageProgress().timeStop(5);
        // Weak references do not keep the objects alive, so one that is not null after endBattle()
        // is still held somewhere.
        std::vector<rt::WeakRef<qnObject>> left(objects().getObjects().begin(), objects().getObjects().end());

        endBattle();
        EXPECT_EQ(qnBattle::getCurrentGameMap(), nullptr);
        EXPECT_EQ(qnBattle::getCurrentStageProgress(), nullptr);
        EXPECT_TRUE(std::ranges::none_of(left, [](qnObject* object) { return object != nullptr; }));
    }
}

TEST(BattleReplayTest, TheSameSeedGivesTheSameBattle)
{
    const auto play = [](std::uint32_t seed) {
        // Each play builds its own Campaign and destroys it on return, so nothing is carried over
        // but the seed.
        Campaign battle(FieldType::Land, seed);
        battle.stage.npcList.push_back({"archer", 100});
        battle.stage.spawn_group_max = 4;
        battle.setGunUpgrades({.critical = 30, .power = 10, .stun = 20, .arrows = 3});
        battle.startShooting();
        std::vector<float> trace;
        for (int second = 0; second < 25; ++second) {
            battle.runFor(1);
            for (const qnDefaultObject* unit : battle.objects().getUnits())
                trace.insert(trace.end(), {unit->getPos().x, unit->getPos().y, unit->getHealth()});
        }
        return trace;
    };
    const std::vector<float> first = play(7);
    EXPECT_EQ(play(7), first);
    // Without this, a trace that chance never touches would pass the check above.
    EXPECT_NE(play(8), first);
}

} // namespace
