#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

constexpr int SAMPLE_RATE = 44100;

/// Sound as floats from -1 to 1. Stereo samples alternate left and right.
class Samples {
public:
    Samples() = default;

    /// From and to the raw floats that the tools exchange.
    static Samples fromRaw(std::string_view bytes);
    std::string toRaw() const;

    std::string toPcm16() const;

    /// A whole mono WAV file.
    std::string toWav() const;

    std::size_t size() const { return m_values.size(); }
    double peak() const;

    /// The root mean square of the loudest stretch of so many samples.
    double loudness(std::size_t window) const;

    void amplify(double factor);
    void mixIn(const Samples& other, std::size_t offset);
    Samples toMono() const;

    /// Cuts to a length, adding what lay beyond it to the start, as it would sound in a loop.
    void foldInto(std::size_t length);

    /// Dies away between two samples, and ends at the second.
    void fadeOut(std::size_t start, std::size_t end);

    /// Cuts off the end that cannot be heard, and fades the last moment so that it does not click.
    void trimEnd();

private:
    std::vector<float> m_values;
};

double fromDecibels(double decibels);

} // namespace baker
