#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

inline constexpr int HUNDRED_PERCENT = 100;
inline constexpr float ONE_PERCENT = 0.01f;

/// Truncates toward zero like a cast, but is defined for every value: one out of range gives the nearest int, and
/// not-a-number gives 0.
inline int truncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
