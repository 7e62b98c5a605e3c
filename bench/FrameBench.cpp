// One whole frame of the real game: updated, and drawn to the end of rasterising.

#include "bench/Context.h"
#include "bench/game/LateGame.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/ids/UpgradeTypes.h"

#include <GLES2/gl2.h>

#include <chrono>

namespace {

/// A fixed number, so that every run shows the same frames.
constexpr int FRAMES = 1800;
// Run before the timing, so that the costs of first use stay out of the figures.
constexpr int WARM_UP_FRAMES = 60;
constexpr int ENEMIES = 20;

// Runs and times the frames of both benchmarks; the caller supplies only the update. The worst
// frame is reported too, because an average hides it: 1799 frames of 5 ms and one of 50 ms still
// average 5.025 ms.
void measureFrames(benchmark::State& state, const std::function<void()>& update)
{
    const auto frame = [&] {
        update();
        const int drawCalls = LateGame::draw();
        // Drawing calls may return before their work is done. Waiting here brings the rasterising
        // into the measured time.
        glFinish();
        return drawCalls;
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();

    int mostDrawCalls = 0;
    std::chrono::duration<double, std::milli> worst{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        mostDrawCalls = std::max(mostDrawCalls, frame());
        worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
    }
    state.counters["mostDrawCalls"] = mostDrawCalls;
    state.counters["worst_ms"] = worst.count();
}

/// The last boss, kept alive and in a crowd, under the widest of the magics.
void drawBattle(benchmark::State& state)
{
    const auto context = makeContext(state, LateGame::WINDOW);
    if (!context)
        return;
    LateGame game;
    game.enterRegion(LateGame::LAST_REGION, Magic::Ultimate);
    qnStageProgress& stage = *qnBattle::getCurrentStageProgress();
    qnAppObjectManager& objects = *qnBattle::getAppObjectManager();
    // Fights on until the boss has come, or the battle is over without one.
    while (!stage.isEndStage() && std::ranges::none_of(objects.getUnits(), &qnDefaultObject::isBoss))
        game.fight();

    measureFrames(state, [&] {
        // Healed before each fight, so that damage to the boss does not add up over the frames.
        for (qnDefaultObject* unit : objects.getUnits())
            if (unit->isBoss())
                unit->setHealth(unit->getMaxHealth());
        // Below 20 enemies one more wave is called, so the crowd varies a little in size.
        if (objects.getFactionObjectSize(Faction::Enemy, true) < ENEMIES)
            stage.spawnBossHideWave(1);
        game.fight();
    });
    state.counters["objects"] = static_cast<double>(objects.getObjects().size());
    if (stage.isEndStage())
        state.SkipWithError("the battle ended");
}

void drawHome(benchmark::State& state)
{
    const auto context = makeContext(state, LateGame::WINDOW);
    if (!context)
        return;
    LateGame game;
    measureFrames(state, [&] { game.step(); });
}

} // namespace

// Real time is used because the driver may rasterise on other threads, whose work the processor
// time of this one leaves out.
BENCHMARK(drawBattle)->Name("Frame/battle")->Iterations(FRAMES)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawHome)->Name("Frame/home")->Iterations(FRAMES)->UseRealTime()->Unit(benchmark::kMillisecond);
