#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/render/ContextAttributes.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace rt {

/// Asks the window library for an OpenGL ES 2 context with these bits. Call it before making a window.
void requestContext(const ContextAttributes& attributes);

/// A current OpenGL ES 2 context with a frame buffer of its own, which needs no display.
class OffscreenContext {
public:
    /// Null, with the reason in `error`, when the machine has no GL.
    static std::unique_ptr<OffscreenContext> create(Vec2 sizeInPixels, std::string& error);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Waits until what has been drawn is done, as a window's swap does. Until then a software driver holds on to every
    /// picture that the frames drawn since have used, even those deleted meanwhile.
    void present();

private:
    OffscreenContext() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace rt
