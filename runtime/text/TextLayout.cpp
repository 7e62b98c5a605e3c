/*
 * Breaks styled runs into lines, measured in points. The runs are flattened into glyphs with their
 * advances, one line's worth at a time is taken off the front, and its glyphs are joined again
 * into pieces of a single run. Glyphs point into the text of the runs, which must stay put during
 * the call; the finished layout has its own copies but still borrows the fonts.
 */
#include "runtime/text/TextLayout.h"

#include "runtime/Director.h"
#include "runtime/text/Fonts.h"

#include <algorithm>

namespace rt {
namespace {

struct Glyph {
    std::string_view bytes;
    std::size_t run;
    Font* font;
    float size;
    float advance;

    bool isSpace() const { return bytes == " "; }
    bool isLineFeed() const { return bytes == "\n"; }
};

// A run with no text, no size or no font adds no glyphs, yet keeps its index, so the others still
// match their styles. The font is not asked for when nothing would be drawn in it.
std::vector<Glyph> glyphsOf(std::span<const TextRun> runs)
{
    std::vector<Glyph> glyphs;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const auto& [text, style] = runs[index];
        Font* font = text.empty() || style.size <= 0 ? nullptr : director().fonts().get(style.font);
        for (std::string_view rest = text; font && !rest.empty();) {
            const std::string_view before = rest;
            const float advance = font->advance(takeCharacter(rest)) * style.size;
            glyphs.push_back({before.substr(0, before.size() - rest.size()), index, font, style.size, advance});
        }
    }
    return glyphs;
}

/// How many glyphs the next line takes, with the spaces or the line feed that end it. At least one.
std::size_t lineLength(std::span<const Glyph> glyphs, float width)
{
    // Lets a text be wrapped at its own measured width.
    constexpr float TOLERANCE = 0.01f;
    // At width 50 with advances of 10, "aaa bbb" passes the limit at the second b and breaks after
    // the space, giving 4. With no space the break falls before the glyph that is too wide. Spaces
    // themselves may hang over the edge.
    float used = 0;
    std::size_t afterSpace = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].isLineFeed())
            return i + 1;
        used += glyphs[i].advance;
        if (glyphs[i].isSpace())
            afterSpace = i + 1;
        else if (width > 0 && used > width + TOLERANCE && i > 0)
            return afterSpace > 0 ? afterSpace : i;
    }
    return glyphs.size();
}

TextLayout::Line lineOf(std::span<const Glyph> glyphs, bool wasWrapped)
{
    TextLayout::Line line;
    // Measured before the trimming below, so a line that holds just a line feed keeps its height.
    for (const Glyph& glyph : glyphs) {
        line.height = std::max(line.height, glyph.font->lineHeight() * glyph.size);
        line.ascent = std::max(line.ascent, glyph.font->ascent() * glyph.size);
    }
    // Spaces go only where more text follows; those at the very end of the text count towards its
    // width.
    while (!glyphs.empty() && (glyphs.back().isLineFeed() || (wasWrapped && glyphs.back().isSpace())))
        glyphs = glyphs.first(glyphs.size() - 1);

    for (const Glyph& glyph : glyphs) {
        if (line.pieces.empty() || line.pieces.back().run != glyph.run)
            line.pieces.push_back({"", glyph.run, glyph.font});
        line.pieces.back().text += glyph.bytes;
        line.width += glyph.advance;
    }
    return line;
}

} // namespace

TextLayout TextLayout::of(std::span<const TextRun> runs, float width)
{
    TextLayout layout;
    const std::vector<Glyph> glyphs = glyphsOf(runs);
    for (std::span<const Glyph> rest = glyphs; !rest.empty();) {
        // Never 0, or this loop would not end. A line feed at the very end closes its line and
        // starts no empty one.
        const std::size_t length = lineLength(rest, width);
        const Line& line = layout.lines.emplace_back(lineOf(rest.first(length), length < rest.size()));
        layout.size = {std::max(layout.size.x, line.width), layout.size.y + line.height};
        rest = rest.subspan(length);
    }
    return layout;
}

} // namespace rt
