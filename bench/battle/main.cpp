// Runs frames of a steady battle after it has warmed up, so that a profiler can count what one frame costs:
//
//   valgrind --tool=callgrind --toggle-collect='*runFrames*' build/release/bin/stonewheel-battle-frames 300 600 30
//
// gives the instructions of 30 frames of 300 units and 600 shots, the size of Battle/crowded.

#include "bench/battle/SteadyBattle.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

[[gnu::noinline]] void runFrames(SteadyBattle& battle, int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        battle.runFrame();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App parser("Runs frames of the steady battle of stonewheel-bench's Battle family.",
                    "stonewheel-battle-frames");
    int units = 0;
    int shots = 0;
    int frames = 0;
    parser.add_option("UNITS", units, "Units of both sides together")->required()->check(CLI::NonNegativeNumber);
    parser.add_option("SHOTS", shots, "Shots in flight")->required()->check(CLI::NonNegativeNumber);
    parser.add_option("FRAMES", frames, "Frames after the warming up")->required()->check(CLI::NonNegativeNumber);
    CLI11_PARSE(parser, argc, argv);

    SteadyBattle battle(units, shots);
    battle.warmUp();
    runFrames(battle, frames);
    std::printf("%zu objects\n", battle.objects().getObjects().size());
    return battle.stageProgress().isEndStage() ? 1 : 0;
}
