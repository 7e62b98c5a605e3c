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
