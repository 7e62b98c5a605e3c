/*
 * Boots the whole game and checks its first screens, what it logs after launch, and that a stage's
 * textures are in memory before the battle begins.
 */
#include "engine/core/qnLogger.h"
#include "engine/sprite/qnSpriteManager.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "runtime/Director.h"
#include "runtime/core/Log.h"
#include "runtime/render/Texture.h"
#include "tests/play/BattlePlayTest.h"

namespace {

using Boot = BattlePlayTest;

TEST_F(Boot, TheLogoGivesWayToTheTitleWhichStaysForASecond)
{
    waitForSprite("loading/logo.png", 0.1);
    waitForSprite("main/main_1", 1.3);
    EXPECT_FALSE(screen().hasSprite("loading/logo.png"));
    // With the next wait this brackets the title's stay: still loading after 0.95 s, gone within a
    // further 0.1.
    play("wait 0.95");
    EXPECT_EQ(state(), StateName::LOADING);
    play("until st_intro 0.1");
}

TEST_F(Boot, OnceLaunchedTheGameLogsOnlyErrors)
{
    std::vector<std::string> lines;
    rt::setLogSink([&lines](rt::LogPriority, std::string_view line) { lines.emplace_back(line); });
    play("wait 0.1");
    qnLogger::log(LogLevel::Info, "dropped");
    qnLogger::log(LogLevel::Error, "kept");
    // The sink refers to the local lines, so it must be taken off before they go.
    rt::setLogSink({});

    const auto distribution = std::ranges::find(lines, "TRACE: _Distribution");
    ASSERT_NE(distribution, lines.end());
    // The host's own lines, such as its analytics, have no level.
    EXPECT_THAT(std::vector(distribution + 1, lines.end()),
                testing::Not(testing::Contains(testing::MatchesRegex("(WARN|INFO|DEBUG|TRACE|ALL): .*"))));
    EXPECT_EQ(lines.back(), "ERROR: kept");
}

TEST_F(Boot, AStagesEnemiesAreLoadedBeforeItsBattle)
{
    bootIntoRegion(9);
    const std::size_t loaded = rt::director().textures().count();
    const qnStageData& row = stage().getCurrentStageData();
    // Loading the enemies' textures again must leave the count as it was; with no enemies in the
    // row this would prove nothing.
    ASSERT_FALSE(row.npcList.empty());
    for (const qnNpcSpawnData& spawn : row.npcList)
        qnSpriteManager::loadSpriteTexture(
            qnGameObjectManager::getInstance()->getGameObjectData(spawn.npcId).sprite_id);
    EXPECT_EQ(rt::director().textures().count(), loaded);
}

} // namespace
