/*
 * Reads the text table in one language and answers lookups by id. initString empties the map and
 * passes each data line to parseStringData, which splits it with getStringList and keeps a single
 * text, so a change of language means reading the file again.
 */
#include "game/data/tables/qnStringManager.h"

#include "engine/core/qnLogger.h"
#include "engine/services/qnGameCenter.h"
#include "engine/util/qnLib.h"
#include "game/data/Checked.h"
#include "game/data/Saturate.h"
#include "game/data/reader/qnTableFile.h"
#include "game/data/save/qnSave.h"
#include "runtime/core/MissingAssets.h"

#include <algorithm>

namespace {

/// Stands for a comma that belongs to a text.
constexpr char HIDDEN_COMMA = '&';

// Column 0 holds the id, so language 0 is in column 1. The saturating sum keeps the largest int
// from overflowing.
int columnOf(int language)
{
    return saturatedAdd(language, 1);
}

// Splits a line at the commas outside quotes: those inside are hidden before the split and put
// back after it. The line k,"x,y",z becomes k,x&y,z and then the cells k and x,y and z.
std::vector<std::string> getStringList(const std::string& line)
{
    std::string unquoted;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"') {
            unquoted += inQuotes && line[i] == ',' ? HIDDEN_COMMA : line[i];
            continue;
        }
        // After a closing quote the next character is normally the separating comma, which is
        // copied below without the test above and so still splits.
        inQuotes = !inQuotes;
        // What follows a quote is taken as it is, which is how a doubled quote leaves one.
        if (++i < line.size())
            unquoted += line[i];
    }

    std::vector<std::string> cells = qnLib::Tokenize(unquoted, ",");
    for (std::string& cell : cells)
        std::ranges::replace(cell, HIDDEN_COMMA, ',');
    return cells;
}

} // namespace

void qnStringManager::init()
{
    initString(qnSave::getInstance()->getLanguage());
}

void qnStringManager::initString(int language)
{
    m_strings.clear();
    qnTableFile file("string");
    while (const auto line = file.nextDataLine())
        parseStringData(*line, language);
    // A games service that draws its own lists shows them in the game's language.
    gcSetLanguage(language == Language::Korean ? "ko" : "en");
}

void qnStringManager::parseStringData(const std::string& line, int language)
{
    const std::vector<std::string> cells = getStringList(line);
    if (cells.empty())
        return;

    // The sign is tested first because language -1 would lead to column 0, the id.
    const bool hasColumn = language >= 0 && isIndexOf(cells, columnOf(language));
    std::string text = elementOr(cells, columnOf(hasColumn ? language : Language::English));
    // An empty text is replaced by the Korean one. For Korean itself there is nothing further to
    // try, and the empty text is kept without a log entry.
    if (text.empty() && language != Language::Korean) {
        text = elementOr(cells, columnOf(Language::Korean));
        if (text.empty()) {
            qnLogger::log(LogLevel::Error, "qnStringManager::parseStringData %s data is null(line=%s)",
                          cells.front().c_str(), line.c_str());
        }
    }
    // An empty text is stored too, so its id counts as known and getString does not report it.
    m_strings.emplace(cells.front(), std::move(text));
}

const std::string& qnStringManager::getString(std::string_view id) const
{
    // This only reports; the lookup below still runs and gives the empty text.
    if (!hasString(id))
        rt::reportMissingAsset("text", id);
    return findRow(m_strings, id);
}
