#pragma once

/// What a percentage per level has added to a base value by a level. At level 1 that is nothing.
constexpr float growthAtLevel(float base, float percentPerLevel, int level)
{
    constexpr float PERCENT = 0.01f;
    return base * percentPerLevel * (static_cast<float>(level) - 1) * PERCENT;
}
