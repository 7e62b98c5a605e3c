/*
 * Sets up OpenGL ES 2 drawing without a display, through a hidden window of SDL's offscreen video
 * driver. The order matters: the driver hint precedes the start of video, the attributes precede
 * the window, and the window precedes its context. The object exists as soon as video has started,
 * so a later failure returns early and the destructor undoes just what was made.
 */
#include "runtime/render/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace rt {

void requestContext(const ContextAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    // Asking for 4 samples sets one buffer and 4 samples; 0 turns both off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

std::unique_ptr<OffscreenContext> OffscreenContext::create(Vec2 sizeInPixels, std::string& error)
{
    const auto fail = [&error] {
        // Copied before the destructor of a half-made context runs, whose SDL calls could replace
        // the message.
        error = SDL_GetError();
        return nullptr;
    };

    // Override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads events here, so an interrupt must keep its usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail();

    std::unique_ptr<OffscreenContext> context(new OffscreenContext);
    requestContext({});
    // Fractions are dropped: 100.9 becomes 100.
    const glm::ivec2 size(sizeInPixels);
    context->m_window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!context->m_window)
        return fail();
    context->m_context = SDL_GL_CreateContext(context->m_window);
    if (!context->m_context)
        return fail();
    return context;
}

OffscreenContext::~OffscreenContext()
{
    // The context goes before the window it draws to, and video stops last.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::present()
{
    glFinish();
}

} // namespace rt
