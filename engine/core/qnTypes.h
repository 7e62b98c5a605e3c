#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"

/// A point, a vector or a size. `CVector2<float>` and `rt::Vec2` are one type.
template <typename T>
using CVector2 = glm::vec<2, T>;

/// A rectangle held as two corners.
template <typename T>
struct qnRect {
    T x1{};
    T y1{};
    T x2{};
    T y2{};

    /// The value that stands for "no rectangle given".
    static constexpr qnRect unset() { return {-1, -1, -1, -1}; }

    constexpr bool isSet() const { return *this != unset(); }
    constexpr T width() const { return x2 - x1; }
    constexpr T height() const { return y2 - y1; }

    /// The edges are inside.
    constexpr bool contains(CVector2<T> point) const
    {
        return point.x >= x1 && point.x <= x2 && point.y >= y1 && point.y <= y2;
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool overlaps(const qnRect& other) const
    {
        return y1 < other.y2 && y2 > other.y1 && x1 < other.x2 && x2 > other.x1;
    }

    constexpr bool operator==(const qnRect&) const = default;
};

/// A colour with channels from 0 to 1.
struct qnColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// Each channel times 255, truncated.
    rt::Color toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

    static std::uint8_t toByte(float channel)
    {
        return static_cast<std::uint8_t>(channel >= 1  ? rt::FULL_OPACITY
                                         : channel > 0 ? channel * rt::FULL_OPACITY
                                                       : 0);
    }

    constexpr bool operator==(const qnColorF&) const = default;
};

inline constexpr qnColorF COLOR_WHITE{1, 1, 1, 1};
inline constexpr qnColorF COLOR_BLACK{0, 0, 0, 1};

/// A line segment.
struct qnLine2D {
    CVector2<float> start{};
    CVector2<float> end{};
};
