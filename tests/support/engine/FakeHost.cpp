/*
 * Plays the device for the engine: it serves files from memory or a folder, and writes down what
 * the game asks of it. Calls to the games, analytics and ad services become one line of text each,
 * made by callLine, which tests compare whole. Scores, achievements and notifications are also
 * kept by id, where the latest one replaces the one before.
 */
#include "tests/support/engine/FakeHost.h"

#include "platform/desktop/WholeFile.h"

#include <sstream>

namespace test {
namespace {

template <class... Arguments>
std::string callLine(const char* name, const Arguments&... arguments)
{
    std::ostringstream line;
    // Flags print as true and false, not 1 and 0. An empty argument still adds its space, so a
    // line may end in spaces.
    line << std::boolalpha << name;
    ((line << ' ' << arguments), ...);
    return line.str();
}

} // namespace

std::optional<std::string> FakeHost::readAsset(const std::string& path)
{
    // Only the path asked for is normalised, so "res/./ui.xml" finds "res/ui.xml", but a key in
    // `assets` must already be in that form.
    if (const auto found = assets.find(std::filesystem::path(path).lexically_normal()); found != assets.end())
        return found->second;
    return assetFolder.empty() ? std::nullopt : desktop::readWholeFile(assetFolder + "/" + path);
}

int FakeHost::showMessageBox(const qnMessageBoxRequest& box)
{
    messageBoxes.push_back(box);
    // The size after adding is the id, so the first box gets 1 and 0 is never given.
    return static_cast<int>(messageBoxes.size());
}

void FakeHost::scheduleNotification(const qnLocalNotification& notification)
{
    notifications[notification.id] = notification;
}

void FakeHost::cancelNotification(int id)
{
    notifications.erase(id);
    // Recorded even if nothing with that id was scheduled.
    cancelledNotifications.push_back(id);
}

void FakeHost::signIn()
{
    gamesCalls.push_back(callLine("signIn"));
}

void FakeHost::signOut()
{
    gamesCalls.push_back(callLine("signOut"));
}

void FakeHost::reportScore(std::int64_t score, const std::string& leaderboardId)
{
    // Overwrites without comparing, so a lower score replaces a higher one.
    scores[leaderboardId] = score;
    gamesCalls.push_back(callLine("reportScore", score, leaderboardId));
}

void FakeHost::showLeaderboard(const std::string& leaderboardId)
{
    gamesCalls.push_back(callLine("showLeaderboard", leaderboardId));
}

void FakeHost::submitAchievement(const std::string& achievementId, double percent)
{
    achievements[achievementId] = percent;
    gamesCalls.push_back(callLine("submitAchievement", achievementId, percent));
}

void FakeHost::showAchievements()
{
    gamesCalls.push_back(callLine("showAchievements"));
}

void FakeHost::trackPage(const std::string& page, bool flag)
{
    analyticsCalls.push_back(callLine("page", page, flag));
}

void FakeHost::logEvent(const std::string& name)
{
    // The braces make an empty list, which picks the other overload and gives just "event NAME".
    logEvent(name, {});
}

void FakeHost::logEvent(const std::string& name, const std::vector<std::string>& parameters)
{
    std::string line = callLine("event", name);
    for (const std::string& parameter : parameters)
        line += ' ' + parameter;
    analyticsCalls.push_back(line);
}

void FakeHost::logEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                              const std::string& text2)
{
    analyticsCalls.push_back(callLine("eventByType", name, value1, value2, text1, text2));
}

void FakeHost::showUnityAd()
{
    // Showing an ad leaves unityAdReady as it was; a test changes it by hand.
    adCalls.push_back(callLine("showUnityAd"));
}

void FakeHost::loadAdmobAd(bool reload, const std::string& unitId)
{
    adCalls.push_back(callLine("loadAdmobAd", reload, unitId));
}

void FakeHost::showAdmobAd(const std::string& unitId)
{
    adCalls.push_back(callLine("showAdmobAd", unitId));
}

} // namespace test
