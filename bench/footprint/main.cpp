// What only a process of its own can show, in a real window: its memory and the length of its boot.

#include "app/qnApplication.h"
#include "bench/game/LateGame.h"
#include "engine/core/qnStateManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/data/ids/States.h"
#include "game/data/ids/UpgradeTypes.h"
#include "platform/desktop/window/MainLoop.h"
#include "platform/desktop/window/Window.h"
#include "runtime/core/Post.h"
#include "runtime/scene/Layer.h"
#include "tools/pilot/Memory.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

constexpr int FEW_BATTLES = 5;
constexpr int MANY_BATTLES = 50;
// At most 5400 updates for one battle; one still running then is ended by playBattle.
constexpr int MAX_BATTLE_FRAMES = 90 * 60;
// The frames in between are updated but not drawn.
constexpr int DRAW_EVERY = 15;
/// Counted down from the last region, so that every fifth battle has a boss.
constexpr int REGION_STRIDE = 2;

void printMemory(const char* moment)
{
    std::printf("%s: %.1f MB resident, %.1f MB at the peak\n", moment, pilot::residentMegabytes(),
                pilot::peakResidentMegabytes());
}

/// Unlike the wall clock, it leaves out what else the machine is doing.
double threadMilliseconds()
{
    // Seconds and nanoseconds are added before the conversion: 1 s and 500,000,000 ns give 1500
    // ms.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    const auto spent = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::milli>(spent).count();
}

desktop::Window openWindow()
{
    // The temporary application only lends its attributes. It has not been launched, so its
    // destructor does not touch the director.
    return {LateGame::WINDOW, false, qnApplication().contextAttributes()};
}

void measureEmptyWindow()
{
    // Declared before the director, and so destroyed after it and its scene.
    desktop::Window window = openWindow();
    rt::Director director({LateGame::WINDOW});
    // The driver starts its shader compiler with the first thing drawn.
    auto* scene = rt::make<rt::Scene>();
    scene->addChild(rt::make<rt::ColorLayer>(rt::WHITE));
    director.replaceScene(scene);
    director.stepAndDraw(0, {{}, LateGame::WINDOW});
    window.present();
    printMemory("An empty window");
}

/// The game as it is, but that it ends once the scene after its title is made.
class BootOnly : public qnApplication {
public:
    bool launch() override
    {
        watch();
        return qnApplication::launch();
    }

private:
    // Looks at the state whenever posted work runs, and posts itself again while the game is still
    // loading. The first other state ends the run. The callback holds a bare this, so the
    // application must outlive it.
    void watch()
    {
        rt::post([this] {
            if (qnStateManager::getInstance()->getCurrentState() == StateName::LOADING)
                return watch();
            // The time since this object was made, plus the processor time spent before that: 1.40
            // s and 0.10 s give a boot of 1.50 s.
            const std::chrono::duration<double> boot = std::chrono::steady_clock::now() - m_start + m_beforeMain;
            std::printf("The boot: %.2f s\n", boot.count());
            printMemory("After the boot");
            rt::director().end();
        });
    }

    // Taken as the object is made, which is before runInWindow is entered, so the opening of the
    // window counts as part of the boot.
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::chrono::duration<double, std::milli> m_beforeMain{threadMilliseconds()}; ///< Spent on loading libraries.
};

void measureBoot()
{
    // A temporary data folder keeps the player's own saves out of the measurement. It has to
    // outlive the run below.
    const desktop::TempFolder saves;
    desktop::runInWindow(std::make_unique<BootOnly>(), {.host = {.dataFolder = saves.path()}});
}

void playBattle(LateGame& game, desktop::Window& window, int number)
{
    // The first battle is in the last region and each one after it two lower, so battle 49 lies 98
    // regions below. The magic steps down from Ultimate and starts over after Magic::Count
    // battles.
    const int region = LateGame::LAST_REGION - number * REGION_STRIDE;
    game.enterRegion(region, Magic::Ultimate - number % Magic::Count);
    int mostDrawCalls = 0;
    double worstUpdate = 0;
    for (int frame = 0; frame < MAX_BATTLE_FRAMES && !qnBattle::getCurrentStageProgress()->isEndStage(); ++frame) {
        // Only the update is timed; drawing and presenting come after the clock has been read
        // again.
        const double start = threadMilliseconds();
        game.fight();
        worstUpdate = std::max(worstUpdate, threadMilliseconds() - start);
        if (frame % DRAW_EVERY == 0) {
            mostDrawCalls = std::max(mostDrawCalls, LateGame::draw());
            window.present();
        }
    }
    // Even battles are won and odd ones lost, unless the battle has already ended by itself.
    game.endBattle(number % 2 == 0);
    std::printf("  region %3d: %3d draw calls at most, worst update %5.1f ms, %.0f MB resident\n", region,
                mostDrawCalls, worstUpdate, pilot::residentMegabytes());
    std::fflush(stdout);
}

void measureBattles()
{
    desktop::Window window = openWindow();
    LateGame game(true);
    // Counted from one, so that memory is printed after 5, 10 and so on up to 50 battles, while
    // playBattle gets a number from zero.
    for (int played = 1; played <= MANY_BATTLES; ++played) {
        playBattle(game, window, played - 1);
        // Memory is read on the same screen each time, after a frame has been drawn, so that the
        // figures can be compared.
        game.goHome();
        LateGame::draw();
        window.present();
        if (played % FEW_BATTLES == 0)
            printMemory(("At home after " + std::to_string(played) + " battles").c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // One measure for each process, since an earlier one would leave its mark on the peak memory
    // and on the boot.
    const std::map<std::string_view, void (*)()> measures{
        {"empty", measureEmptyWindow}, {"boot", measureBoot}, {"battles", measureBattles}};
    try {
        if (argc != 2 || !measures.contains(argv[1]))
            throw std::invalid_argument("expected one of: empty, boot, battles");
        measures.at(argv[1])();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "stonewheel-footprint: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
