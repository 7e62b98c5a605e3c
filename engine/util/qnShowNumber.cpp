/*
 * Paces rolling counters with one shared time accumulator and picks each step by the remaining
 * gap.
 */
#include "engine/util/qnShowNumber.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr float TICK_SECONDS = 0.05f;

/// A counter takes the first of these that is smaller than its gap.
constexpr std::array STEPS{100000, 10000, 5000, 1000, 100, 50, 10, 5};

float g_tickTime = 0;

} // namespace

void updateShowNumber(int& shown, int target)
{
    // The difference of two ints may not fit into an int.
    const std::int64_t gap = std::abs(std::int64_t{target} - shown);
    if (gap == 0)
        return;
    const auto found = std::ranges::find_if(STEPS, [gap](int step) { return step < gap; });
    // Steps stay below the gap, so the target is never overshot: 7 closes by 5, 1 and 1.
    const int step = found != STEPS.end() ? *found : 1;
    shown += target > shown ? step : -step;
}

bool isUpdateShowNumber(float dt)
{
    g_tickTime += dt;
    if (g_tickTime < TICK_SECONDS)
        return false;
    // The remainder carries over to the next tick.
    g_tickTime -= TICK_SECONDS;
    return true;
}

void resetShowNumberTick()
{
    g_tickTime = 0;
}
