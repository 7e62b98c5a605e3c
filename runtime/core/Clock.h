#pragma once

#include <cstdint>

namespace rt {

inline constexpr int MILLISECONDS_PER_SECOND = 1000;

/// The one source of wall-clock time: the system's, or a virtual one that moves only when it is told to.
class Clock {
public:
    /// Since the start of 1970, UTC.
    static std::int64_t nowMilliseconds();
    static std::int64_t nowSeconds() { return nowMilliseconds() / MILLISECONDS_PER_SECOND; }

    static void useSystem();
    static void useVirtual(std::int64_t startSeconds);
    /// Moves a virtual clock, either way; the system's is left alone. The director calls it with every frame's time.
    static void advance(double seconds);
};

} // namespace rt
