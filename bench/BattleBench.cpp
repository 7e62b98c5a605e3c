// One simulated frame of a battle, not drawn, with the number of fighting units and of shots in flight held steady.

#include "bench/Allocations.h"
#include "bench/battle/SteadyBattle.h"

#include <benchmark/benchmark.h>

namespace {

void simulateBattle(benchmark::State& state, int units, int shots)
{
    SteadyBattle battle(units, shots);
    battle.warmUp();

    const std::int64_t allocationsBefore = allocationCount();
    for (auto _ : state)
        battle.runFrame();

    using benchmark::Counter;
    state.counters["times_real_time"] = Counter(battle.FRAME_SECONDS, Counter::kIsIterationInvariantRate);
    state.counters["allocations"] = Counter(allocationCount() - allocationsBefore, Counter::kAvgIterations);
    state.counters["objects"] = battle.objects().getObjects().size();
    if (battle.stageProgress().isEndStage())
        state.SkipWithError("the battle ended");
}

void simulateBattleOfSize(benchmark::State& state)
{
    simulateBattle(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

BENCHMARK_CAPTURE(simulateBattle, ordinary, 40, 100)->Name("Battle/ordinary")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(simulateBattle, crowded, 300, 600)->Name("Battle/crowded")->Unit(benchmark::kMicrosecond);
// Each size but the third doubles both numbers of the one before, which may cost little more than twice as much.
BENCHMARK(simulateBattleOfSize)
    ->Name("Battle/scale")
    ->ArgNames({"units", "shots"})
    ->Args({20, 50})
    ->Args({40, 100})
    ->Args({75, 150})
    ->Args({150, 300})
    ->Args({300, 600})
    ->Args({600, 1200})
    ->Unit(benchmark::kMicrosecond);

} // namespace
