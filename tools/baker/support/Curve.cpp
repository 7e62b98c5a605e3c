/*
 * Joins timed keys with cubic Hermite pieces, and adds seeded noise and a degree conversion. A
 * lookup finds the key before the time, then blends to the next one with tangents made from the
 * neighbouring slopes. Key times must rise strictly, since slopes divide by their difference.
 */
#include "tools/baker/support/Curve.h"

#include "tools/baker/support/Fault.h"

#include <algorithm>
#include <numbers>

namespace baker {

Curve Curve::through(std::span<const double> values)
{
    if (values.empty())
        throw Fault("a track has no values");
    std::vector<Key> keys;
    // At least 1, so that a single value does not divide by zero. Three values get the times 0,
    // 0.5 and 1.
    const double last = std::max(1.0, static_cast<double>(values.size() - 1));
    for (const double value : values)
        keys.push_back({static_cast<double>(keys.size()) / last, value});
    return {std::move(keys), false};
}

std::size_t Curve::keyBefore(double time) const
{
    constexpr double ROUNDING = 1e-6;
    std::size_t key = 0;
    while (key + 1 < m_keys.size() && m_keys[key + 1].time <= time + ROUNDING)
        ++key;
    return key;
}

double Curve::slopeAfter(std::size_t key) const
{
    return (m_keys[key + 1].value - m_keys[key].value) / (m_keys[key + 1].time - m_keys[key].time);
}

double Curve::tangent(std::size_t key) const
{
    const std::size_t last = m_keys.size() - 1;
    // In such a loop the first and last keys are one point, so each borrows the slope from the
    // other end. Otherwise an end key uses its only slope twice.
    const bool wraps = m_loops && m_keys.front().value == m_keys.back().value;
    const double before = slopeAfter(key > 0 ? key - 1 : (wraps ? last - 1 : 0));
    const double after = slopeAfter(key < last ? key : (wraps ? 0 : last - 1));
    // The harmonic mean is what keeps the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double Curve::at(double time) const
{
    const std::size_t key = keyBefore(time);
    const Key& from = m_keys[key];
    if (key + 1 == m_keys.size() || time <= from.time)
        return from.value;
    const Key& to = m_keys[key + 1];
    const double span = to.time - from.time;
    const double s = (time - from.time) / span;
    return from.value + (to.value - from.value) * s * s * (3 - 2 * s) +
           span * s * (1 - s) * ((1 - s) * tangent(key) - s * tangent(key + 1));
}

double noise(std::uint64_t seed)
{
    // The SplitMix64 mixer.
    seed = (seed + 1) * 0x9e3779b97f4a7c15;
    seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9;
    seed = (seed ^ (seed >> 27)) * 0x94d049bb133111eb;
    // The shift leaves 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>((seed ^ (seed >> 31)) >> 11) * 0x1p-53;
}

double toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace baker
