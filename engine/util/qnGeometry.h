#pragma once

#include "engine/core/qnTypes.h"

#include <optional>

/// The direction from one point to another, clockwise as nodes rotate: 0 is right, pi/2 down, -pi/2 up and -pi left.
/// Equal points give 0.
float getAngleRad(CVector2<float> from, CVector2<float> to);

/// Where segment p1-p2 crosses segment p3-p4, truncated to whole numbers. Parallel segments never cross.
std::optional<CVector2<float>> lineOverlapPoint(CVector2<float> p1, CVector2<float> p2, CVector2<float> p3,
                                                CVector2<float> p4);
