/*
 * Freezes the battle behind a window and ends the pause in one of two ways. make refuses to open
 * at a wrong moment and attaches the layer under a fixed tag, by which isExistLayerPause finds it
 * again. init pauses the music, the interface and the map. From there menuCallback leads either to
 * resumeGame, which undoes those pauses, or to leaveBattle, which trims the loot, saves and
 * changes the scene.
 */
#include "game/scenes/hud/qnLayerPause.h"

#include "engine/audio/qnBGM.h"
#include "engine/core/qnLogger.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/qnState.h"
#include "game/scenes/result/qnGameResult.h"
#include "game/ui/BackKey.h"

#include <algorithm>

namespace {

constexpr int TAG = 1000000;
constexpr rt::Color BACKDROP{0, 0, 0, 153};
constexpr rt::Vec2 BACKGROUND_RAISE{0, 40};
// From the background's top-left corner.
constexpr rt::Vec2 LEAVE_BUTTON_OFFSET{149, -116};
constexpr rt::Vec2 RESUME_BUTTON_OFFSET{351, -116};

enum Button { TO_WORLD_MAP = 0, TO_HOME_BASE = 1, RESUME = 3 };

/// What was picked up in the battle is lost, and what was spent stays spent.
void forfeitLoot()
{
    qnGameResourceData& held = qnSave::getInstance()->getGameProgressDataRef().playerAsset;
    const qnGameResourceData& atStart = qnGame::getInstance()->getStageStartAsset();
    // Each slot keeps the smaller amount: with 100 at the start, 130 held falls back to 100, while
    // 70 held stays 70.
    for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot)
        held.setValue(slot, std::min(held.getValue(slot), atStart.getValue(slot)));
}

} // namespace

qnLayerPause* qnLayerPause::make(rt::Node& scene)
{
    // Tested before the layer is made, because init freezes the battle and a refused window must
    // not do that.
    if (isExistLayerPause(scene) || g_gameResult || qnBattle::getCurrentStageProgress()->isStageEventMode())
        return nullptr;
    auto* pause = rt::make<qnLayerPause>();
    scene.addChild(pause, ZOrder::COVER, TAG);
    return pause;
}

bool qnLayerPause::isExistLayerPause(const rt::Node& scene)
{
    return scene.getChildByTag(TAG) != nullptr;
}

bool qnLayerPause::init()
{
    qnBGM::getInstance()->pause(false);
    takeBackKey(*this, *this);
    listenToTouches();
    setColor(BACKDROP);
    setOpacity(BACKDROP.a);

    if (qnSprite* background = addCommonBg("ui/popup_1")) {
        // Both buttons are placed from m_bgPos, so the raise is stored there and not just given to
        // the picture.
        m_bgPos += BACKGROUND_RAISE;
        background->setPosition(m_bgPos);
    }
    rt::Menu* menu = addMenu(*this);
    const ButtonHandler handler = [this](int id) { menuCallback(id); };
    // Until the FirstResult tutorial is complete, the leave button leads to the world map instead
    // of the home base.
    const bool hasHome = qnSave::getInstance()->isCompleteTutorial(Tutorial::FirstResult);
    addButton(*menu, hasHome ? "ui/pausebutton_4" : "ui/pausebutton_1", hasHome ? TO_HOME_BASE : TO_WORLD_MAP,
              m_bgPos + LEAVE_BUTTON_OFFSET * uiScale(), handler);
    addButton(*menu, "ui/pausebutton_3", RESUME, m_bgPos + RESUME_BUTTON_OFFSET * uiScale(), handler);

    g_gameUi->setPauseMode(true);
    qnBattle::getCurrentGameMap()->pauseGame();
    return true;
}

void qnLayerPause::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnLayerPause::menuCallback click=%d", id);
    if (id == RESUME)
        resumeGame();
    else
        leaveBattle(id == TO_HOME_BASE ? StateName::MAIN : StateName::MAIN_MAP);
}

void qnLayerPause::leaveBattle(const std::string& stateName)
{
    forfeitLoot();
    qnBattle::getCurrentGameMap()->reserveCurrentGameProgress();
    // Written after the trimming, so that the saved game holds the reduced amounts.
    qnSave::getInstance()->saveGame();
    // The map stays frozen: one more frame of battle could earn loot or end the stage.
    playUiSound(UiSound::TAP);
    switchState(stateName);
}

void qnLayerPause::resumeGame()
{
    g_gameUi->setPauseMode(false);
    qnBattle::getCurrentGameMap()->resumeGame();
    playUiSound(UiSound::TAP);
    qnBGM::getInstance()->resume(false);
    // Comes last, because the layer may not outlive its removal.
    removeFromParent();
}
