#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A host's games service. The game uses it through qnGameCenter.h.
class qnHostGames {
public:
    virtual ~qnHostGames() = default;

    /// Answered later by postGameCenterAuth.
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void submitAchievement(const std::string& achievementId, double percent) = 0;
    virtual void showAchievements() = 0;
    /// The language that the game speaks now ("en", "ko"), for a service that draws its screens itself.
    virtual void setLanguage(const std::string& languageCode) = 0;
};

/// A host's analytics. The game uses it through qnAnalytics.h.
class qnHostAnalytics {
public:
    virtual ~qnHostAnalytics() = default;

    virtual void trackPage(const std::string& page, bool flag) = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const std::vector<std::string>& parameters) = 0;
    virtual void logEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                                const std::string& text2) = 0;
};

/// A host's rewarded videos. The game uses them through qnCommonAdManager.
class qnHostAds {
public:
    virtual ~qnHostAds() = default;

    virtual bool isUnityAdReady() = 0;
    /// Answered later by postUnityVideoCompleted.
    virtual void showUnityAd() = 0;

    /// @param reload True when the request follows a closed video.
    virtual void loadAdmobAd(bool reload, const std::string& unitId) = 0;
    virtual bool isAdmobAdReady(const std::string& unitId) = 0;
    /// Answered later by postAdmobVideoCompleted, if the reward was earned, and then by postAdmobVideoClosed.
    virtual void showAdmobAd(const std::string& unitId) = 0;
};
