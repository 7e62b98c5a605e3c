/*
 * Launches the game, quiets it in the background and takes it down at the end. The launch builds
 * the engine root, the screen flow and the game before it switches to the loading scene; the
 * background and foreground calls use the engine root, so they need a launch before them.
 */
#include "app/qnApplication.h"

#include "app/qnAppScreenFlow.h"
#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/core/qnStateManager.h"
#include "engine/services/qnAccountIds.h"
#include "engine/services/qnAnalytics.h"
#include "game/data/hub/qnDamagedPackNotice.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/States.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/shop/ShopOffers.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/hud/qnLayerPause.h"
#include "runtime/Director.h"
#include "runtime/audio/Audio.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr float ANALYTICS_DISPATCH_SECONDS = 120;

// The level is opened up for a single trace line and then left at Error.
void quietenLog()
{
    qnLogger* logger = qnLogger::getInstance();
    logger->setLogLevel(LogLevel::All);
    qnLogger::log(LogLevel::Trace, "_Distribution");
    logger->setLogLevel(LogLevel::Error);
}

void startAnalytics()
{
    initAnalytics(ANALYTICS_TRACKING_ID, ANALYTICS_DISPATCH_SECONDS);
    setUseAnalytics(true);
    analyticsSetTag("");
}

} // namespace

qnApplication::qnApplication() = default;

// Without an engine root there was no launch, and the director is left alone. After this body the
// members go in reverse order: the game, the screen flow, the engine root, the notice.
qnApplication::~qnApplication()
{
    // The screens use the singletons to their last breath.
    if (m_engineRoot)
        rt::director().endScenes();
    resetItemOfTheDay();
}

rt::ContextAttributes qnApplication::contextAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool qnApplication::launch()
{
    m_damagedPackNotice = std::make_unique<qnDamagedPackNotice>();
    m_engineRoot = std::make_unique<qnEngineRoot>();
    rt::director().setFrameInterval(FRAME_SECONDS);
    m_screenFlow = std::make_unique<qnAppScreenFlow>();
    // The game is given the screen flow by reference, so the flow is made before it and destroyed
    // after it.
    m_game = std::make_unique<qnGame>(*m_screenFlow);
    quietenLog();
    startAnalytics();
    m_screenFlow->switchState(StateName::LOADING);
    return true;
}

void qnApplication::enterBackground()
{
    rt::director().stopAnimation();
    m_engineRoot->onPause();
    // In a battle the back button is clicked instead of pausing the sound here, provided the
    // battle's interface exists.
    if (qnStateManager::getInstance()->getCurrentState() != StateName::GAME)
        rt::director().audio().pauseAll();
    else if (g_gameUi)
        g_gameUi->clickBackbutton();
}

void qnApplication::enterForeground()
{
    rt::director().startAnimation();
    const rt::Scene* scene = rt::director().runningScene();
    // A pause layer keeps the sound paused, so that coming back does not start music behind a
    // halted battle.
    if (scene && qnLayerPause::isExistLayerPause(*scene))
        rt::director().audio().pauseAll();
    else if (qnSave::getInstance()->isUseBgm())
        rt::director().audio().resumeAll();
    m_engineRoot->onResume();
}
