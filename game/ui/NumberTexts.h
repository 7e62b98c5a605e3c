#pragma once

#include <string>
#include <string_view>

// How the windows write numbers: with the digits after the point that their place asks for, and more, up to
// MAX_SHOWN_DECIMALS, where fewer would hide something: so a 0.2 never reads as 0, nor a change from 1.0 to 1.05 as
// none. What reads as 0 has no sign.

inline constexpr int MAX_SHOWN_DECIMALS = 2;
/// For a place that shows whole numbers.
inline constexpr int NO_DECIMALS = 0;

namespace NumberColor {
inline constexpr std::string_view NEXT_LEVEL = "0x93ff64ff";
inline constexpr std::string_view GAIN = "0x00ff00ff";
inline constexpr std::string_view LOSS = "0xff0000ff";
} // namespace NumberColor

std::string formatNumber(double value, int leastDecimals);

/// Two numbers written with the same digits, as many as tell them apart where they differ.
struct NumberPair {
    std::string from;
    std::string to;

    bool differ() const { return from != to; }
};
NumberPair formatPair(double from, double to, int leastDecimals);

/// "from→to", the second in the colour of the next level where the two read differently.
std::string formatChange(double from, double to, int leastDecimals);
/// The value alone when there is no next level to go to, or else its change.
std::string formatLevels(double now, double next, bool oneLevel, int leastDecimals);
/// "+value" in the colour of a gain or "-value" in that of a loss; empty for what reads as 0.
std::string formatGap(double value, int leastDecimals);
