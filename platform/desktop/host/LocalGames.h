#pragma once

#include "engine/host/qnHostServices.h"
#include "engine/services/qnAccountIds.h"

#include <map>
#include <span>

namespace desktop {

/// A games service with no network. It keeps the best value of every score and achievement in one text file, and
/// lists them in a message box, in the game's language and in the order in which the game numbers them.
class LocalGames : public qnHostGames {
public:
    /// Speaks Korean from the start when the language is "ko", until the game says otherwise.
    LocalGames(std::string file, const std::string& languageCode);

    void signIn() override;
    /// Answered as a failed sign-in, so that the settings show it. Records go on being kept.
    void signOut() override;
    void reportScore(std::int64_t score, const std::string& leaderboardId) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void submitAchievement(const std::string& achievementId, double percent) override;
    void showAchievements() override;
    void setLanguage(const std::string& languageCode) override { m_korean = languageCode == KOREAN; }

private:
    static constexpr const char* KOREAN = "ko";

    /// Each entry's title and value, in the order given.
    std::string listRows(std::span<const qnAccountEntry> entries, const char* unit) const;

    std::int64_t best(const std::string& id) const;
    void keepIfBetter(const std::string& id, std::int64_t value);

    std::string m_file;
    bool m_korean;
    /// By id: a score, or an achievement's whole percent.
    std::map<std::string, std::int64_t> m_records;
};

} // namespace desktop
