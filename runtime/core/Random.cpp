/*
 * Draws from a replaceable source or a shared generator.
 */
#include "runtime/core/Random.h"

#include <random>

namespace rt {
namespace {

std::mt19937 g_generator;
std::optional<std::uint32_t> g_pinnedSeed;
std::function<int()> g_source;

} // namespace

int Random::next()
{
    // Dropping one of 32 bits leaves 0 to 2147483647, which fits an int.
    return g_source ? g_source() : static_cast<int>(g_generator() >> 1);
}

void Random::seed(std::uint32_t value)
{
    g_generator.seed(g_pinnedSeed.value_or(value));
}

void Random::pinSeed(std::optional<std::uint32_t> value)
{
    // An empty value lifts the pin but leaves the generator where it is.
    g_pinnedSeed = value;
    if (value)
        seed(*value);
}

void Random::setSource(std::function<int()> source)
{
    g_source = std::move(source);
}

} // namespace rt
