#pragma once

#include "engine/host/qnHostServices.h"

#include <map>

namespace desktop {

/// A games service with no network. It keeps the best value of every score and achievement in one text file, and
/// lists them in a message box.
class LocalGames : public qnHostGames {
public:
    LocalGames(std::string file, bool korean);

    void signIn() override;
    /// Answered as a failed sign-in, so that the settings show it. Records go on being kept.
    void signOut() override;
    void reportScore(std::int64_t score, const std::string& leaderboardId) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void submitAchievement(const std::string& achievementId, double percent) override;
    void showAchievements() override;

private:
    std::int64_t best(const std::string& id) const;
    void keepIfBetter(const std::string& id, std::int64_t value);

    std::string m_file;
    bool m_korean;
    /// By id: a score, or an achievement's whole percent.
    std::map<std::string, std::int64_t> m_records;
};

} // namespace desktop
