#include "engine/audio/qnBGM.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"
#include "tests/play/BattlePlayTest.h"

namespace {

class StageStart : public BattlePlayTest {};

TEST_F(StageStart, TheBattleOpensWithTheStagesTuneOrElseTheUsualOne)
{
    bootAtRegion(150);
    // Its boss and the boss's second form turn into each other, which the loading must walk only once.
    qnStageData row = qnStageManager::getInstance()->getStageData("150");
    for (const auto& [bgm, played] :
         {std::pair{"", "sound/bgm_play.mp3"}, {"sound/bgm_wilds", "sound/bgm_wilds.mp3"}}) {
        row.bgm = bgm;
        qnGame::getInstance()->getScreenFlow().startStage(row);
        play("until st_game");
        EXPECT_EQ(qnBGM::getInstance()->getFile(), played) << '"' << bgm << '"';
    }
}

/// What the battle decodes for itself stalls the frame that first shows it, so the screen before loads it all.
TEST_F(StageStart, TheBattleLoadsNoPictureOfItsOwn)
{
    // The field fills up with enemies and troops here, and the gun and the magic hit many.
    bootIntoRegion(76);
    save().addAsset(Resource::Prisoner, 1000);
    play("wait 0.1");
    const std::size_t loaded = rt::director().textures().count();
    fightTheCrowd(
        20, [&](int second) { ASSERT_EQ(rt::director().textures().count(), loaded) << "after " << second << " s"; });
}

} // namespace
