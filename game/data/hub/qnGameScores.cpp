/*
 * Turns the counters of the saved progress into leaderboard scores and achievement percentages and
 * reports them through the m_gameCenter handle. checkAchievementAfterStageEnd walks a table of
 * counters and passes a percentage for each entry to unlockAchievement, which drops empty progress
 * and caps the rest. Without the handle nothing is reported, though the sign-in result is still
 * kept in the save.
 */
#include "engine/core/qnLogger.h"
#include "engine/services/qnAccountIds.h"
#include "engine/services/qnAnalytics.h"
#include "game/data/Checked.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"

#include <algorithm>

namespace {

// getAchievementId uses the enum value as an index into ACHIEVEMENTS, so a new achievement needs
// an entry at the same position.
static_assert(ACHIEVEMENTS.size() == static_cast<std::size_t>(Achievement::Count));

// What the total score is made of. A kill is one point.
constexpr int SECONDS_PER_POINT = 10;
constexpr int FAILS_PER_POINT = 10;
// The two factors for clears are 64 bits wide so that their products are computed in 64 bits.
constexpr std::int64_t POINTS_PER_CLEAR = 100;
constexpr std::int64_t POINTS_PER_DUNGEON_CLEAR = 50;

struct CountedAchievement {
    Achievement achievement;
    int qnGameProgressData::*counter;
    // How much of the counter makes one percent: at 100 kills per percent, 250 kills give 2.
    int countPerPercent;
};

constexpr CountedAchievement COUNTED_ACHIEVEMENTS[] = {
    {Achievement::Prisoners100, &qnGameProgressData::prisonerPickCount, 1},
    {Achievement::Prisoners1000, &qnGameProgressData::prisonerPickCount, 10},
    {Achievement::Kills1000, &qnGameProgressData::killCount, 10},
    {Achievement::Kills10000, &qnGameProgressData::killCount, 100},
    {Achievement::Kills100000, &qnGameProgressData::killCount, 1000},
    {Achievement::Kills1000000, &qnGameProgressData::killCount, 10000},
    {Achievement::Kills5000000, &qnGameProgressData::killCount, 50000},
};

} // namespace

void qnGame::processGameCenterAuth(int result)
{
    m_signedIn = result == GAME_CENTER_AUTH_SUCCESS;
    analyticsLogEvent(m_signedIn ? "gamecenter_auth_success" : "gamecenter_auth_fail");
    qnSave::getInstance()->setGCSignIn(m_signedIn);
}

void qnGame::registerScore()
{
    if (!m_gameCenter)
        return;
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    // Each division rounds down on its own: 95 seconds and 19 fails give 9 + 1 points, and the
    // remainders are not added together.
    const std::int64_t total = progress.playSeconds / SECONDS_PER_POINT + progress.clearCount * POINTS_PER_CLEAR +
                               progress.failCount / FAILS_PER_POINT + progress.killCount +
                               progress.deepDungeonClearCount * POINTS_PER_DUNGEON_CLEAR;
    gcReportScore(m_gameCenter, total, LEADERBOARD_TOTAL_SCORE.id);
    gcReportScore(m_gameCenter, progress.deepDungeonClearCount, LEADERBOARD_DEEP_DUNGEON.id);
}

void qnGame::unlockAchievement(Achievement achievement, int progress)
{
    // A counter that has not reached its first percent is not submitted.
    if (progress < 1)
        return;
    qnLogger::log(LogLevel::Debug, "qnGame::unlockAchievement %d, progress=%d", static_cast<int>(achievement),
                  progress);
    // Counters run on past the goal: 5000 kills at 10 per percent come in as 500 and are cut to
    // the full mark.
    if (m_gameCenter)
        gcSubmitAchievement(m_gameCenter, getAchievementId(achievement), std::min(progress, ACHIEVEMENT_COMPLETE));
}

std::string qnGame::getAchievementId(Achievement achievement)
{
    return elementOr(ACHIEVEMENTS, static_cast<int>(achievement), {.id = ""}).id;
}

void checkAchievementAfterStageEnd()
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    for (const auto& [achievement, counter, countPerPercent] : COUNTED_ACHIEVEMENTS)
        qnGame::getInstance()->unlockAchievement(achievement, progress.*counter / countPerPercent);
}
