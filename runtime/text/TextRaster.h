#pragma once

#include "runtime/render/Image.h"
#include "runtime/text/TextLayout.h"

namespace rt {

/// A laid-out text as a picture, with its shadows and outlines.
struct TextRaster {
    Image image;
    Vec2 margin; ///< Pixels between the picture's top-left corner and the text's.

    /// `alignment` is the share of a line's spare width that goes to its left; `scale` is pixels a point.
    static TextRaster of(const TextLayout& layout, std::span<const TextRun> runs, float alignment, float scale);
};

} // namespace rt
