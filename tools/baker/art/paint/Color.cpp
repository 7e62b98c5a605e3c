/*
 * Reads, mixes and writes colours, and derives a shade and a highlight from a base. Channels stay
 * fractional until they are written as hex, so repeated mixing does not add up rounding errors.
 */
#include "tools/baker/art/paint/Color.h"

#include "tools/baker/support/Fault.h"
#include "tools/baker/support/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace baker {
namespace {

// Shades lean to a cool plum and highlights to warm sunlight, which looks richer than black and white.
constexpr Color SHADOW{40, 16, 48};
constexpr Color SUNLIGHT{255, 250, 226};
constexpr double SHADE_PART = 0.27;
constexpr double HIGHLIGHT_PART = 0.34;

} // namespace

std::optional<Color> Color::tryParse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        return std::nullopt;
    unsigned bits = 0;
    // Stopping short of the end means that some character was not a hex digit.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    const unsigned width = text.size() == 4 ? 4 : 8;
    const unsigned full = (1U << width) - 1;
    // Scales a digit or a pair to 255, with blue at index 0: the 8 of "#f80" gives 8 * 255 / 15 =
    // 136, the same as "88".
    const auto channel = [&](unsigned index) { return ((bits >> (index * width)) & full) * 255.0 / full; };
    return Color{channel(2), channel(1), channel(0)};
}

Color Color::parse(std::string_view text)
{
    if (const auto color = tryParse(text))
        return *color;
    throw Fault(quote(text) + " is not a colour");
}

Color Color::mixed(const Color& other, double part) const
{
    return {std::lerp(red, other.red, part), std::lerp(green, other.green, part), std::lerp(blue, other.blue, part)};
}

std::string Color::hex() const
{
    // Channels must lie within 0 to 255, as the cast would wrap 256 to 0.
    const auto byte = [](double channel) { return static_cast<unsigned char>(std::lround(channel)); };
    char text[sizeof "#rrggbb"];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(red), byte(green), byte(blue));
    return text;
}

Tones Tones::derive(const Color& base)
{
    // Black gives the shade #0b040d and the highlight #57554d.
    return {base, base.mixed(SHADOW, SHADE_PART), base.mixed(SUNLIGHT, HIGHLIGHT_PART)};
}

} // namespace baker
