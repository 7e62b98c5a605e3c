#pragma once

namespace rt {

/// The bits asked of the GL context.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

} // namespace rt
