#pragma once

#include <string>
#include <string_view>

/// Conversions between texts and values.
class qnStringHelper {
public:
    static std::string toString(int value) { return std::to_string(value); }

    /// The leading integer, or 0. One that an int cannot hold gives the nearest that it can.
    static int parseInt(const std::string& text);

    /// The leading number, or 0.
    static float parseFloat(const std::string& text);

    /// True for "true" in any letter case.
    static bool parseBool(std::string_view text);

    /// True when the whole text is one decimal number. White space may lead, but not trail.
    static bool isNumber(const std::string& text);

    /// Drops the leading and trailing characters that belong to the set.
    static std::string trim(std::string_view text, std::string_view characters);

    /// Turns every "|", the line break of the tables, into a line feed.
    static std::string barsToLineBreaks(std::string_view text);

    /// At most the first `maxBytes` of a UTF-8 text, ending on a whole character.
    static std::string_view cutUtf8(std::string_view text, std::size_t maxBytes);
};
