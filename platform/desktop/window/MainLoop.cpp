#include "platform/desktop/window/MainLoop.h"

#include "platform/desktop/Session.h"
#include "platform/desktop/window/InputTranslator.h"
#include "platform/desktop/window/Window.h"
#include "runtime/render/Texture.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace desktop {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// How long a minimised game sleeps before it looks again for notifications that are due.
constexpr int BACKGROUND_WAIT_MILLISECONDS = 500;

class MainLoop {
public:
    MainLoop(std::unique_ptr<rt::Application> application, const WindowSettings& settings)
        : m_host(settings.host),
          m_window(settings.size, settings.fullscreen, application->contextAttributes(), settings.systemFont),
          m_session(std::move(application), {.windowSize = settings.size, .useAudioDevice = true}, settings.systemFont),
          m_translator(m_session.director().input())
    {
        m_session.director().textures().setEager(true);
    }

    void run()
    {
        while (!m_session.director().hasEnded() && handleEvents()) {
            if (m_session.isInBackground())
                SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MILLISECONDS);
            else
                runFrame();
            m_host.serve(m_window);
        }
    }

private:
    Letterbox letterbox() { return {m_session.director().windowSize(), m_window.sizeInPixels()}; }

    /// False once the player has closed the game.
    bool handleEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return false;
            if (event.type == SDL_WINDOWEVENT) {
                // A message box's window has events too, some of them after it has gone.
                if (event.window.windowID == m_window.id())
                    handleWindowEvent(event.window.event);
            } else if (!m_session.isInBackground()) {
                m_translator.translate(event, letterbox(), m_window.size());
            }
        }
        return true;
    }

    void handleWindowEvent(int kind)
    {
        if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) {
            m_translator.cancelAll();
            m_session.setInBackground(true);
        } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
                   kind == SDL_WINDOWEVENT_SHOWN) {
            m_session.setInBackground(false);
        } else if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release of a button that is down now goes to another window.
            m_translator.cancelAll();
        }
    }

    void runFrame()
    {
        rt::Director& director = m_session.director();
        const SteadyClock::time_point now = SteadyClock::now();
        director.stepAndDraw(Seconds(now - std::exchange(m_lastFrame, now)).count(), letterbox().viewport());
        m_window.present();

        // Vsync alone would run too fast on a quick screen, and flat out where a driver ignores it.
        const auto interval = std::chrono::duration_cast<SteadyClock::duration>(Seconds(director.frameInterval()));
        m_nextFrame = std::max(m_nextFrame + interval, SteadyClock::now());
        std::this_thread::sleep_until(m_nextFrame);
    }

    DesktopHost m_host;
    Window m_window;
    Session m_session;
    InputTranslator m_translator;
    SteadyClock::time_point m_lastFrame = SteadyClock::now();
    SteadyClock::time_point m_nextFrame = m_lastFrame;
};

} // namespace

void runInWindow(std::unique_ptr<rt::Application> application, const WindowSettings& settings)
{
    MainLoop(std::move(application), settings).run();
}

} // namespace desktop
