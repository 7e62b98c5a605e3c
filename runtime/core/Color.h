/*
 * Holds a colour that compares channel by channel and can work out its premultiplied form.
 */
#pragma once

#include <cstdint>

namespace rt {

constexpr int FULL_OPACITY = 255;

/// Eight bits a channel, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color premultiplied() const { return {scaled(r), scaled(g), scaled(b), a}; }

    bool operator==(const Color&) const = default;

private:
    // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
    // division would give 50.
    constexpr std::uint8_t scaled(int channel) const { return static_cast<std::uint8_t>((channel * a + 127) / 255); }
};

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color BLACK{0, 0, 0, 255};
constexpr Color CLEAR{0, 0, 0, 0};

} // namespace rt
