#pragma once

#include "runtime/Application.h"
#include "runtime/Director.h"

#include <filesystem>

namespace desktop {

/// One life of an application, from its launch to its teardown, with the director that it runs in.
class Session {
public:
    /// Throws a StartFailure when the launch fails. A text whose font is missing or damaged in the pack is drawn in the
    /// system's copy of the game's font in that file.
    Session(std::unique_ptr<rt::Application> application, const rt::DirectorSettings& settings,
            const std::filesystem::path& systemFont = STONEWHEEL_SYSTEM_FONT);

    rt::Director& director() { return m_director; }

    bool isInBackground() const { return m_inBackground; }
    /// Tells the application only of a change, so that its two calls alternate.
    void setInBackground(bool inBackground);

private:
    rt::Director m_director;
    std::unique_ptr<rt::Application> m_application;
    bool m_inBackground = false;
};

} // namespace desktop
