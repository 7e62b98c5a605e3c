#pragma once

#include "platform/desktop/host/Shell.h"
#include "platform/desktop/window/Notifier.h"
#include "runtime/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Window;

namespace rt {
struct ContextAttributes;
}

namespace desktop {

/// Whether the window library's video system runs on a driver that shows nothing, where no one could answer a window.
bool isOnUnseenDriver();

/// The size at which a window of the wanted size opens on a display: the same shape, made smaller until the window and
/// its frame fit in the usable area, and never larger. All in the window system's units.
rt::Vec2 fitWindowSize(rt::Vec2 wanted, rt::Vec2 usable, rt::Vec2 frame = {});

/// The game's window, with a current GL context.
class Window : public Shell {
public:
    /// Throws a StartFailure when there is no display or no OpenGL ES 2. The window takes the size that fits the
    /// display (fitWindowSize). Message boxes are drawn in the game's font, or in the system's copy of it in that file
    /// where the pack's copy is unusable.
    Window(rt::Vec2 size, bool fullscreen, const rt::ContextAttributes& attributes,
           std::filesystem::path systemFont = STONEWHEEL_SYSTEM_FONT);

    /// The id that the window library's events carry.
    std::uint32_t id() const;
    /// In the units of mouse events.
    rt::Vec2 size() const;
    rt::Vec2 sizeInPixels() const;
    void present();

    int runMessageBox(const qnMessageBoxRequest& box) override;
    void showNotification(const qnLocalNotification& notification) override;
    void keepScreenAwake(bool awake) override;

private:
    /// Makes a window that has opened with its frame too large for the display smaller, once the frame is known.
    void fitFrame();

    /// Holds the window library's video system open.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    Notifier m_notifier;
    std::filesystem::path m_systemFont;
};

} // namespace desktop
