/*
 * Tests the message box by measuring its layout, by running its window on events queued
 * beforehand, and by spoiling the pack's font to see which copy gets used. The pack is a reader
 * that answers for the font alone, set on a director that the layout functions find without being
 * handed it. The fixtures start SDL's video system on a driver chosen by a hint. A box answers
 * with the index of its button, or with nothing where no font will do.
 */
#include "platform/desktop/window/MessageWindow.h"

#include "engine/core/qnScreen.h"
#include "engine/services/qnAccountIds.h"
#include "platform/desktop/TempFolder.h"
#include "platform/desktop/WholeFile.h"
#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/core/MissingAssets.h"
#include "runtime/text/Fonts.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <memory>
#include <string_view>

using namespace testing;

namespace {

/// What the pack holds in place of the game's font.
enum class PackFont { Sound, Missing, Emptied, Cut, Noise };

/// A pack of nothing but the font.
rt::Files::Reader packWith(PackFont font)
{
    return [font](const std::string& path) -> std::optional<std::string> {
        // Compares the end of the path, less the first five characters of the font's name, so the
        // folders in front do not matter.
        if (!path.ends_with(std::string_view(TEXTURE_FONT_NAME(true)).substr(5)))
            return std::nullopt;
        switch (font) {
        case PackFont::Sound:
            return desktop::readWholeFile(STONEWHEEL_SYSTEM_FONT);
        case PackFont::Emptied:
            return "";
        case PackFont::Cut:
            // Keeps the first 1,048,576 bytes. If the system's font cannot be read, value() throws
            // rather than let the case pass for a missing file.
            return desktop::readWholeFile(STONEWHEEL_SYSTEM_FONT).value().substr(0, 1 << 20);
        case PackFont::Noise:
            return std::string(1000, 'Z');
        case PackFont::Missing:
            break;
        }
        return std::nullopt;
    };
}

/// The box that tells of a damaged pack.
const qnMessageBoxRequest KOREAN_NOTICE{
    "게임 파일 손상", "게임 파일이 손상되었습니다. NanumGothicBold.otf 파일이 없거나 읽을 수 없습니다.", "확인", ""};
const qnMessageBoxRequest ENGLISH_NOTICE{
    "Damaged game files", "The game's files are damaged: NanumGothicBold.otf is missing or cannot be read.", "OK", ""};

/// A director over a pack with such a font, and the window library's video system.
class MessageWindow : public Test {
protected:
    // The override priority beats SDL_VIDEODRIVER in the environment, and the hint must come
    // before the video system starts, which is when SDL picks its driver.
    explicit MessageWindow(PackFont font = PackFont::Sound, const char* videoDriver = "offscreen")
    {
        director.files().setReader(packWith(font));
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    ~MessageWindow() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Queues a whole key stroke. The box holds its caller until it is answered, so a test calls
    // this first and the box finds the keys waiting.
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

// TEST_F builds its fixture without arguments, so another font takes a subclass.
class MessageWindowOverADamagedFont : public MessageWindow {
protected:
    MessageWindowOverADamagedFont() : MessageWindow(PackFont::Emptied) {}
};

/// Where the keyboard goes is the window system's to say, and the offscreen driver knows of none: these run on a real
/// display, such as the virtual one that the suite's own entry starts, and are skipped elsewhere.
class MessageWindowOnADisplay : public MessageWindow {
protected:
    // Elsewhere the offscreen driver lets construction go through, so that SetUp can skip the
    // test. onADisplay is static and may run before the base is built.
    MessageWindowOnADisplay() : MessageWindow(PackFont::Sound, onADisplay() ? DISPLAY_DRIVER : "offscreen") {}

    void SetUp() override
    {
        if (!onADisplay() || SDL_GetCurrentVideoDriver() != std::string_view(DISPLAY_DRIVER))
            GTEST_SKIP() << "wants SDL_VIDEODRIVER=" << DISPLAY_DRIVER << " and a display";
    }

    /// Until the window has the keyboard, or the window system has long had time to give it.
    static bool takesTheKeyboard(SDL_Window* window)
    {
        // SDL learns of a new focus as it pumps events, which the wait does. Fifty waits of up to
        // 100 ms make at most about five seconds; an event ends its wait early and is dropped.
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
        // An unset variable gives null, which must be ruled out before the comparison.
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
    // What counts is the room at the scale asked: 2340 x 1080 at 1.5 leaves 1560 x 720 and the
    // list fits, while 1280 x 720 at 1.5 leaves 853 x 480 and it must shrink.
    for (const auto& [usable, asked, shrinks] : {Case{{1280, 720}, 1, false}, Case{{800, 450}, 1, true},
                                                 Case{{2340, 1080}, 1.5f, false}, Case{{1280, 720}, 1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "at " << asked << " on " << usable.x << " x " << usable.y);
        const desktop::MessageLayout layout =
            desktop::layOutMessageBox(achievements(), TEXTURE_FONT_NAME(true), usable, asked);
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
    const desktop::MessageLayout layout = desktop::layOutMessageBox(
        {"", std::string(60, 'w') + " " + std::string(60, 'w'), "Yes", "No"}, TEXTURE_FONT_NAME(true), {1920, 1080});
    const desktop::MessageLayout oneLine =
        desktop::layOutMessageBox({"", "w", "Yes", "No"}, TEXTURE_FONT_NAME(true), {1920, 1080});
    // The one-letter box measures a single line, so passing 1.5 times its height takes at least
    // two.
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
    EXPECT_EQ(desktop::runMessageWindow(question, STONEWHEEL_SYSTEM_FONT, nullptr), 0);
    press(SDLK_ESCAPE);
    EXPECT_EQ(desktop::runMessageWindow(question, STONEWHEEL_SYSTEM_FONT, nullptr), 1);

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_EQ(desktop::runMessageWindow(achievements(), STONEWHEEL_SYSTEM_FONT, nullptr), 0);
    // Peeking without a buffer counts the matching events and leaves them queued. The box answers
    // to the quit, yet one must remain for the game's loop.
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
        // Asks whether there was an answer at all: index 0 passes too, since the optional holds a
        // value.
        ASSERT_TRUE(desktop::runMessageWindow({"Title", "Text", "Yes", "No"}, STONEWHEEL_SYSTEM_FONT, game.get()));
        EXPECT_TRUE(takesTheKeyboard(game.get())) << "after " << SDL_GetKeyName(key);
    }
}

TEST(MessageFont, WhereThePacksFontIsUnusableTheBoxIsLaidOutInTheSystemsCopyAndOnlyThePackIsBlamed)
{
    std::vector<desktop::MessageLayout> overASoundPack;
    {
        // Ends with the block, before the loop makes a director of its own; the layouts stay as
        // the measure.
        rt::Director director;
        director.files().setReader(packWith(PackFont::Sound));
        for (const qnMessageBoxRequest& box : {KOREAN_NOTICE, ENGLISH_NOTICE})
            overASoundPack.push_back(desktop::layOutMessageBox(box, TEXTURE_FONT_NAME(true), {1920, 1080}));
        // A font that drew nothing would otherwise give empty sizes to compare with.
        ASSERT_GT(overASoundPack.front().textSize.x, 0);
    }
    for (const PackFont font : {PackFont::Missing, PackFont::Emptied, PackFont::Cut, PackFont::Noise}) {
        SCOPED_TRACE(static_cast<int>(font));
        rt::Director director;
        director.files().setReader(packWith(font));
        director.fonts().setSampleLetters(FONT_SAMPLE_LETTERS);
        std::vector<std::string> blamed;
        const rt::MissingAssetWatch watch(
            [&blamed](std::string_view, std::string_view name) { blamed.emplace_back(name); });

        const std::optional<std::string> name = desktop::messageFont(STONEWHEEL_SYSTEM_FONT);
        ASSERT_TRUE(name);
        for (std::size_t index = 0; const qnMessageBoxRequest& box : {KOREAN_NOTICE, ENGLISH_NOTICE}) {
            const desktop::MessageLayout layout = desktop::layOutMessageBox(box, *name, {1920, 1080});
            EXPECT_EQ(layout.textSize, overASoundPack[index].textSize) << box.message;
            EXPECT_EQ(layout.size, overASoundPack[index++].size) << box.message;
        }
        // A font absent from the pack goes unreported. One that is there but unusable is named
        // once, though two boxes were laid out, and the system's copy is not named.
        EXPECT_THAT(blamed, font == PackFont::Missing ? std::vector<std::string>{}
                                                      : std::vector<std::string>{TEXTURE_FONT_NAME(true)});
    }
}

TEST_F(MessageWindowOverADamagedFont, IsLeftToTheWindowSystemOnlyWhenNoCopyOfTheFontOpens)
{
    const desktop::TempFolder folder;
    const std::filesystem::path noFont = folder.path() / "font.ttf";
    ASSERT_TRUE(desktop::replaceWholeFile(noFont, "no font"));
    // It opens, and draws nothing. The director has not been told the sample letters, as after a failed start.
    const std::filesystem::path cutFont = folder.path() / "cut.ttf";
    ASSERT_TRUE(desktop::replaceWholeFile(
        cutFont, desktop::readWholeFile(STONEWHEEL_SYSTEM_FONT).value().substr(0, std::size_t{1} << 20)));
    struct Case {
        std::filesystem::path systemFont;
        std::optional<int> answer;
    };
    // The pack's font is empty here, so the answer hangs on the system's file: the real one gives
    // button 0, while a missing file, seven bytes of text and the cut font give nothing.
    for (const auto& [systemFont, answer] :
         {Case{STONEWHEEL_SYSTEM_FONT, 0}, Case{folder.path() / "none.ttf", std::nullopt}, Case{noFont, std::nullopt},
          Case{cutFont, std::nullopt}}) {
        press(SDLK_RETURN);
        EXPECT_EQ(desktop::runMessageWindow(ENGLISH_NOTICE, systemFont, nullptr), answer) << systemFont;
        // Keys that no window took would answer the next case's box.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

} // namespace
