/*
 * Gives each engine test a headless engine of its own, and lets tests print rectangles and compare
 * points approximately.
 */
#pragma once

#include "engine/core/qnTypes.h"
#include "tests/support/engine/HeadlessEngine.h"

#include <gmock/gmock.h>

class EngineTest : public testing::Test, public test::HeadlessEngine {};

using Rect = qnRect<float>;
using Texts = std::vector<std::string>;

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.x1 << ", " << rect.y1 << ", " << rect.x2 << ", " << rect.y2;
}

inline auto isAt(float x, float y)
{
    /* Leaves room for rounding in scaled positions. */
    constexpr float TOLERANCE = 0.01f;
    return testing::AllOf(testing::Field("x", &rt::Vec2::x, testing::FloatNear(x, TOLERANCE)),
                          testing::Field("y", &rt::Vec2::y, testing::FloatNear(y, TOLERANCE)));
}
