#pragma once

#include "platform/desktop/host/DesktopHost.h"
#include "runtime/Application.h"
#include "runtime/core/Geometry.h"

#include <filesystem>
#include <memory>

namespace desktop {

struct WindowSettings {
    HostSettings host;
    rt::Vec2 size{1280, 720};
    bool fullscreen = false;
    /// The system's copy of the game's font, in which message boxes and texts are drawn when the pack's copy is
    /// unusable.
    std::filesystem::path systemFont = STONEWHEEL_SYSTEM_FONT;
};

/// Runs the application in a window until that is closed. Throws a StartFailure if it cannot start.
void runInWindow(std::unique_ptr<rt::Application> application, const WindowSettings& settings);

} // namespace desktop
