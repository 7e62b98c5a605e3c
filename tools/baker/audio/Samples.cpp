/*
 * Holds sound as a plain list of floats and does the arithmetic on it: levels, mixing, fades, and
 * conversion to raw, PCM and WAV bytes. The list does not know its number of channels, so callers
 * must keep track: toMono expects stereo, toWav labels its data as mono, and lengths count single
 * values. Values may exceed 1 between steps, as they are clamped only on the way to 16 bits.
 */
#include "tools/baker/audio/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace baker {
namespace {

void appendLittleEndian(std::string& bytes, std::size_t value, int size)
{
    // Lowest byte first: 44100 is 0xAC44 and gives 44 AC 00 00. The low bytes of a negative number
    // cast to unsigned are its two's complement, as PCM needs.
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

double fromDecibels(double decibels)
{
    // The scale is for amplitude, not power: -20 dB is a factor of 0.1, and 6 dB is about 2.
    return std::pow(10, decibels / 20);
}

Samples Samples::fromRaw(std::string_view bytes)
{
    Samples samples;
    // Bytes at the end that do not fill a float are dropped.
    samples.m_values.resize(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(samples.m_values.data()), samples.size() * sizeof(float));
    return samples;
}

std::string Samples::toRaw() const
{
    return {reinterpret_cast<const char*>(m_values.data()), size() * sizeof(float)};
}

std::string Samples::toPcm16() const
{
    std::string bytes;
    // Without the clamp a value past 1 would wrap round to the opposite sign and crackle.
    for (const float value : m_values)
        appendLittleEndian(bytes, static_cast<std::size_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * INT16_MAX)), 2);
    return bytes;
}

std::string Samples::toWav() const
{
    constexpr std::size_t SAMPLE_BYTES = 2;
    constexpr std::size_t PCM = 1;
    constexpr std::size_t CHANNELS = 1;
    // A RIFF chunk is a tag, the size of the body in four bytes, then the body. Bodies of odd size
    // would need a padding byte, but these are all even.
    const auto chunk = [](std::string tag, const std::string& body) {
        appendLittleEndian(tag, body.size(), 4);
        return tag + body;
    };
    std::string format;
    appendLittleEndian(format, PCM, 2);
    appendLittleEndian(format, CHANNELS, 2);
    appendLittleEndian(format, SAMPLE_RATE, 4);
    appendLittleEndian(format, SAMPLE_RATE * SAMPLE_BYTES, 4);
    appendLittleEndian(format, SAMPLE_BYTES, 2);
    appendLittleEndian(format, 8 * SAMPLE_BYTES, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", toPcm16()));
}

double Samples::peak() const
{
    float highest = 0;
    for (const float value : m_values)
        highest = std::max(highest, std::abs(value));
    return highest;
}

double Samples::loudness(std::size_t window) const
{
    const auto power = [this](std::size_t i) { return static_cast<double>(m_values[i]) * m_values[i]; };
    double sum = 0;
    double highest = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        // Keeps a running sum of squares, adding the newest and dropping the one that leaves the
        // window. With a window of 2, the values 0, 0.6, 0.8 give sums of 0, 0.36 and 1, so the
        // loudness is 0.71.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        highest = std::max(highest, sum);
    }
    // Divides by the whole window, which must not be 0, so a sound shorter than that counts as
    // quieter.
    return std::sqrt(highest / static_cast<double>(window));
}

void Samples::amplify(double factor)
{
    for (float& value : m_values)
        value *= static_cast<float>(factor);
}

void Samples::mixIn(const Samples& other, std::size_t offset)
{
    // Never shortens the mix; an offset past its end leaves silence between.
    m_values.resize(std::max(size(), offset + other.size()));
    for (const float value : other.m_values)
        m_values[offset++] += value;
}

Samples Samples::toMono() const
{
    Samples mono;
    for (std::size_t i = 0; i + 1 < size(); i += 2)
        mono.m_values.push_back((m_values[i] + m_values[i + 1]) / 2);
    return mono;
}

void Samples::foldInto(std::size_t length)
{
    // The length must not be 0, and must be even for stereo, or left would land on right. A long
    // tail wraps more than once: with length 6, values 7 and 13 both go to 1.
    for (std::size_t i = length; i < size(); ++i)
        m_values[i % length] += m_values[i];
    m_values.resize(length);
}

void Samples::fadeOut(std::size_t start, std::size_t end)
{
    m_values.resize(std::min(size(), end));
    for (std::size_t i = start; i < size(); ++i) {
        // The square makes the fade drop quickly at first: halfway through, a quarter is left.
        // Here i < size() <= end, so the divisor is never 0.
        const float left = static_cast<float>(end - i) / static_cast<float>(end - start);
        m_values[i] *= left * left;
    }
}

void Samples::trimEnd()
{
    constexpr double SILENCE_DECIBELS = -48;
    constexpr std::size_t FADE = SAMPLE_RATE / 200;
    // Measured against the peak, so quiet sounds are trimmed like loud ones: at a peak of 0.25 the
    // limit is about 0.001.
    const double silence = peak() * fromDecibels(SILENCE_DECIBELS);
    while (!m_values.empty() && std::abs(m_values.back()) < silence)
        m_values.pop_back();
    fadeOut(size() - std::min(FADE, size()), size());
}

} // namespace baker
