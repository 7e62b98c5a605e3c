#pragma once

#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"

/// A whole number between the bounds, which are truncated first, with a random sign.
inline int getRandomOffset(float min, float max)
{
    const int size = qnLib::nextRandom(truncateToInt(min), truncateToInt(max));
    return size * qnLib::getRandomSign();
}
