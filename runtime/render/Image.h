#pragma once

#include "runtime/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// A picture in memory: premultiplied pixels, in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = CLEAR);

    /// A packaged picture file; reports it as missing when it cannot be read.
    static std::optional<Image> load(const std::string& file);
    static std::optional<Image> decode(std::string_view bytes);
    /// To a path of the file system.
    bool savePng(const std::string& path) const;

    Color& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

} // namespace rt
