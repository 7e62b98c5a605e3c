#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace rt {

/// The one source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    static constexpr int MAX = 2147483647;

    /// Uniform from 0 to MAX, both included.
    static int next();

    static void seed(std::uint32_t value);
    /// Seeds now, and puts this value in the place of every later seed, so that a run can be repeated.
    static void pinSeed(std::optional<std::uint32_t> value);
    /// Takes the draws from a function; an empty one restores the generator.
    static void setSource(std::function<int()> source);
};

} // namespace rt
