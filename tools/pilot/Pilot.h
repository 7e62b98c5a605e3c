#pragma once

#include "platform/desktop/Session.h"
#include "platform/desktop/TempFolder.h"
#include "platform/desktop/host/DesktopHost.h"
#include "platform/desktop/host/RecordingShell.h"
#include "runtime/core/MissingAssets.h"
#include "runtime/input/Input.h"
#include "tools/pilot/Screen.h"

#include <functional>
#include <iosfwd>
#include <stdexcept>

namespace rt {
class OffscreenContext;
}

namespace pilot {

/// A bad line or a failed command.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    /// With no data folder, the pilot makes a temporary one.
    desktop::HostSettings host{.locale = {"en", "US"}};
    rt::Vec2 size{1280, 720};
    std::uint32_t seed = 1;
    /// Lets the game go on when it asks for something that the pack lacks.
    bool lenient = false;
    bool useAudioDevice = false;
    /// Makes what is run; the game when empty.
    std::function<std::unique_ptr<rt::Application>()> makeApplication;
};

/// Runs the game with no display, on a virtual clock, and draws only when asked. There is one at a time.
/// Whatever goes wrong throws a Failure.
class Pilot {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    /// Where every run's clock starts: 2025-01-06, 12:00 UTC.
    static constexpr std::int64_t START_TIME = 1736164800;

    /// Launches the game. `output` receives the dumps.
    Pilot(Options options, std::ostream& output);
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;
    ~Pilot();

    /// Runs one command a line; see Commands.cpp. A failure names its line.
    void run(std::istream& script);
    void run(const std::string& script);

    void step();
    void wait(double seconds);
    /// Steps until the condition holds; false when it still does not after so many seconds.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Each of these takes the frames that a real finger or key would.
    void touch(rt::TouchPhase phase, std::vector<rt::TouchPoint> fingers);
    void tap(rt::Vec2 point);
    void pinch(rt::Vec2 centre, double fromGap, double toGap);
    void pressBack();

    /// Ends the game as closing its window does. The data folder and the clock stay.
    void quit();
    /// Launches the game again, after ending it if it runs.
    void restart();

    /// The name of the current scene state.
    std::string state() const;
    Screen screen();
    /// Draws the running scene.
    rt::Image capture();
    /// Of a frame drawn for the purpose.
    int countDrawCalls();

    desktop::Session& session();
    desktop::DesktopHost& host() { return *m_host; }
    /// The message boxes and notifications shown so far.
    const desktop::RecordingShell& shell() const { return m_shell; }
    const std::filesystem::path& dataFolder() const { return m_options.host.dataFolder; }
    std::ostream& output() { return m_output; }

private:
    /// Takes over the process's clock and seed, and gives them back, and hears what the pack lacks.
    struct Takeover {
        Takeover(std::uint32_t seed, std::string& missingAssets);
        Takeover(const Takeover&) = delete;
        Takeover& operator=(const Takeover&) = delete;
        ~Takeover();

        rt::MissingAssetWatch missingAssetWatch;
    };

    void prepareToDraw();
    void failOnMissingAssets();

    Options m_options;
    std::ostream& m_output;
    std::string m_missingAssets;
    Takeover m_takeover;
    std::optional<desktop::TempFolder> m_tempFolder;
    desktop::RecordingShell m_shell;
    std::unique_ptr<rt::OffscreenContext> m_context;
    std::optional<desktop::DesktopHost> m_host;
    std::optional<desktop::Session> m_session;
};

} // namespace pilot
