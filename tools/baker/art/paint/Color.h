#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baker {

/// Channels from 0 to 255.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;

    /// Reads #rgb and #rrggbb.
    static std::optional<Color> tryParse(std::string_view text);
    static Color parse(std::string_view text);

    Color mixed(const Color& other, double part) const;
    std::string hex() const;
};

/// A colour with its shade and its highlight.
struct Tones {
    Color base;
    Color dark;
    Color light;

    static Tones derive(const Color& base);

    Tones darker() const { return {dark, derive(dark).dark, base}; }
    Tones lighter() const { return {light, base, derive(light).light}; }
};

} // namespace baker
