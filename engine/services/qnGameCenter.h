#pragma once

#include <cstdint>
#include <string>

/// The sign-in result that means success; any other is a failure.
constexpr int GAME_CENTER_AUTH_SUCCESS = 0;

/// Told of the games service's sign-in results, on the game thread. Once destroyed it is told nothing.
class qnGameCenterListener {
public:
    virtual ~qnGameCenterListener();

    virtual void processGameCenterAuth(int result) = 0;
};

/// Opaque; null until gcInit has given one.
using qnGameCenterHandle = const void*;

qnGameCenterHandle gcInit(qnGameCenterListener* listener);
/// A handle holds nothing that needs releasing, so this has no effect.
void gcDelete(qnGameCenterHandle* handle);

void gcSignIn();
void gcSignOut();
void gcReportScore(qnGameCenterHandle handle, std::int64_t score, const std::string& leaderboardId);
void gcShowLeaderboard(const std::string& leaderboardId);
void gcShowAchievement();
void gcSubmitAchievement(qnGameCenterHandle handle, const std::string& achievementId, double percent);
/// Tells the service the game's language ("en", "ko") whenever it is chosen.
void gcSetLanguage(const std::string& languageCode);
