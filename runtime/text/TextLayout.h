#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"

#include <span>
#include <string>
#include <vector>

namespace rt {

class Font;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// Sizes are in points.
struct TextStyle {
    std::string font; ///< A packaged TrueType file; empty for the default font.
    float size = 0;
    Color color = WHITE;
    float outlineWidth = 0;
    Color outlineColor = BLACK;
    Vec2 shadowOffset;
    Color shadowColor = CLEAR;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in one style; a line feed in it ends a line.
struct TextRun {
    std::string text;
    TextStyle style;
};

/// Runs broken into lines. Lines break at spaces, as both English and Korean do, and inside a word only when it is
/// wider than a whole line.
struct TextLayout {
    struct Piece {
        std::string text;
        std::size_t run; ///< Index of the run that it comes from.
        Font* font;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };

    std::vector<Line> lines;
    Vec2 size;

    /// A width of 0 or less does not wrap.
    static TextLayout of(std::span<const TextRun> runs, float width);
};

} // namespace rt
