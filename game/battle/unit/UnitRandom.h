#pragma once

#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"

/// Whole numbers are all that can be drawn, so a finer share is drawn in thousandths.
inline constexpr int PERMILLE = 1000;
inline constexpr int PERMILLE_PER_PERCENT = 10;

/// An inclusive range of whole numbers.
struct IntRange {
    int min = 0;
    int max = 0;

    int draw() const { return qnLib::nextRandom(min, max); }
    float drawFloat() const { return static_cast<float>(draw()); }
    float drawTenths() const { return drawFloat() * 0.1f; }
    /// For ranges of percentages and of hundredths of a second.
    float drawHundredths() const { return drawFloat() * 0.01f; }
};

/// A whole number between two bounds, which lose their fractions.
inline float randomBetween(float first, float second)
{
    return IntRange{truncateToInt(first), truncateToInt(second)}.drawFloat();
}

inline float withRandomSign(float value)
{
    return value * static_cast<float>(qnLib::getRandomSign());
}

/// A whole number between the bounds, which are truncated first, with a random sign.
inline int getRandomOffset(float min, float max)
{
    const int size = qnLib::nextRandom(truncateToInt(min), truncateToInt(max));
    return size * qnLib::getRandomSign();
}

/// A whole number up to that far from 0, on either side.
inline float randomSpread(float reach)
{
    return static_cast<float>(getRandomOffset(0, reach));
}

/// Rolls a chance in whole percent; the fraction counts for nothing.
inline bool rollWholePercent(float percent)
{
    return qnLib::isMatchProbability(truncateToInt(percent));
}

inline bool flipCoin()
{
    constexpr int HALF = 50;
    return qnLib::isMatchProbability(HALF);
}
