/*
 * Intersects rectangles and carries them through affine maps and back.
 */
#include "runtime/core/Geometry.h"

#include <glm/common.hpp>

#include <limits>

namespace rt {

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low = glm::max(origin, other.origin);
    const Vec2 high = glm::min(max(), other.max());
    // Ranges 0 to 10 and 20 to 30 give low 20 and high 10; the clamp turns -10 into 0.
    return {low, glm::max(high - low, Vec2{})};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    // An axis that points left or down moves the low corner by its negative part.
    const Vec2 low = apply(rect.origin) + glm::min(across, Vec2{}) + glm::min(up, Vec2{});
    return {low, glm::abs(across) + glm::abs(up)};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (glm::abs(determinant) < std::numeric_limits<float>::min()) {
        constexpr float FAR_AWAY = -1e8f;
        return {{}, {}, {FAR_AWAY, FAR_AWAY}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that the result takes this map's origin back to zero.
    result.origin = -result.applyToVector(origin);
    return result;
}

} // namespace rt
