/*
 * Drives one game session frame by frame on a virtual clock. Script lines go through runCommand
 * back into the methods here, and touches, keys and waits all end in step, which advances the
 * director, lets the host serve the shell and then checks for missing assets. The asset watch only
 * collects names in a shared string; failOnMissingAssets turns them into a Failure at a point
 * where throwing suits. Session and host come and go with quit and restart, while the clock, the
 * data folder and the drawing context last as long as the pilot.
 */
#include "tools/pilot/Pilot.h"

#include "app/qnApplication.h"
#include "engine/core/qnStateManager.h"
#include "platform/desktop/window/Pinch.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"
#include "runtime/net/HttpClient.h"
#include "runtime/render/Image.h"
#include "runtime/render/OffscreenContext.h"
#include "runtime/scene/Layer.h"
#include "tools/pilot/Commands.h"

#include <cmath>
#include <sstream>
#include <thread>

namespace pilot {

// The watch writes into the pilot's own string, parted by commas: names a and b of kind k give k
// "a", k "b". It listens before the clock and the seed are set.
Pilot::Takeover::Takeover(std::uint32_t seed, std::string& missingAssets)
    : missingAssetWatch([&missingAssets](std::string_view kind, std::string_view name) {
          missingAssets.append(missingAssets.empty() ? "" : ", ").append(kind).append(" \"").append(name).append("\"");
      })
{
    rt::Clock::useVirtual(START_TIME);
    rt::Random::pinSeed(seed);
}

Pilot::Takeover::~Takeover()
{
    rt::Random::pinSeed(std::nullopt);
    rt::Clock::useSystem();
}

// The order of the members matters: the takeover follows the string that its watch fills, and
// precedes host and session, so that the game is both launched and destroyed under the virtual
// clock.
Pilot::Pilot(Options options, std::ostream& output)
    : m_options(std::move(options)), m_output(output), m_takeover(m_options.seed, m_missingAssets)
{
    // The path is kept in the options, so each restart finds the same folder and the saves in it.
    if (m_options.host.dataFolder.empty())
        m_options.host.dataFolder = m_tempFolder.emplace().path();
    if (!m_options.makeApplication)
        m_options.makeApplication = std::make_unique<qnApplication>;
    restart();
}

// Defined here because the header only declares OffscreenContext, and its unique_ptr needs the
// whole type to delete it.
Pilot::~Pilot() = default;

void Pilot::run(std::istream& script)
{
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            runCommand(*this, line);
            // Catches what a command asked for without taking a step, such as while drawing.
            failOnMissingAssets();
        } catch (const Failure& failure) {
            throw Failure("line " + std::to_string(number) + " (" + line + "): " + failure.what());
        }
    }
}

void Pilot::run(const std::string& script)
{
    std::istringstream lines(script);
    run(lines);
}

void Pilot::step()
{
    rt::Director& director = session().director();
    // A server lives in real time: at full speed a script would be over before any answer came.
    if (director.isAnimating() && director.http().pendingCount() > 0)
        std::this_thread::sleep_for(std::chrono::duration<float>(FRAME_SECONDS));
    director.step(FRAME_SECONDS);
    m_host->serve(m_shell);
    failOnMissingAssets();
}

void Pilot::wait(double seconds)
{
    waitUntil([] { return false; }, seconds);
}

bool Pilot::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last. Half a second gives
    // 30 steps and up to 31 tests; with 0 seconds it is tested once and no frame passes.
    for (long frames = std::lround(seconds / FRAME_SECONDS); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

void Pilot::touch(rt::TouchPhase phase, std::vector<rt::TouchPoint> fingers)
{
    // In the background the touch is dropped, but its frame still passes, so a script takes
    // equally long either way.
    if (!session().isInBackground())
        session().director().input().queueTouches(phase, std::move(fingers));
    step();
}

void Pilot::tap(rt::Vec2 point)
{
    touch(rt::TouchPhase::Began, {{0, point}});
    touch(rt::TouchPhase::Ended, {{0, point}});
}

void Pilot::pinch(rt::Vec2 centre, double fromGap, double toGap)
{
    // A pinch takes 12 frames: one to begin, ten to move and one to end. From a gap of 100 to one
    // of 200, the fifth move has a gap of 150.
    constexpr int FRAMES = 10;
    const auto fingersAt = [&](int frame) {
        return desktop::pinchFingers(centre, static_cast<float>(fromGap + (toGap - fromGap) * frame / FRAMES));
    };
    touch(rt::TouchPhase::Began, fingersAt(0));
    for (int frame = 1; frame <= FRAMES; ++frame)
        touch(rt::TouchPhase::Moved, fingersAt(frame));
    touch(rt::TouchPhase::Ended, fingersAt(FRAMES));
}

void Pilot::pressBack()
{
    if (!session().isInBackground())
        session().director().input().queueKeyRelease(rt::Key::Back);
    step();
}

void Pilot::quit()
{
    // The session goes first, before the host that serves it. Resetting what is already empty does
    // nothing, so restart may call this before the first launch too.
    m_session.reset();
    m_host.reset();
}

void Pilot::restart()
{
    quit();
    m_host.emplace(m_options.host);
    m_session.emplace(m_options.makeApplication(), rt::DirectorSettings{m_options.size, m_options.useAudioDevice});
    failOnMissingAssets();
}

std::string Pilot::state() const
{
    const qnStateManager* states = qnStateManager::getInstance();
    return states ? states->getCurrentState() : "";
}

Screen Pilot::screen()
{
    return Screen::of(session().director().runningScene(), m_options.size);
}

rt::Image Pilot::capture()
{
    prepareToDraw();
    return session().director().capture();
}

int Pilot::countDrawCalls()
{
    prepareToDraw();
    session().director().draw({{}, m_options.size});
    m_context->present();
    return session().director().drawCalls();
}

desktop::Session& Pilot::session()
{
    if (!m_session)
        throw Failure("the game is not running");
    return *m_session;
}

void Pilot::prepareToDraw()
{
    // Made at the first drawing and then kept, also across restarts. A script that never draws
    // needs no OpenGL at all.
    if (m_context)
        return;
    std::string error;
    m_context = rt::OffscreenContext::create(m_options.size, error);
    if (!m_context)
        throw Failure("this machine offers no OpenGL ES 2 to draw with (" + error + ")");
}

void Pilot::failOnMissingAssets()
{
    // The list is emptied before the throw, and in lenient mode too, so that no asset is reported
    // a second time by a later step.
    const std::string missing = std::exchange(m_missingAssets, {});
    if (!missing.empty() && !m_options.lenient)
        throw Failure("the pack lacks the " + missing);
}

} // namespace pilot
