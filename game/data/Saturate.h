#pragma once

#include <limits>

// Arithmetic for numbers that come from a save, a table or the server, and may therefore be anything.

/// Truncates toward zero and stops at the ends of int's range. Not a number gives 0.
constexpr int saturatedInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max())
        return Limits::max();
    if (value > Limits::min())
        return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

constexpr int saturatedAdd(int a, int b)
{
    return saturatedInt(static_cast<double>(a) + b);
}

constexpr int saturatedSubtract(int a, int b)
{
    return saturatedInt(static_cast<double>(a) - b);
}

constexpr int saturatedMultiply(int a, int b)
{
    return saturatedInt(static_cast<double>(a) * b);
}
