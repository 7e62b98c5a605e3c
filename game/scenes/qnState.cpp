/*
 * Tells the state manager and the analytics which state a new scene belongs to, and passes
 * requests for another screen on to the screen flow.
 */
#include "game/scenes/qnState.h"

#include "engine/core/qnLogger.h"
#include "engine/core/qnStateManager.h"
#include "engine/services/qnAnalytics.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"

rt::Scene* createStateScene(const std::string& stateName)
{
    qnLogger::log(LogLevel::Debug, "createScene %s", stateName.c_str());
    qnStateManager::getInstance()->setCurrentState(stateName);
    analyticsTrackPage(stateName);
    return rt::make<rt::Scene>();
}

void switchState(const std::string& stateName)
{
    qnGame::getInstance()->getScreenFlow().switchState(stateName);
}
