#pragma once

#include "engine/host/qnHost.h"
#include "platform/desktop/TempFolder.h"

#include <map>

namespace test {

/// A host that records what it is asked and answers nothing by itself: a test answers through qnHostCallbacks.h.
/// Make it before the engine root. Its writable folder is fresh, and is removed with it.
class FakeHost : public qnHost, private qnHostGames, private qnHostAnalytics, private qnHostAds {
public:
    /// Packaged files by path ("res/ui.xml"). They hide the files under assetFolder.
    std::map<std::string, std::string> assets;
    /// A folder of further packaged files; none when empty.
    std::string assetFolder;

    std::string deviceModel = "Test device";
    std::string uuid = "test-uuid";
    std::string countryCode = "US";
    std::string languageCode = "en";
    std::string serverAddress;
    bool unityAdReady = true;
    bool admobAdReady = true;

    bool idleTimerDisabled = false;
    /// In order of showing. A box's dialog id is its index plus one.
    std::vector<qnMessageBoxRequest> messageBoxes;
    /// Those scheduled and not cancelled, by id.
    std::map<int, qnLocalNotification> notifications;
    std::vector<int> cancelledNotifications;
    /// The latest value reported for each id.
    std::map<std::string, std::int64_t> scores;
    std::map<std::string, double> achievements;
    /// What the game last told the games service.
    std::string gamesLanguage;
    /// One line a call, the arguments after the name and set apart by spaces: "signIn", "reportScore 12 total_score".
    std::vector<std::string> gamesCalls;
    /// Likewise: "page st_main false", "event ads_click place shop", "eventByType level 3 0  ".
    std::vector<std::string> analyticsCalls;
    /// Likewise: "showUnityAd", "loadAdmobAd false UNIT", "showAdmobAd UNIT".
    std::vector<std::string> adCalls;

    const std::filesystem::path& writableFolder() const { return m_writableFolder.path(); }

    std::optional<std::string> readAsset(const std::string& path) override;
    bool isExistAsset(const std::string& path) override { return readAsset(path).has_value(); }
    std::string getRealPath(const std::string& name) override { return writableFolder().string() + "/" + name; }
    std::string getDeviceModel() override { return deviceModel; }
    std::string getUUID() override { return uuid; }
    std::string getCountryCode() override { return countryCode; }
    std::string getLanguageCode() override { return languageCode; }
    void setIdleTimerDisabled(bool disabled) override { idleTimerDisabled = disabled; }
    std::string getServerAddress() override { return serverAddress; }
    int showMessageBox(const qnMessageBoxRequest& box) override;
    void scheduleNotification(const qnLocalNotification& notification) override;
    void cancelNotification(int id) override;
    qnHostGames& games() override { return *this; }
    qnHostAnalytics& analytics() override { return *this; }
    qnHostAds& ads() override { return *this; }

private:
    void signIn() override;
    void signOut() override;
    void reportScore(std::int64_t score, const std::string& leaderboardId) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void submitAchievement(const std::string& achievementId, double percent) override;
    void showAchievements() override;
    void setLanguage(const std::string& code) override { gamesLanguage = code; }

    void trackPage(const std::string& page, bool flag) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const std::vector<std::string>& parameters) override;
    void logEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                        const std::string& text2) override;

    bool isUnityAdReady() override { return unityAdReady; }
    void showUnityAd() override;
    void loadAdmobAd(bool reload, const std::string& unitId) override;
    bool isAdmobAdReady(const std::string&) override { return admobAdReady; }
    void showAdmobAd(const std::string& unitId) override;

    desktop::TempFolder m_writableFolder;
};

} // namespace test
