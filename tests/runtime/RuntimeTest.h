/*
 * Gives tests a director with an empty scene already running, files held in a map, and records of
 * log lines and callbacks. The constructor routes the log and file reads to the fixture's own
 * members before it starts the scene. Tests then move time on with step().
 */
#pragma once

#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Layer.h"

#include <gmock/gmock.h>

#include <map>

namespace rt {

/// A running, empty scene over files in memory, with the log recorded.
class RuntimeTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    explicit RuntimeTest(const DirectorSettings& settings = {{200, 100}}) : m_director(settings)
    {
        setLogSink([this](LogPriority, std::string_view line) { m_log.emplace_back(line); });
        m_director.files().setReader([this](const std::string& path) {
            // A missing file gives nullopt, an empty one an empty string. The check also keeps
            // operator[] from adding the missing name.
            return m_files.contains(path) ? std::optional(m_files[path]) : std::nullopt;
        });
        m_director.replaceScene(m_scene);
        step();
    }
    // The sink captures this fixture, so it is replaced before the members are destroyed.
    ~RuntimeTest() override { setLogSink({}); }

    void step(int frames = 1)
    {
        while (frames-- > 0)
            m_director.step(FRAME);
    }

    template <class T = Node, class... Args>
    T* add(Node* parent, int zOrder, Args&&... args)
    {
        T* node = make<T>(std::forward<Args>(args)...);
        parent->addChild(node, zOrder);
        return node;
    }

    /// A callback that writes its name into the trace.
    auto note(const std::string& name)
    {
        // The name is copied, since the callback can outlive the argument.
        return [this, name](auto&&...) { m_trace.push_back(name); };
    }

    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_log;
    std::vector<std::string> m_trace;
    // Declared after the containers its callbacks use, so it is destroyed before them.
    Director m_director;
    Scene* m_scene = make<Scene>();
};

MATCHER_P2(IsAt, x, y, "")
{
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

} // namespace rt
