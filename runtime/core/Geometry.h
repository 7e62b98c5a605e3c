#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace rt {

/// A point, a vector or a size, in points. The origin is at the bottom left and y runs up.
using Vec2 = glm::vec2;

/// An upright rectangle, given by its corner of least x and y and its size.
struct Rect {
    Vec2 origin;
    Vec2 size;

    Vec2 max() const { return origin + size; }
    Vec2 centre() const { return origin + size * 0.5f; }
    /// Edges included.
    bool contains(Vec2 point) const
    {
        return point.x >= origin.x && point.x <= max().x && point.y >= origin.y && point.y <= max().y;
    }
    /// What both cover; of size zero when they do not meet.
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// A map that flattens the plane has no inverse: its stand-in takes every point far outside any window.
    Transform inverse() const;

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace rt
