#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace baker {

/// Values at rising times, joined smoothly and without overshoot.
class Curve {
public:
    struct Key {
        double time;
        double value;
    };

    /// A looping curve that ends as it began keeps its speed across the wrap.
    Curve(std::vector<Key> keys, bool loops) : m_keys(std::move(keys)), m_loops(loops) {}

    /// The values spread evenly from time 0 to 1.
    static Curve through(std::span<const double> values);

    double at(double time) const;

private:
    std::size_t keyBefore(double time) const;
    double slopeAfter(std::size_t key) const;
    double tangent(std::size_t key) const;

    std::vector<Key> m_keys;
    bool m_loops;
};

/// A number from 0 up to 1 that looks random and depends on the seed alone.
double noise(std::uint64_t seed);

double toRadians(double degrees);

} // namespace baker
