// The game's own bosses, each alone on its own stage.

#include "game/data/tables/battle/qnStageManager.h"
#include "tests/game/battle/baked/BakedBattleTest.h"

#include <gmock/gmock.h>

namespace {

constexpr float FIGHT_SECONDS = 120;
constexpr float GLANCE_SECONDS = 0.25f;
constexpr float SCREEN_WIDTH = 960;
constexpr float FULL_STRENGTH = 100;

struct BossTest : BakedBattleTest, testing::WithParamInterface<int> {
    /// Begins the region in its last zone, with no horde and with the boss as strong as its row says.
    void meetBoss()
    {
        stage = qnStageManager::getInstance()->getStageData(std::to_string(GetParam()));
        stage.zone_size = 1;
        stage.npcList.clear();
        stage.waveList.clear();
        stage.boss_health = stage.boss_power = FULL_STRENGTH;
        startBattle();
        step();
    }

    /// In whichever form it has now.
    qnDefaultObject* boss()
    {
        for (const std::string& id : {stage.bossList.front().npcId, stage.bossList.front().npcId + "_1"}) {
            if (const qnUnitList units = unitsOf(id); !units.empty())
                return units.front();
        }
        return nullptr;
    }

    /// Takes the hidden wave off the field, and says how many it was.
    int dismissWave()
    {
        int count = 0;
        for (const std::string& id : stage.bossHideWaveIds) {
            for (qnDefaultObject* unit : unitsOf(id)) {
                unit->flagForRemoval();
                ++count;
            }
        }
        return count;
    }

    /// On screen, and open to harm.
    bool isExposed()
    {
        return boss() && boss()->isReceiveDamage() &&
               boss()->getPos().x < tower().getPos().x + SCREEN_WIDTH - TOWER_SCREEN_X;
    }
};

TEST_P(BossTest, BattersTheCastleCallsWavesAndEndsTheStageByDying)
{
    meetBoss();
    ASSERT_TRUE(boss());

    float exposed = 0;
    float damage = 0;
    int called = 0;
    for (float time = 0; time < FIGHT_SECONDS; time += GLANCE_SECONDS) {
        runFor(GLANCE_SECONDS);
        damage += tower().getMaxHealth() - tower().getHealth();
        tower().setHealth(tower().getMaxHealth());
        called += dismissWave();
        exposed += isExposed() ? GLANCE_SECONDS : 0;
    }
    const float damagePerSecond = damage / FIGHT_SECONDS;
    EXPECT_THAT(damagePerSecond, testing::AllOf(testing::Gt(9), testing::Lt(21)));
    EXPECT_GT(exposed, FIGHT_SECONDS / 3);
    EXPECT_GE(called, 2 * stage.bossHideWaveCount);

    ASSERT_TRUE(runUntil([&] { return isExposed(); }));
    boss()->setDamageAndGetDamageResult(nullptr, {.damage = boss()->getHealth()});
    EXPECT_TRUE(runUntil([&] { return stageProgress().isEndStage(); }, 1));
    EXPECT_THAT(missingAssets, testing::IsEmpty());
    EXPECT_THAT(errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryTenthRegion, BossTest, testing::Range(10, 200, 10));

} // namespace
