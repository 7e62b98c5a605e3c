#include "platform/desktop/window/Window.h"

#include "platform/desktop/host/StartFailure.h"
#include "platform/desktop/window/MessageWindow.h"
#include "runtime/core/Log.h"
#include "runtime/render/OffscreenContext.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace desktop {
namespace {

constexpr const char* TITLE = "Stonewheel";

StartFailure noDisplay()
{
    return {"There is no display to open the game's window on.", "게임 창을 띄울 화면이 없습니다."};
}

/// With no display the library falls back on a driver that shows nothing, where the game would run unseen for ever.
bool fellBackOnUnseenDriver()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return isOnUnseenDriver() && (!asked || asked != std::string_view(SDL_GetCurrentVideoDriver()));
}

/// The part of the display that the window opens on which windows may take; nothing when it is unknown.
std::optional<rt::Vec2> usableArea()
{
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        return std::nullopt;
    return rt::Vec2(area.w, area.h);
}

} // namespace

bool isOnUnseenDriver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy");
}

rt::Vec2 fitWindowSize(rt::Vec2 wanted, rt::Vec2 usable, rt::Vec2 frame)
{
    const rt::Vec2 room = glm::max(usable - frame, 1.0f);
    const float scale = std::min({1.0f, room.x / wanted.x, room.y / wanted.y});
    return glm::max(glm::floor(wanted * scale), 1.0f);
}

Window::Video::Video()
{
    // A real touch must not arrive a second time as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw noDisplay();
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(rt::Vec2 size, bool fullscreen, const rt::ContextAttributes& attributes,
               std::filesystem::path systemFont)
    : m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext),
      m_systemFont(std::move(systemFont))
{
    if (fellBackOnUnseenDriver())
        throw noDisplay();

    rt::requestContext(attributes);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (const std::optional<rt::Vec2> usable = usableArea())
        size = fitWindowSize(size, *usable);
    m_window.reset(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                    static_cast<int>(size.y), flags));
    if (m_window)
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        throw StartFailure(std::string("This display offers no OpenGL ES 2 (") + SDL_GetError() + ").",
                           std::string("이 화면에서는 OpenGL ES 2를 쓸 수 없습니다. (") + SDL_GetError() + ")");
    if (!fullscreen)
        fitFrame();
    SDL_GL_SetSwapInterval(1);
    // Else an input method may take Escape for itself.
    SDL_StopTextInput();
}

void Window::fitFrame()
{
    const std::optional<rt::Vec2> usable = usableArea();
    glm::ivec2 topLeft{};
    glm::ivec2 bottomRight{};
    // The frame is known only once the window manager has framed the window, and never without one.
    if (!usable ||
        SDL_GetWindowBordersSize(m_window.get(), &topLeft.y, &topLeft.x, &bottomRight.y, &bottomRight.x) != 0)
        return;
    const rt::Vec2 opened = size();
    const rt::Vec2 fitted = fitWindowSize(opened, *usable, topLeft + bottomRight);
    if (fitted == opened)
        return;
    SDL_SetWindowSize(m_window.get(), static_cast<int>(fitted.x), static_cast<int>(fitted.y));
    SDL_SetWindowPosition(m_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

std::uint32_t Window::id() const
{
    return SDL_GetWindowID(m_window.get());
}

rt::Vec2 Window::size() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

rt::Vec2 Window::sizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window.get());
}

int Window::runMessageBox(const qnMessageBoxRequest& box)
{
    if (const std::optional<int> button = runMessageWindow(box, m_systemFont, m_window.get())) {
        // The box's window may have drawn through a context of its own.
        SDL_GL_MakeCurrent(m_window.get(), m_context.get());
        return *button;
    }

    // The window system's own box, whose fonts may lack some letters.
    const bool hasSecond = !box.button2.empty();
    const Uint32 escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | (hasSecond ? 0 : escape), 0, box.button1.c_str()},
        {escape, 1, box.button2.c_str()},
    }};
    const SDL_MessageBoxData data{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  .window = m_window.get(),
                                  .title = box.title.c_str(),
                                  .message = box.message.c_str(),
                                  .numbuttons = hasSecond ? 2 : 1,
                                  .buttons = buttons.data()};
    int button = -1;
    if (SDL_ShowMessageBox(&data, &button) != 0)
        rt::log(rt::LogPriority::Warning, "Cannot show a message box with: " + box.message);
    // Closing the box counts as its last button, the one that declines.
    return button < 0 ? data.numbuttons - 1 : button;
}

void Window::showNotification(const qnLocalNotification& notification)
{
    m_notifier.show(notification.title.empty() ? TITLE : notification.title, notification.message);
}

void Window::keepScreenAwake(bool awake)
{
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace desktop
