/*
 * Builds a scene whose listeners turn each touch or key callback into one line of text, and an
 * application that creates an engine at launch and runs such a scene on it.
 */
#include "tests/support/engine/InputRecorder.h"

#include "engine/file/qnFile.h"
#include "runtime/Director.h"
#include "runtime/input/Listeners.h"
#include "runtime/scene/Layer.h"

#include <sstream>

namespace test {

rt::Scene* makeRecordingScene(std::vector<std::string>& events)
{
    // The listeners keep a reference to the vector, so it must outlive the scene.
    const auto note = [&events](const char* phase) {
        return [&events, phase](std::span<const rt::Touch> touches) {
            std::ostringstream event;
            event << phase;
            for (const rt::Touch& touch : touches)
                event << ' ' << touch.location.x << ',' << touch.location.y;
            events.push_back(event.str());
        };
    };
    auto* scene = rt::make<rt::Scene>();
    scene->addMultiTouchListener({note("began"), note("moved"), note("ended"), note("cancelled")});
    scene->addKeyListener({[&events](rt::Key) { events.push_back("back"); }});
    return scene;
}

RecordingApplication::~RecordingApplication()
{
    // The scenes end while the engine root still stands, since members are destroyed after this
    // body. Without a launch there is nothing to end.
    if (m_root)
        rt::director().endScenes();
}

bool RecordingApplication::launch()
{
    m_root.emplace();
    qnFile::setResourceRootPath("res");
    rt::director().replaceScene(makeRecordingScene(m_events));
    return true;
}

} // namespace test
