/*
 * Keeps the best value per id in a map that is loaded once from a text file and written back whole
 * on each improvement. Scores and achievement percents share that map and pass through
 * keepIfBetter(), while the two lists read it through best(). Sign-in and sign-out only post an
 * answer to the engine and leave the records alone.
 */
#include "platform/desktop/host/LocalGames.h"

#include "engine/host/qnHostCallbacks.h"
#include "engine/services/qnGameCenter.h"
#include "engine/services/qnMessageBox.h"
#include "platform/desktop/WholeFile.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <string_view>

namespace desktop {
namespace {

constexpr double COMPLETE_PERCENT = 100;
constexpr int AUTH_SIGNED_OUT = 1;

/// A line of the file: the id, a space, the value with its sign, and a line feed.
constexpr std::size_t lineBytes(const qnAccountEntry& entry)
{
    // digits10 is 18 for this type, but its largest value has 19 digits; one more byte is for the
    // sign, which makes 20. The 2 added below are the space and the line feed.
    constexpr std::size_t LONGEST_VALUE = std::numeric_limits<std::int64_t>::digits10 + 2;
    return std::string_view(entry.id).size() + LONGEST_VALUE + 2;
}

/// Holds a line of every leaderboard and achievement. A longer file was never written by the game.
constexpr std::size_t LARGEST_FILE_BYTES = [] {
    std::size_t bytes = 0;
    for (const qnAccountEntry& entry : LEADERBOARDS)
        bytes += lineBytes(entry);
    for (const qnAccountEntry& entry : ACHIEVEMENTS)
        bytes += lineBytes(entry);
    return bytes;
}();

} // namespace

LocalGames::LocalGames(std::string file, const std::string& languageCode)
    : m_file(std::move(file)), m_korean(languageCode == KOREAN)
{
    // A file that is missing or over the limit reads as empty, so the records start from nothing.
    std::istringstream lines(readWholeFile(m_file, LARGEST_FILE_BYTES).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::string id;
        // A line without an id and a number is skipped. When an id appears twice, the later line
        // wins.
        if (std::int64_t value = 0; std::istringstream(line) >> id >> value)
            m_records[id] = value;
    }
}

void LocalGames::signIn()
{
    postGameCenterAuth(GAME_CENTER_AUTH_SUCCESS);
}

void LocalGames::signOut()
{
    postGameCenterAuth(AUTH_SIGNED_OUT);
}

void LocalGames::reportScore(std::int64_t score, const std::string& leaderboardId)
{
    keepIfBetter(leaderboardId, score);
}

void LocalGames::submitAchievement(const std::string& achievementId, double percent)
{
    // The cast drops the fraction, so 99.9 is kept as 99 and only a full 100 shows as complete. A
    // percent of 0.5 becomes 0, which keepIfBetter() then ignores.
    if (percent > 0)
        keepIfBetter(achievementId, static_cast<std::int64_t>(std::min(percent, COMPLETE_PERCENT)));
}

// The box has no way to turn to another board, so it lists them all.
void LocalGames::showLeaderboard(const std::string&)
{
    showMessageBox(m_korean ? "최고 기록" : "Best scores", listRows(LEADERBOARDS, ""), m_korean ? "확인" : "OK", "",
                   nullptr);
}

void LocalGames::showAchievements()
{
    showMessageBox(m_korean ? "업적" : "Achievements", listRows(ACHIEVEMENTS, "%"), m_korean ? "확인" : "OK", "",
                   nullptr);
}

std::string LocalGames::listRows(std::span<const qnAccountEntry> entries, const char* unit) const
{
    std::string rows;
    for (const qnAccountEntry& entry : entries) {
        if (!rows.empty())
            rows += '\n';
        rows += std::string(m_korean ? entry.koreanTitle : entry.englishTitle) + ": " + std::to_string(best(entry.id)) +
                unit;
    }
    return rows;
}

std::int64_t LocalGames::best(const std::string& id) const
{
    const auto found = m_records.find(id);
    return found == m_records.end() ? 0 : found->second;
}

void LocalGames::keepIfBetter(const std::string& id, std::int64_t value)
{
    // An id with no record counts as 0, so zero and negative values are never stored. An equal
    // value returns here too, which spares a write of the file.
    if (value <= best(id))
        return;
    m_records[id] = value;
    std::string text;
    for (const auto& [recordId, recordValue] : m_records)
        text += recordId + " " + std::to_string(recordValue) + "\n";
    // When the write fails, the new value stays in memory, and the next improvement of any record
    // tries to write them all again.
    if (!replaceWholeFile(m_file, text))
        rt::log(rt::LogPriority::Error, "Cannot write " + m_file);
}

} // namespace desktop
