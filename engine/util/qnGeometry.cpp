/*
 * Works out directions and segment crossings from difference vectors, on a plane where y grows
 * upward, and keeps no state.
 */
#include "engine/util/qnGeometry.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float cross(CVector2<float> a, CVector2<float> b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

float getAngleRad(CVector2<float> from, CVector2<float> to)
{
    const CVector2<float> way = to - from;
    const float length = glm::length(way);
    if (length == 0)
        return 0;
    // Rounding can push the quotient just past 1, where acos would give not-a-number.
    const float fromDown = std::acos(std::clamp(-way.y / length, -1.0f, 1.0f));
    // Straight left is a quarter turn from down with x below 0: 2 pi - pi/2 makes 3 pi/2, and the
    // result is -pi.
    return PI / 2 - (way.x < 0 ? 2 * PI - fromDown : fromDown);
}

std::optional<CVector2<float>> lineOverlapPoint(CVector2<float> p1, CVector2<float> p2, CVector2<float> p3,
                                                CVector2<float> p4)
{
    const CVector2<float> first = p2 - p1;
    const CVector2<float> second = p4 - p3;
    const float denominator = cross(first, second);
    if (denominator == 0)
        return std::nullopt;
    const float alongFirst = cross(second, p1 - p3) / denominator;
    const float alongSecond = cross(first, p1 - p3) / denominator;
    // Both fractions run from 0 to 1 along their segments, so touching ends count as a crossing.
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1)
        return std::nullopt;
    return glm::trunc(p1 + first * alongFirst);
}
