#include "platform/desktop/TempFolder.h"
#include "platform/desktop/WholeFile.h"
#include "runtime/render/Image.h"
#include "tests/play/BattlePlayTest.h"
#include "tests/play/Process.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

bool eventually(const std::function<bool()>& condition)
{
    for (int tries = 0; tries < 2400; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// An X server on a virtual screen, which keeps its picture in a file of the folder.
struct VirtualDisplay {
    VirtualDisplay(const std::filesystem::path& folder, glm::ivec2 size)
        : server(formatText("Xvfb -screen 0 %dx%dx24 -fbdir '%s' -displayfd 1 >'%s/display'", size.x, size.y,
                            folder.string(), folder.string()))
    {
        std::string number;
        if (eventually(
                [&] { return (number = desktop::readWholeFile(folder / "display").value_or("")).ends_with('\n'); }))
            onDisplay = formatText("env DISPLAY=:%d SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ", std::stoi(number));
    }

    Process server;
    /// What runs a command there; empty when the server never came.
    std::string onDisplay;
};

/// The middle of a sprite as the pilot draws it, by which a screen is recognised in the window.
struct Landmark {
    glm::ivec2 centre; ///< In pixels from the top left.
    rt::Image picture;
};

class RealWindow : public BattlePlayTest {
protected:
    static constexpr glm::ivec2 SIZE{960, 640};

    Landmark findLandmark(const std::string& spriteId)
    {
        waitForSprite(spriteId);
        const pilot::Screen shown = screen();
        const glm::ivec2 centre(shown.findSprite(spriteId)->box.centre());
        return {{centre.x, SIZE.y - centre.y}, pilot().capture()};
    }

    /// Xvfb keeps its screen in a file that ends with the pixels, four bytes each with blue first.
    bool shows(const Landmark& landmark) const
    {
        constexpr int REACH = 16;
        constexpr int TOLERANCE = 24;
        const std::string file = desktop::readWholeFile(folder.path() / "Xvfb_screen0").value();
        const std::size_t start = file.size() - landmark.picture.pixels.size() * sizeof(rt::Color);
        for (int y = landmark.centre.y - REACH; y < landmark.centre.y + REACH; ++y) {
            for (int x = landmark.centre.x - REACH; x < landmark.centre.x + REACH; ++x) {
                const std::size_t green = start + static_cast<std::size_t>(y * SIZE.x + x) * sizeof(rt::Color) + 1;
                if (std::abs(static_cast<std::uint8_t>(file[green]) - landmark.picture.at(x, y).g) > TOLERANCE)
                    return false;
            }
        }
        return true;
    }

    desktop::TempFolder folder;
};

TEST_F(RealWindow, APointerAndTheEscapeKeyReachABattleAndPauseIt)
{
    bootAtRegion(1);
    save().setCompleteTutorial(Tutorial::FirstResult, false);
    save().saveGame();
    play("restart\nuntil st_mainmap");
    const Landmark quickStart = findLandmark("uiworld/wui_1");
    enterRegion(1);
    const Landmark hud = findLandmark("uigame/button_pause");
    play("back");
    const Landmark pause = findLandmark(Button::RESUME);
    pilot().quit();

    const VirtualDisplay display(folder.path(), SIZE);
    const std::string& onDisplay = display.onDisplay;
    ASSERT_FALSE(onDisplay.empty());
    const auto xdotool = [&](const std::string& words) {
        return std::system((onDisplay + "xdotool " + words).c_str());
    };
    const Process game(onDisplay + formatText("'%s' --size %dx%d --data-dir '%s'", GAME_PROGRAM, SIZE.x, SIZE.y,
                                              pilot().dataFolder().string()));

    ASSERT_TRUE(eventually([&] { return shows(quickStart); })) << "the world map never showed";
    ASSERT_EQ(xdotool(formatText("mousemove %d %d click 1", quickStart.centre.x, quickStart.centre.y)), 0);
    ASSERT_TRUE(eventually([&] { return shows(hud); })) << "the battle never began";
    EXPECT_FALSE(shows(pause));
    ASSERT_EQ(xdotool("key Escape"), 0);
    EXPECT_TRUE(eventually([&] { return shows(pause); }));
}

/// A player who starts the game from a menu sees no standard error, so a start that fails is told in a box as well,
/// in the player's language, which a key answers; the exit code still tells it.
TEST(RealWindowAtStart, ASaveFolderThatCannotBeMadeIsToldInABox)
{
    constexpr std::chrono::seconds PATIENCE(30);
    const desktop::TempFolder folder;
    const VirtualDisplay display(folder.path(), {960, 640});
    ASSERT_FALSE(display.onDisplay.empty());
    ASSERT_TRUE(desktop::replaceWholeFile(folder.path() / "file", ""));
    const std::string path = folder.path().string();

    struct Case {
        const char* locale;
        const char* title;
    };
    for (const auto& [locale, title] :
         {Case{"en_US.UTF-8", "Stonewheel cannot start"}, Case{"ko_KR.UTF-8", "스톤휠을 시작할 수 없습니다"}}) {
        SCOPED_TRACE(locale);
        // Should nobody answer, the box is closed in the end as a session that ends closes it.
        const std::string command = display.onDisplay + formatText("LANG=%s timeout 300 '%s' --data-dir '%s/file/save' "
                                                                   "2>'%s/err'",
                                                                   locale, GAME_PROGRAM, path, path);
        std::future<int> game = std::async(std::launch::async, [command] { return std::system(command.c_str()); });
        // A search for a Korean name finds nothing, so the box is found as the only window there, and its name read.
        EXPECT_EQ(std::system((display.onDisplay + formatText("timeout %d xdotool search --sync --onlyvisible --name . "
                                                              "getwindowname >'%s/title'",
                                                              static_cast<int>(PATIENCE.count()), path))
                                  .c_str()),
                  0);
        EXPECT_EQ(desktop::readWholeFile(folder.path() / "title"), std::string(title) + "\n");
        EXPECT_EQ(std::system((display.onDisplay + "xdotool key Return").c_str()), 0);
        ASSERT_EQ(game.wait_for(PATIENCE), std::future_status::ready) << "the box was not answered";
        const int status = game.get();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        EXPECT_THAT(desktop::readWholeFile(folder.path() / "err").value_or(""), testing::HasSubstr("Cannot use"));
    }
}

} // namespace
