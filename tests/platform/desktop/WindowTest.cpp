/*
 * Follows SDL events from the window to the scene, first through the input translator alone and
 * then through the real window and main loop. Hand-made events are turned from window units into
 * points of the letterboxed picture, with y growing upwards, and a recording scene or application
 * writes down what arrives as text to compare. The size tests between them check how a window is
 * fitted to its display. The loop tests run on the offscreen driver and end by a quit event that
 * the scripted application posts itself.
 */
#include "platform/desktop/window/Window.h"

#include "engine/ui/qnWindowMap.h"
#include "platform/desktop/TempFolder.h"
#include "platform/desktop/window/InputTranslator.h"
#include "platform/desktop/window/MainLoop.h"
#include "runtime/Director.h"
#include "runtime/core/Post.h"
#include "runtime/render/ContextAttributes.h"
#include "runtime/scene/Layer.h"
#include "runtime/widgets/Menu.h"
#include "tests/support/engine/InputRecorder.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace testing;

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event mouseMove(int x, int y)
{
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event wheel(int notches)
{
    return {.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}};
}

// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's window
// units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event keyUp(SDL_Keycode key)
{
    return {.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}};
}

/// To the game's window unless another is named.
SDL_Event windowEvent(Uint8 kind, Uint32 windowId = 0)
{
    return {.window = {.type = SDL_WINDOWEVENT, .windowID = windowId, .event = kind}};
}

/// A picture of 400 x 200 points, in a window of 1000 x 400 units of two pixels each: a bar of 100 on either side.
class WindowInput : public Test {
protected:
    WindowInput() { director.replaceScene(test::makeRecordingScene(events)); }

    void send(std::initializer_list<SDL_Event> sequence)
    {
        for (const SDL_Event& event : sequence)
            translator.translate(event, letterbox, {1000, 400});
        director.step(0);
    }

    // The order matters: the director is built from the letterbox and the translator from the
    // director, and the events outlive the scene that writes to them.
    std::vector<std::string> events;
    const desktop::Letterbox letterbox{.points = {400, 200}, .pixels = {2000, 800}};
    rt::Director director{{.windowSize = letterbox.points}};
    desktop::InputTranslator translator{director.input()};
};

TEST_F(WindowInput, TheMouseIsAFingerOnTheLetterboxedPicture)
{
    EXPECT_EQ(letterbox.viewport(), (rt::Rect{{200, 0}, {1600, 800}}));
    // None of this is a touch: moving with no button down, a press in the left bar (x 50 is pixel
    // 100, and the picture begins at 200) with its release, the right button, and a key other than
    // Escape.
    send({mouseMove(500, 200), mouseButton(SDL_MOUSEBUTTONDOWN, 50, 200), mouseButton(SDL_MOUSEBUTTONUP, 500, 200),
          mouseButton(SDL_MOUSEBUTTONDOWN, 500, 200, SDL_BUTTON_RIGHT), keyUp(SDLK_a)});
    EXPECT_THAT(events, IsEmpty());

    // Four pixels make a point: x 300 is pixel 600, 400 into the picture, so 100, and y 100 is 50
    // from the top, so 150 from the bottom. The release at x 990 would be 445 and is held to the
    // edge at 400.
    send({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 100), mouseMove(500, 200), mouseButton(SDL_MOUSEBUTTONUP, 990, 400),
          keyUp(SDLK_ESCAPE)});
    EXPECT_THAT(events, ElementsAre("began 100,150", "moved 200,100", "ended 400,0", "back"));
}

TEST_F(WindowInput, RealFingersAreToldApart)
{
    // The two ids differ only above their low 32 bits, which are zero in both, so ids cut to 32
    // bits would make one finger of the two.
    send({finger(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 1LL << 41, 0.3f, 0.25f),
          finger(SDL_FINGERUP, 1LL << 40, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 1LL << 41, 0.7f, 0.25f)});
    translator.cancelAll();
    send({finger(SDL_FINGERUP, 1LL << 41, 0.7f, 0.25f)});
    EXPECT_THAT(events,
                ElementsAre("began 200,100", "began 100,150", "ended 200,100", "moved 300,150", "cancelled 300,150"));
}

