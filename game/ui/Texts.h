#pragma once

#include "game/data/tables/qnStringManager.h"

#include <string>
#include <string_view>

/// A text of the string table. With arguments, its placeholders are filled.
template <class... Arguments>
std::string getText(std::string_view id, const Arguments&... arguments)
{
    if constexpr (sizeof...(arguments) == 0)
        return qnStringManager::getInstance()->getString(id);
    else
        return qnStringManager::getInstance()->formatString(id, arguments...);
}

/// Markup that shows the text in a colour, "0xrrggbbaa".
std::string inColor(std::string_view color, std::string_view text);

/// A span of time in its largest whole unit, from days down to seconds.
std::string getSmallTimeString(int seconds);
