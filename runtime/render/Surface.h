#pragma once

#include "runtime/render/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace rt {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// A picture as the decoders hand it over. For the runtime's own sources only.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Empty for a null surface.
Image imageOf(const Surface& surface);

} // namespace rt
