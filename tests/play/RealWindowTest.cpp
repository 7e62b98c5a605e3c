#include "platform/desktop/TempFolder.h"
#include "platform/desktop/WholeFile.h"
#include "runtime/render/Image.h"
#include "tests/play/BattlePlayTest.h"
#include "tests/play/Process.h"

#include <chrono>
#include <thread>

namespace {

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

    static bool eventually(const std::function<bool()>& condition)
    {
        for (int tries = 0; tries < 2400; ++tries) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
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

    const std::string path = folder.path().string();
    const Process server(
        formatText("Xvfb -screen 0 %dx%dx24 -fbdir '%s' -displayfd 1 >'%s/display'", SIZE.x, SIZE.y, path, path));
    std::string display;
    ASSERT_TRUE(
        eventually([&] { return (display = desktop::readWholeFile(path + "/display").value_or("")).ends_with('\n'); }));
    const std::string onDisplay =
        formatText("env DISPLAY=:%d SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ", std::stoi(display));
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

} // namespace
