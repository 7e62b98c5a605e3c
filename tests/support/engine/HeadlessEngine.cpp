/*
 * Runs the engine with no window, on a virtual clock and pinned random numbers, so a test gives
 * the same result each time. Time moves only through director.step, which step, runFor and the
 * touch helpers call. Clock, random source and log sink are shared by the process: the constructor
 * takes them over and the destructor gives them back.
 */
#include "tests/support/engine/HeadlessEngine.h"

#include "engine/core/qnLogger.h"
#include "engine/core/qnScreen.h"
#include "engine/file/qnFile.h"
#include "engine/resource/qnResourceManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/input/Input.h"
#include "runtime/render/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace test {

HeadlessEngine::HeadlessEngine(rt::Vec2 windowSize, std::uint32_t seed) : director({.windowSize = windowSize})
{
    // Clock and seed come first, so that the set-up below already runs on them.
    rt::Clock::useVirtual(START_TIME);
    rt::Random::pinSeed(seed);
    rt::setLogSink([this](rt::LogPriority priority, std::string_view line) {
        if (priority >= rt::LogPriority::Error)
            errors.emplace_back(line);
    });
    qnLogger::getInstance()->setLogLevel(LogLevel::Error);
    qnFile::setResourceRootPath("res");
    initAppSizeInfo();
    director.replaceScene(rt::make<rt::Scene>());
    // Brings the empty scene in without moving time on.
    director.step(0);
}

HeadlessEngine::~HeadlessEngine()
{
    // The scenes end while the sink still listens, so errors from their end are caught. Sink and
    // random source are then cleared, as their lambdas may hold this object.
    director.endScenes();
    rt::setLogSink({});
    rt::Random::setSource({});
    rt::Random::pinSeed(std::nullopt);
    rt::Clock::useSystem();
}

void HeadlessEngine::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        director.step(FRAME_SECONDS);
}

void HeadlessEngine::runFor(float seconds)
{
    // Rounds, as a division that falls just short of a whole number would otherwise lose a frame.
    step(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

void HeadlessEngine::press(rt::Vec2 point, int finger)
{
    director.input().queueTouch(rt::TouchPhase::Began, point, finger);
    // A frame handles its input first, so the touch has taken effect on return.
    step();
}

void HeadlessEngine::moveTo(rt::Vec2 point, int finger)
{
    director.input().queueTouch(rt::TouchPhase::Moved, point, finger);
    step();
}

void HeadlessEngine::release(rt::Vec2 point, int finger)
{
    director.input().queueTouch(rt::TouchPhase::Ended, point, finger);
    step();
}

void HeadlessEngine::tap(rt::Vec2 point)
{
    // Takes two frames, one for each phase.
    press(point);
    release(point);
}

void HeadlessEngine::addPicture(const std::string& name, int width, int height)
{
    const desktop::TempFolder folder;
    const std::string path = folder.path() / "picture.png";
    // On failure this leaves only addPicture, with the picture not added; the test itself goes on.
    ASSERT_TRUE(rt::Image(width, height, rt::WHITE).savePng(path));
    host.assets[qnFile::getResourcePath(name)] = qnFile::getFileData(path).value_or("");
}

void HeadlessEngine::addResources(const std::string& elements, bool preload)
{
    // The counter gives each call its own file, so earlier resources are not overwritten.
    const std::string name = "added_" + std::to_string(++m_resourceFiles) + ".xml";
    host.assets[qnFile::getResourcePath(name)] = "<resource>" + elements + "</resource>";
    ASSERT_TRUE(qnResourceManager::getInstance()->loadResourceFile(name, preload));
}

void HeadlessEngine::scriptDraws(std::vector<int> draws)
{
    drawCount = 0;
    // Starts over when the list runs out: {3, 7} gives 3, 7, 3, 7. The list must not be empty, as
    // its size is the divisor.
    rt::Random::setSource([this, values = std::move(draws)] { return values[drawCount++ % values.size()]; });
}

int HeadlessEngine::countErrors(std::string_view text) const
{
    // Counts lines, not occurrences; an empty text matches them all.
    return static_cast<int>(
        std::ranges::count_if(errors, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace test
