/*
 * Puts the two corner buttons and the status bars over the world map, and sends both buttons
 * through one static callback that tells them apart by their tag. Home switches the scene, while
 * quick start picks a stage from the saved progress and starts it without a tap on the map.
 */
#include "game/lobby/worldmap/qnMainMapUi.h"

#include "engine/core/qnLogger.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/lobby/hud/LobbyHud.h"
#include "game/scenes/qnState.h"
#include "game/scenes/widgets/CornerButtons.h"
#include "game/ui/Sounds.h"

namespace {
enum Button { QUICK_START = 100, HOME };
}

void qnMainMapUi::initMainMapUi(bool firstVisit)
{
    rt::Menu& menu = *addMenu(*this);
    addCornerButton(menu, makeSprite("uiworld/wui_1"), QUICK_START, CornerSlot::Left, menuCallback);
    if (!firstVisit)
        addCornerButton(menu, makeSprite("uiworld/wui_3"), HOME, CornerSlot::Right, menuCallback);
    addStatusBars(*this);
}

void qnMainMapUi::menuCallback(int button)
{
    // Every tag but HOME counts as quick start, so a third button would need a branch of its own
    // here.
    qnLogger::log(LogLevel::Debug, "qnMainMapUi::menuCallback click=%d", button);
    if (button == HOME) {
        playUiSound(UiSound::TAP);
        switchState(StateName::MAIN);
    } else {
        playUiSound(UiSound::APPLIED);
        quickStartGame();
    }
}

void qnMainMapUi::quickStartGame()
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    // The region table is read only while this region is uncleared; afterwards the deep dungeon
    // starts with NO_REGION in place of a region id.
    if (progress.isClearedRegion(EPISODE_2_LAST_REGION)) {
        qnGame::getInstance()->startStage(StageId::DEEP_DUNGEON, NO_REGION);
        return;
    }
    const qnRegionData& region = qnRegionManager::getInstance()->getRegionData(progress.progressRegion);
    qnGame::getInstance()->startStage(region.stage_id, region.id);
}
