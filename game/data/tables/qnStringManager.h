#pragma once

#include "engine/core/qnSingleton.h"
#include "engine/util/qnFormat.h"
#include "game/data/reader/RowMap.h"

/// The texts shown to the player, in the current language.
class qnStringManager : public qnSingleton<qnStringManager> {
public:
    /// Reads the table in the language of the save.
    void init();
    void initString(int language);

    /// Valid until the table is read again. An unknown id gives the empty text and is reported as a missing asset.
    const std::string& getString(std::string_view id) const;
    /// For the ids that need not exist.
    bool hasString(std::string_view id) const { return m_strings.contains(id); }

    /// The text with its placeholders filled by formatText.
    template <class... Arguments>
    std::string formatString(std::string_view id, const Arguments&... arguments) const
    {
        return formatText(getString(id), arguments...);
    }

private:
    void parseStringData(const std::string& line, int language);

    RowMap<std::string> m_strings;
};
