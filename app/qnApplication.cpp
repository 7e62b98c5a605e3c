#include "app/qnApplication.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/core/qnStateManager.h"
#include "engine/services/qnAccountIds.h"
#include "engine/services/qnAnalytics.h"
#include "game/data/ids/States.h"
#include "runtime/Director.h"
#include "runtime/audio/Audio.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr float ANALYTICS_DISPATCH_SECONDS = 120;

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

qnApplication::~qnApplication()
{
    // The screens use the singletons to their last breath.
    if (m_engineRoot)
        rt::director().endScenes();
}

rt::ContextAttributes qnApplication::contextAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool qnApplication::launch()
{
    m_engineRoot = std::make_unique<qnEngineRoot>();
    rt::director().setFrameInterval(FRAME_SECONDS);
    quietenLog();
    startAnalytics();
    return true;
}

void qnApplication::enterBackground()
{
    rt::director().stopAnimation();
    m_engineRoot->onPause();
    if (qnStateManager::getInstance()->getCurrentState() != StateName::GAME)
        rt::director().audio().pauseAll();
}

void qnApplication::enterForeground()
{
    rt::director().startAnimation();
    rt::director().audio().resumeAll();
    m_engineRoot->onResume();
}
