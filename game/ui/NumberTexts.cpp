#include "game/ui/NumberTexts.h"

#include "game/ui/Texts.h"

#include <algorithm>

namespace {

/// The digits as printf rounds them, which is how they are shown: every decision on what shows is taken on them.
std::string writeDigits(double value, int decimals)
{
    return formatText("%." + std::to_string(decimals) + "f", value);
}

bool isZeroText(const std::string& digits)
{
    return digits.find_first_not_of("-0.") == std::string::npos;
}

bool readsAsZero(double value, int decimals)
{
    return isZeroText(writeDigits(value, decimals));
}

/// The fewest digits after the point, from `least` on, that show the value as other than 0.
int getVisibleDecimals(double value, int least)
{
    for (int decimals = least; decimals <= MAX_SHOWN_DECIMALS; ++decimals) {
        if (!readsAsZero(value, decimals))
            return decimals;
    }
    return least;
}

std::string write(double value, int decimals)
{
    // What reads as 0 gets no sign.
    std::string digits = writeDigits(value, decimals);
    if (isZeroText(digits) && digits.starts_with('-'))
        digits.erase(0, 1);
    return digits;
}

} // namespace

std::string formatNumber(double value, int leastDecimals)
{
    return write(value, getVisibleDecimals(value, leastDecimals));
}

NumberPair formatPair(double from, double to, int leastDecimals)
{
    const int visible = std::max(getVisibleDecimals(from, leastDecimals), getVisibleDecimals(to, leastDecimals));
    for (int decimals = visible; decimals <= MAX_SHOWN_DECIMALS; ++decimals) {
        NumberPair pair{write(from, decimals), write(to, decimals)};
        if (pair.differ())
            return pair;
    }
    return {write(from, visible), write(to, visible)};
}

std::string formatChange(double from, double to, int leastDecimals)
{
    const NumberPair pair = formatPair(from, to, leastDecimals);
    return pair.from + "→" + (pair.differ() ? inColor(NumberColor::NEXT_LEVEL, pair.to) : pair.to);
}

std::string formatLevels(double now, double next, bool oneLevel, int leastDecimals)
{
    return oneLevel ? formatNumber(now, leastDecimals) : formatChange(now, next, leastDecimals);
}

std::string formatGap(double value, int leastDecimals)
{
    if (readsAsZero(value, MAX_SHOWN_DECIMALS))
        return "";
    const std::string number = formatNumber(value, leastDecimals);
    return value > 0 ? inColor(NumberColor::GAIN, "+" + number) : inColor(NumberColor::LOSS, number);
}