TEST_F(WindowInput, EveryWheelNotchIsAPinchThatPressesNothing)
{
    send({mouseMove(500, 200), wheel(2), wheel(-1)});
    // Three notches make three events each, so index 3 begins the second. Its two fingers stand 8
    // points apart about the pointer at 200 and move to 10.4, a factor of 1.3; the notch the other
    // way closes them to 8 / 1.3 = 6.154.
    ASSERT_EQ(events.size(), 9U);
    EXPECT_EQ(events[3], "began 196,100 204,100");
    EXPECT_EQ(events[4], "moved 194.8,100 205.2,100");
    EXPECT_EQ(events[7], "moved 196.923,100 203.077,100");

    int presses = 0;
    auto* menu = rt::make<rt::Menu>();
    menu->addChild(rt::make<rt::MenuItem>(rt::make<rt::Layer>(), nullptr, nullptr, [&](rt::MenuItem*) { ++presses; }));
    director.runningScene()->addChild(menu);
    send({wheel(1)});
    EXPECT_EQ(presses, 0);
    // A click at the same place does press, which shows that the pinch had a button under it.
    send({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 200), mouseButton(SDL_MOUSEBUTTONUP, 500, 200)});
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowInput, AWheelNotchVisiblyZoomsAMapAboutThePointer)
{
    auto* content = rt::make<rt::Node>();
    content->setContentSize({4000, 4000});
    const rt::Ref<qnWindowMap> map = rt::make<qnWindowMap>();
    map->initMap(content, 0);
    map->setReceiveEvent();
    map->centerMap({2000, 2000});
    director.replaceScene(rt::make<rt::Scene>());
    send({mouseMove(300, 100)});
    director.runningScene()->addChild(map);
    const float scale = map->getScale();
    const rt::Vec2 underPointer = map->getMapPosByScreenPos({100, 150});

    send({wheel(-1)});
    EXPECT_NEAR(map->getScale() / scale, 0.85f, 0.02f);
    send({wheel(-2), wheel(1)});
    // Two notches out in all, measured against the first scale: 0.85 x 0.85 is about 0.72.
    EXPECT_NEAR(map->getScale() / scale, 0.71f, 0.02f);
    EXPECT_LT(glm::distance(map->getScreenPosByMapPos(underPointer), {100, 150}), 1);
}

TEST(WindowSize, AWindowShrinksInShapeUntilItAndItsFrameFitTheDisplay)
{
    struct Case {
        rt::Vec2 wanted;
        rt::Vec2 usable;
        rt::Vec2 frame;
        rt::Vec2 opened;
    };
    // With the frame of 4 x 30, 1280 x 720 leaves 1276 x 690. The height is the tighter, so the
    // width becomes 1280 x 690 / 720 = 1226.7, cut to 1226. A window that fits is not enlarged,
    // and one with no room still gets 1 x 1.
    const Case cases[] = {
        {{1920, 1080}, {1280, 720}, {}, {1280, 720}},     {{1920, 1080}, {1280, 690}, {}, {1226, 690}},
        {{1280, 720}, {1280, 720}, {4, 30}, {1226, 690}}, {{2340, 1080}, {1280, 1024}, {}, {1280, 590}},
        {{960, 640}, {1920, 1080}, {4, 30}, {960, 640}},  {{960, 640}, {1, 1}, {4, 30}, {1, 1}},
    };
    for (const Case& size : cases) {
        EXPECT_EQ(desktop::fitWindowSize(size.wanted, size.usable, size.frame), size.opened)
            << size.wanted.x << "x" << size.wanted.y << " on " << size.usable.x << "x" << size.usable.y;
    }
}

TEST(WindowSize, TheWindowOpensNoLargerThanTheDisplay)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const desktop::Window window({8000, 4000}, false, rt::ContextAttributes());
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_LE(window.size().x, static_cast<float>(usable.w));
    EXPECT_LE(window.size().y, static_cast<float>(usable.h));
    EXPECT_NEAR(window.size().x / window.size().y, 2, 0.01);
}

/// Has the window's own queue deliver some events after the first frame, and the order to quit after the second.
class ScriptedApplication : public test::RecordingApplication {
public:
    ScriptedApplication(std::vector<std::string>& events, std::vector<SDL_Event> script)
        : RecordingApplication(events), m_script(std::move(script))
    {}

    bool launch() override
    {
        rt::post([this] {
            for (SDL_Event& event : m_script) {
                // As the window system sends them: to the game's window, whose context is current.
                if (event.type == SDL_WINDOWEVENT && event.window.windowID == 0)
                    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
                SDL_PushEvent(&event);
            }
            // Posted from inside the first post, so that the quit comes a turn later than the
            // script.
            rt::post([] {
                SDL_Event quit{.type = SDL_QUIT};
                SDL_PushEvent(&quit);
            });
        });
        return RecordingApplication::launch();
    }

private:
    std::vector<SDL_Event> m_script;
};

/// What reaches the application in a real window and loop.
std::vector<std::string> runScript(const std::vector<SDL_Event>& script)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const desktop::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "res");

    std::vector<std::string> events;
    desktop::runInWindow(std::make_unique<ScriptedApplication>(events, script),
                         {.host = {.assetFolder = folder.path(), .dataFolder = folder.path()}, .size = {320, 240}});
    return events;
}

TEST(MainLoop, MinimisingSendsTheGameToTheBackgroundAndClosingEndsIt)
{
    // The first restore finds the game in front already, and the hiding finds it in the background
    // already, so neither is told.
    EXPECT_THAT(runScript({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                           windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre("background", "foreground"));
}

TEST(MainLoop, AnotherWindowHidingLeavesTheGameInFront)
{
    constexpr Uint32 MESSAGE_BOX = 1000;
    EXPECT_THAT(
        runScript({windowEvent(SDL_WINDOWEVENT_HIDDEN, MESSAGE_BOX), mouseButton(SDL_MOUSEBUTTONDOWN, 160, 120)}),
        ElementsAre("began 160,120"));
}

TEST(MainLoop, LosingTheFocusLetsGoOfTheMouse)
{
    EXPECT_THAT(runScript({mouseButton(SDL_MOUSEBUTTONDOWN, 160, 120), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
                ElementsAre("began 160,120", "cancelled 160,120"));
}

} // namespace
