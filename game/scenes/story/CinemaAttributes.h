#pragma once

#include "engine/file/qnTinyXmlSystem.h"

#include <algorithm>
#include <cmath>

/// The "time" of a step or an action, held to a span that ends: nothing can skip a cut-scene.
inline float readCinemaSeconds(const TiXmlElement& element)
{
    constexpr float LONGEST_SECONDS = 60;
    const float seconds = qnTinyXmlSystem::getFloatAttributeValue(&element, "time", 0);
    return seconds > 0 ? std::min(seconds, LONGEST_SECONDS) : 0;
}

/// Holds a point of a cut-scene file to where sums and differences stay finite.
inline rt::Vec2 limitCinemaPoint(rt::Vec2 point)
{
    static constexpr float FARTHEST = 1e6f;
    const auto limit = [](float value) { return std::isnan(value) ? 0 : std::clamp(value, -FARTHEST, FARTHEST); };
    return {limit(point.x), limit(point.y)};
}
