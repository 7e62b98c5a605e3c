#include "platform/desktop/window/MessageWindow.h"

#include "engine/core/qnScreen.h"
#include "engine/services/qnAccountIds.h"
#include "platform/desktop/WholeFile.h"
#include "runtime/Director.h"
#include "runtime/core/Files.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <memory>
#include <string_view>

using namespace testing;

namespace {

/// A director that has the game's font, or none, and the window library's video system.
class MessageWindow : public Test {
protected:
    explicit MessageWindow(bool withFont = true, const char* videoDriver = "offscreen")
    {
        director.files().setReader([withFont](const std::string& path) -> std::optional<std::string> {
            if (withFont && path.ends_with(std::string_view(TEXTURE_FONT_NAME(true)).substr(5)))
                return desktop::readWholeFile(GAME_FONT_FILE);
            return std::nullopt;
        });
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    ~MessageWindow() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    static void press(SDL_Keycode key)
    {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{.key = {.type = type, .keysym = {.sym = key}}};
            SDL_PushEvent(&event);
        }
    }

    static qnMessageBoxRequest achievements()
    {
        std::string rows;
        for (const qnAccountEntry& entry : ACHIEVEMENTS)
            rows += std::string(entry.koreanTitle) + ": 100%\n";
        return {"업적", rows, "확인", ""};
    }

    rt::Director director;
};

class MessageWindowWithoutFont : public MessageWindow {
protected:
    MessageWindowWithoutFont() : MessageWindow(false) {}
};

/// Where the keyboard goes is the window system's to say, and the offscreen driver knows of none: these run on a real
/// display, such as the virtual one that the suite's own entry starts, and are skipped elsewhere.
class MessageWindowOnADisplay : public MessageWindow {
protected:
    MessageWindowOnADisplay() : MessageWindow(true, onADisplay() ? DISPLAY_DRIVER : "offscreen") {}

    void SetUp() override
    {
        if (!onADisplay() || SDL_GetCurrentVideoDriver() != std::string_view(DISPLAY_DRIVER))
            GTEST_SKIP() << "wants SDL_VIDEODRIVER=" << DISPLAY_DRIVER << " and a display";
    }

    /// Until the window has the keyboard, or the window system has long had time to give it.
    static bool takesTheKeyboard(SDL_Window* window)
    {
        for (int tries = 0; SDL_GetKeyboardFocus() != window && tries < PATIENCE; ++tries) {
            SDL_Event event;
            SDL_WaitEventTimeout(&event, WAIT_MILLISECONDS);
        }
        return SDL_GetKeyboardFocus() == window;
    }

    static constexpr const char* DISPLAY_DRIVER = "x11";
    static constexpr int PATIENCE = 50;
    static constexpr int WAIT_MILLISECONDS = 100;

private:
    static bool onADisplay()
    {
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        return asked && asked == std::string_view(DISPLAY_DRIVER);
    }
};

TEST_F(MessageWindow, ALongListFitsTheDisplayBelowItsTitleAndAboveItsButton)
{
    struct Case {
        rt::Vec2 usable;
        float asked;
        bool shrinks;
    };
    for (const auto& [usable, asked, shrinks] : {Case{{1280, 720}, 1, false}, Case{{800, 450}, 1, true},
                                                 Case{{2340, 1080}, 1.5f, false}, Case{{1280, 720}, 1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "at " << asked << " on " << usable.x << " x " << usable.y);
        const desktop::MessageLayout layout = desktop::layOutMessageBox(achievements(), usable, asked);
        EXPECT_EQ(layout.scale < asked, shrinks);
        EXPECT_LE(layout.size.x, usable.x);
        EXPECT_LE(layout.size.y, usable.y);
        EXPECT_GT(layout.textCorner.y, layout.titleCorner.y);
        ASSERT_EQ(layout.buttons.size(), 1U);
        const rt::Rect& button = layout.buttons.front();
        EXPECT_GE(button.origin.y, layout.textCorner.y + layout.textSize.y);
        EXPECT_LE(button.max().y, layout.size.y);
        EXPECT_EQ(layout.buttonAt(button.centre()), 0);
        EXPECT_EQ(layout.buttonAt(layout.textCorner + layout.textSize * 0.5f), std::nullopt);
    }
}

TEST_F(MessageWindow, ALongLineWrapsAndTwoButtonsStandSideBySide)
{
    const desktop::MessageLayout layout =
        desktop::layOutMessageBox({"", std::string(60, 'w') + " " + std::string(60, 'w'), "Yes", "No"}, {1920, 1080});
    const desktop::MessageLayout oneLine = desktop::layOutMessageBox({"", "w", "Yes", "No"}, {1920, 1080});
    EXPECT_GT(layout.textSize.y, oneLine.textSize.y * 1.5f);
    EXPECT_LT(layout.textSize.x, 1920 / 2);
    ASSERT_EQ(layout.buttons.size(), 2U);
    EXPECT_EQ(layout.buttons[0].origin.y, layout.buttons[1].origin.y);
    EXPECT_LT(layout.buttons[0].max().x, layout.buttons[1].origin.x);
}

TEST_F(MessageWindow, ReturnChoosesTheFirstButtonAndEscapeOrQuittingTheLast)
{
    const qnMessageBoxRequest question{"Title", "Text", "Yes", "No"};
    press(SDLK_RETURN);
    EXPECT_EQ(desktop::runMessageWindow(question, nullptr), 0);
    press(SDLK_ESCAPE);
    EXPECT_EQ(desktop::runMessageWindow(question, nullptr), 1);

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_EQ(desktop::runMessageWindow(achievements(), nullptr), 0);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1) << "the game still quits";
}

TEST_F(MessageWindowOnADisplay, TheGamesWindowHasTheKeysAgainOnceTheBoxHasGone)
{
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> game(SDL_CreateWindow("game", 0, 0, 320, 240, 0),
                                                                  SDL_DestroyWindow);
    ASSERT_TRUE(game);
    ASSERT_TRUE(takesTheKeyboard(game.get()));
    for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE}) {
        press(key);
        ASSERT_TRUE(desktop::runMessageWindow({"Title", "Text", "Yes", "No"}, game.get()));
        EXPECT_TRUE(takesTheKeyboard(game.get())) << "after " << SDL_GetKeyName(key);
    }
}

TEST_F(MessageWindowWithoutFont, IsLeftToTheWindowSystem)
{
    EXPECT_EQ(desktop::runMessageWindow({"Title", "Text", "OK", ""}, nullptr), std::nullopt);
}

} // namespace
