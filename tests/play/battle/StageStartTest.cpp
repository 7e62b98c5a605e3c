#include "engine/audio/qnBGM.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/tables/battle/qnStageManager.h"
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

} // namespace
