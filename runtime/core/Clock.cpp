/*
 * Answers from the virtual clock while g_virtualStartSeconds holds a value, and from the system's
 * otherwise.
 */
#include "runtime/core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace rt {
namespace {

std::optional<std::int64_t> g_virtualStartSeconds;
// Kept as a fraction and rounded only when read: 60 frames of 1/60 s make 1000 ms, where rounding
// each to 17 would make 1020.
double g_virtualElapsedSeconds = 0;

} // namespace

std::int64_t Clock::nowMilliseconds()
{
    using namespace std::chrono;
    if (g_virtualStartSeconds)
        return *g_virtualStartSeconds * MILLISECONDS_PER_SECOND +
               std::llround(g_virtualElapsedSeconds * MILLISECONDS_PER_SECOND);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::useSystem()
{
    g_virtualStartSeconds.reset();
}

void Clock::useVirtual(std::int64_t startSeconds)
{
    g_virtualStartSeconds = startSeconds;
    // Drops what advance() added while the system's clock was in use.
    g_virtualElapsedSeconds = 0;
}

void Clock::advance(double seconds)
{
    g_virtualElapsedSeconds += seconds;
}

} // namespace rt
