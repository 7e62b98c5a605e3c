#pragma once

#include "runtime/core/Geometry.h"

#include <glm/trigonometric.hpp>

#include <cmath>

/// The unit vector of an angle that runs clockwise, as nodes rotate.
inline rt::Vec2 getHeadingVector(float rad)
{
    return {std::cos(rad), -std::sin(rad)};
}
