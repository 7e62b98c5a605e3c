/*
 * Forwards sign-in, score, leaderboard and achievement calls to the host's games service. gcInit
 * puts the listener in the host's single slot, replacing any earlier one. The calls that take a
 * handle ignore it and reach the service through the host.
 */
#include "engine/services/qnGameCenter.h"

#include "engine/host/qnHost.h"

qnGameCenterListener::~qnGameCenterListener()
{
    // Clears the slot only while it still holds this listener, so destroying an old one does not
    // cut off its successor.
    if (qnHost* host = qnHost::find(); host && host->serviceState().gameCenterListener == this)
        host->serviceState().gameCenterListener = nullptr;
}

qnGameCenterHandle gcInit(qnGameCenterListener* listener)
{
    qnHost::get().serviceState().gameCenterListener = listener;
    return &qnHost::get().games();
}

void gcDelete(qnGameCenterHandle*) {}

void gcSignIn()
{
    qnHost::get().games().signIn();
}

void gcSignOut()
{
    qnHost::get().games().signOut();
}

void gcReportScore(qnGameCenterHandle, std::int64_t score, const std::string& leaderboardId)
{
    qnHost::get().games().reportScore(score, leaderboardId);
}

void gcShowLeaderboard(const std::string& leaderboardId)
{
    qnHost::get().games().showLeaderboard(leaderboardId);
}

void gcShowAchievement()
{
    qnHost::get().games().showAchievements();
}

void gcSubmitAchievement(qnGameCenterHandle, const std::string& achievementId, double percent)
{
    qnHost::get().games().submitAchievement(achievementId, percent);
}

void gcSetLanguage(const std::string& languageCode)
{
    qnHost::get().games().setLanguage(languageCode);
}
