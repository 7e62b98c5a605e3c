/*
 * Checks the engine's core on a headless host: the life of the singletons, calls on the root,
 * logging, values derived from the window size, drawing order and background music. Tests that
 * restart the engine or choose a window size build their own engine, and the fixture supplies it
 * to those derived from EngineTest.
 */
#include "engine/audio/qnBGM.h"
#include "engine/core/qnLogger.h"
#include "engine/core/qnScreen.h"
#include "engine/core/qnStateManager.h"
#include "engine/util/qnShowNumber.h"
#include "runtime/core/Log.h"
#include "tests/engine/EngineTest.h"

namespace {

using Root = EngineTest;

TEST(EngineRestart, KeepsNothingFromTheRunBefore)
{
    {
        // The inner block destroys the first engine, since the singletons must be null before the
        // second one is made.
        test::HeadlessEngine first;
        qnStateManager::getInstance()->setCurrentState("st_game");
        EXPECT_FALSE(isUpdateShowNumber(0.04f));
    }
    EXPECT_EQ(qnEngineRoot::getInstance(), nullptr);
    EXPECT_EQ(qnStateManager::getInstance(), nullptr);

    test::HeadlessEngine second;
    EXPECT_EQ(qnStateManager::getInstance()->getCurrentState(), "");
    EXPECT_FALSE(isUpdateShowNumber(0.04f));
}

TEST_F(Root, MessageBoxBreaksLinesAtBars)
{
    // Only the text is split at its bars; the title keeps its own.
    qnEngineRoot::addMessageBox("A|B", "one|two");
    EXPECT_THAT(host.messageBoxes, testing::ElementsAre(qnMessageBoxRequest{"A|B", "one\ntwo", "OK", ""}));
}

TEST_F(Root, UserValueKeepsItsFirstPointer)
{
    int first = 0;
    int second = 0;
    root.setUserValue("key", &first);
    root.setUserValue("key", &second);
    EXPECT_EQ(root.getUservalue("key"), &first);
    EXPECT_EQ(root.getUservalue("other"), nullptr);
}

TEST_F(Root, LifeCycleReachesTheMainAppWhileThereIsOne)
{
    struct App : qnMainApp {
        void onPause() override { heard += "pause "; }
        void onResume() override { heard += "resume "; }
        void onStop() override { heard += "stop "; }
        void onStart() override { heard += "start "; }
        std::string heard;
    };
    auto app = std::make_unique<App>();
    root.onPause();
    root.setMainApp(app.get());
    root.onPause();
    root.onStop();
    root.onStart();
    root.onResume();
    EXPECT_EQ(app->heard, "pause stop start resume ");
    // The test never takes the app back from the root, so the app's destruction must do it, or the
    // last call would reach freed memory.
    app.reset();
    root.onPause();
}

TEST_F(Root, LoggerFiltersFormatsAndCuts)
{
    Texts lines;
    rt::setLogSink([&lines](rt::LogPriority, std::string_view line) { lines.emplace_back(line); });
    qnLogger::getInstance()->setLogLevel(LogLevel::Info);

    qnLogger::log(LogLevel::Debug, "dropped");
    qnLogger::log(LogLevel::Info, "%d left", 3);
    // A std::string is logged as it stands, so its percent signs aren't read as a format.
    qnLogger::log(LogLevel::Error, std::string("100%s %n"));
    qnLogger::log(LogLevel::Warn, "%s", std::string(30000, 'x').c_str());
    // The sink refers to a local vector, so it has to go before the test ends.
    rt::setLogSink({});

    EXPECT_EQ(lines, (Texts{"INFO: 3 left", "ERROR: 100%s %n", "WARN: " + std::string(24575, 'x')}));
}

TEST(Screen, ClassifiesWindowSizes)
{
    const std::pair<rt::Vec2, AppSizeType> cases[] = {
        {{960, 640}, APP_SIZE_DEFAULT}, {{480, 320}, APP_SIZE_RETINA},   {{800, 480}, APP_SIZE_800},
        {{1280, 720}, APP_SIZE_1280},   {{1920, 1080}, APP_SIZE_FULLHD}, {{1024, 600}, APP_SIZE_OTHER},
        {{640, 480}, APP_SIZE_OTHER},   {{1000, 700}, APP_SIZE_OTHER},   {{1200, 540}, APP_SIZE_800},
    };
    for (const auto& [window, type] : cases) {
        const test::HeadlessEngine engine(window);
        EXPECT_EQ(g_appSizeType, type) << window.x << " x " << window.y;
    }
}

TEST(Screen, ScalesAndCentresTheDesignArea)
{
    test::HeadlessEngine engine({2340, 1080});
    engine.director.setSafeArea({{90, 0}, {2160, 1080}});
    // The area was set after the engine had started, so the sizes are worked out again. They fit a
    // design of 960 by 640: 2340 / 960 = 2.4375 and 1080 / 640 = 1.6875. At the smaller scale it
    // is 1620 wide, which leaves (2340 - 1620) / 2 = 360 on the left. A font of 22 comes to
    // 37.125, hence 37.
    initAppSizeInfo();
    EXPECT_THAT(g_safeAreaOrigin, isAt(90, 0));
    EXPECT_THAT(g_fillScale, isAt(2.4375f, 1.6875f));
    EXPECT_THAT(g_defaultScale, isAt(1.6875f, 1.6875f));
    EXPECT_THAT(g_defaultScaleMax, isAt(2.4375f, 2.4375f));
    EXPECT_THAT(g_scaledCenterPos, isAt(360, 0));
    EXPECT_EQ(getTextureFontSize(22), 37);
}

TEST(Screen, LowerAndThenFurtherRightIsDrawnInFront)
{
    EXPECT_EQ(getNpcDrawPriority({100, 200}), 8'447'860);
    EXPECT_EQ(getNpcDrawPriority({101, 200}), 8'447'861);
    // One step down outweighs 9000 steps to the right.
    EXPECT_GT(getNpcDrawPriority({0, 199}), getNpcDrawPriority({9000, 200}));
}

class Music : public EngineTest {
protected:
    Music() { host.assets = {{"res/a.mp3", "tune"}, {"res/b.mp3", "tune"}}; }

    rt::Audio::State state(rt::AudioId id) { return director.audio().state(id); }

    bool musicOn = true;
    // The setting is asked for through a callback, so a test can switch it after bgm is made.
    qnBGM bgm{[this] { return musicOn; }};
};

TEST_F(Music, RestartsOnlyForAnotherTrack)
{
    bgm.play("a.mp3");
    const rt::AudioId first = bgm.getAudioId();
    bgm.play("a.mp3");
    EXPECT_EQ(state(first), rt::Audio::State::Playing);

    bgm.play("b.mp3");
    EXPECT_EQ(state(first), rt::Audio::State::Stopped);
    bgm.stop();
    bgm.play("b.mp3");
    EXPECT_EQ(state(bgm.getAudioId()), rt::Audio::State::Playing);
}

TEST_F(Music, StaysAsItIsWhileTheSettingIsOff)
{
    bgm.play("a.mp3");
    bgm.pause(false);
    musicOn = false;
    bgm.play("b.mp3");
    bgm.resume(false);
    bgm.resume(true);
    // While the setting is off, neither play nor resume changes anything, whichever flag resume is
    // given.
    EXPECT_EQ(bgm.getFile(), "a.mp3");
    EXPECT_EQ(state(bgm.getAudioId()), rt::Audio::State::Paused);

    musicOn = true;
    bgm.resume(false);
    EXPECT_EQ(state(bgm.getAudioId()), rt::Audio::State::Playing);
}

} // namespace
