#pragma once

#include "runtime/core/Geometry.h"

#include <glm/common.hpp>

#include <algorithm>

namespace desktop {

/// Fits the game's picture, whole and centred, into a window of any shape.
struct Letterbox {
    rt::Vec2 points; ///< The size of the picture.
    rt::Vec2 pixels; ///< The size of the frame buffer.

    /// The pixels that the picture takes.
    rt::Rect viewport() const
    {
        const float scale = std::min(pixels.x / points.x, pixels.y / points.y);
        const rt::Vec2 size = glm::max(glm::round(points * scale), 1.0f);
        return {glm::floor((pixels - size) * 0.5f), size};
    }

    /// The point of the picture under a place in the window, given as a share of its size from the top-left corner.
    /// A place on a bar gives a point outside the picture.
    rt::Vec2 toPoint(rt::Vec2 share) const
    {
        const rt::Rect area = viewport();
        return (rt::Vec2(share.x, 1 - share.y) * pixels - area.origin) / area.size * points;
    }
};

} // namespace desktop
