#pragma once

#include "engine/core/qnEngineRoot.h"
#include "runtime/Application.h"

#include <optional>
#include <string>
#include <vector>

namespace rt {
class Scene;
}

namespace test {

/// An empty scene that writes down the input that reaches it: "began 10,20", "moved 1,2 3,4", "back".
rt::Scene* makeRecordingScene(std::vector<std::string>& events);

/// Runs such a scene on the real engine, and also writes down "background" and "foreground".
class RecordingApplication : public rt::Application {
public:
    explicit RecordingApplication(std::vector<std::string>& events) : m_events(events) {}
    ~RecordingApplication() override;

    rt::ContextAttributes contextAttributes() const override { return {}; }
    bool launch() override;
    void enterBackground() override { m_events.push_back("background"); }
    void enterForeground() override { m_events.push_back("foreground"); }

private:
    std::vector<std::string>& m_events;
    std::optional<qnEngineRoot> m_root;
};

} // namespace test
