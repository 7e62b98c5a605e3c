#pragma once

#include "engine/util/qnNumbers.h"

/// What a percentage per level has added to a base value by a level. At level 1 that is nothing.
constexpr float growthAtLevel(float base, float percentPerLevel, int level)
{
    return base * percentPerLevel * (static_cast<float>(level) - 1) * ONE_PERCENT;
}
