#pragma once

#include "engine/core/qnEngineRoot.h"
#include "runtime/Director.h"
#include "runtime/core/MissingAssets.h"
#include "runtime/scene/Layer.h"
#include "tests/support/engine/FakeHost.h"

#include <string>
#include <vector>

namespace test {

/// A fake host, a director that is never drawn and an engine root, on a virtual clock and a fixed seed. An empty
/// scene is running, and the resource root is "res". Use it as a member or as a base beside ::testing::Test; what
/// is made after it and used by nodes must call `director.endScenes()` before it goes.
class HeadlessEngine {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    /// 15 June 2021, 12:00:00 UTC.
    static constexpr std::int64_t START_TIME = 1'623'758'400;

    explicit HeadlessEngine(rt::Vec2 windowSize = {960, 640}, std::uint32_t seed = 1);
    ~HeadlessEngine();

    rt::Scene& scene() const { return *director.runningScene(); }

    void step(int frames = 1);
    /// Steps the whole number of frames that is nearest to that time.
    void runFor(float seconds);

    /// Each queues its input and steps a frame for every event.
    void press(rt::Vec2 point, int finger = 0);
    void moveTo(rt::Vec2 point, int finger = 0);
    void release(rt::Vec2 point, int finger = 0);
    void tap(rt::Vec2 point);

    /// Puts a white picture under the resource root.
    void addPicture(const std::string& name, int width, int height);
    /// Registers the resources that are written as the inside of a `resource` element.
    void addResources(const std::string& elements, bool preload = false);

    /// Replaces the random draws by these values, over and over. `drawCount` counts those taken.
    void scriptDraws(std::vector<int> draws);

    /// How many of the error lines hold that text.
    int countErrors(std::string_view text) const;

    /// The lines logged as errors.
    std::vector<std::string> errors;
    /// "sprite ui/button_0", in the order of reporting.
    std::vector<std::string> missingAssets;
    std::size_t drawCount = 0;
    rt::MissingAssetWatch missingAssetWatch{[this](std::string_view kind, std::string_view name) {
        missingAssets.push_back(std::string(kind) + " " + std::string(name));
    }};

    FakeHost host;
    rt::Director director;
    qnEngineRoot root;

private:
    int m_resourceFiles = 0;
};

} // namespace test
