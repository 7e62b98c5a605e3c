#include "engine/sprite/qnSpriteManager.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"
#include "tests/play/BattlePlayTest.h"

namespace {

using Boot = BattlePlayTest;

TEST_F(Boot, TheLogoGivesWayToTheTitleWhichStaysForASecond)
{
    waitForSprite("loading/logo.png", 0.1);
    waitForSprite("main/main_1", 1.3);
    EXPECT_FALSE(screen().hasSprite("loading/logo.png"));
    play("wait 0.95");
    EXPECT_EQ(state(), StateName::LOADING);
    play("until st_intro 0.1");
}

TEST_F(Boot, AStagesEnemiesAreLoadedBeforeItsBattle)
{
    bootIntoRegion(9);
    const std::size_t loaded = rt::director().textures().count();
    const qnStageData& row = stage().getCurrentStageData();
    ASSERT_FALSE(row.npcList.empty());
    for (const qnNpcSpawnData& spawn : row.npcList)
        qnSpriteManager::loadSpriteTexture(
            qnGameObjectManager::getInstance()->getGameObjectData(spawn.npcId).sprite_id);
    EXPECT_EQ(rt::director().textures().count(), loaded);
}

} // namespace
