#pragma once

#include "runtime/core/Geometry.h"

#include <glm/trigonometric.hpp>

#include <cmath>

/// The unit vector of an angle that runs clockwise, as nodes rotate.
inline rt::Vec2 getHeadingVector(float rad)
{
    return {std::cos(rad), -std::sin(rad)};
}

/// The same heading with left and right exchanged.
constexpr float mirrorDegrees(float degrees)
{
    constexpr float HALF_TURN = 180;
    return HALF_TURN - degrees;
}
