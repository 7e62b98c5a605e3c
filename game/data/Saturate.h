#pragma once

#include "engine/util/qnNumbers.h"

// Arithmetic that stops at the ends of int's range, for numbers that come from a save, a table or the server.

inline int saturatedAdd(int a, int b)
{
    return truncateToInt(static_cast<double>(a) + b);
}

inline int saturatedSubtract(int a, int b)
{
    return truncateToInt(static_cast<double>(a) - b);
}

inline int saturatedMultiply(int a, int b)
{
    return truncateToInt(static_cast<double>(a) * b);
}

/// Holds how often something is done within one frame to far above what a sound table asks, and far below a hang.
inline int limitBatch(int count)
{
    constexpr int LARGEST_BATCH = 256;
    return std::min(count, LARGEST_BATCH);
}
