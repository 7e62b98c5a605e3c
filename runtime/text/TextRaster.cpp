/*
 * Paints a laid-out text into one picture. Pieces are first rendered to stamps, each a coverage
 * mask with a place, a colour and a coat; each line is then shifted for its alignment, the picture
 * is sized to hold all stamps, and they are blended coat by coat, so that one piece's shadow does
 * not cover another's letters. Stamps are placed in whole pixels with y down, whereas styles are
 * in points with y up.
 */
#include "runtime/text/TextRaster.h"

#include "runtime/text/Fonts.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// In the order of painting.
enum class Coat { Shadow, Outline, Letters };

// Only the alpha of the coverage is used. The corner may be negative, as with an outline at the
// start of a line.
struct Stamp {
    Image coverage;
    glm::ivec2 corner; ///< From the text's top-left corner, y down.
    Color color;
    Coat coat;
};

int pixels(float value)
{
    return static_cast<int>(std::lround(value));
}

/// Gives the width of the letters.
int stampPiece(std::vector<Stamp>& stamps, const TextLayout::Piece& piece, const TextStyle& style, glm::ivec2 pen,
               float scale)
{
    Font::Raster letters = piece.font->render(piece.text, style.size * scale, 0);
    // Taken from the bare letters, before their image is moved away, so an outline does not push
    // the next piece along.
    const int width = letters.coverage.width;
    const glm::ivec2 corner{pen.x, pen.y - letters.baseline};
    stamps.push_back({std::move(letters.coverage), corner, style.color, Coat::Letters});

    if (style.outlineWidth > 0) {
        // A thin outline stays visible at small scales: 0.5 at scale 0.8 rounds to 0 and is raised
        // to 1.
        const int outline = std::max(1, pixels(style.outlineWidth * scale));
        // The outlined picture is larger by the outline on every side; moving its corner back by
        // as much keeps it centred on the letters.
        stamps.push_back({piece.font->render(piece.text, style.size * scale, outline).coverage, corner - outline,
                          style.outlineColor, Coat::Outline});
    }
    if (style.shadowColor.a > 0) {
        const glm::ivec2 offset{pixels(style.shadowOffset.x * scale), -pixels(style.shadowOffset.y * scale)};
        // Copies the stamp just added, so the shadow has the shape of the outline where there is
        // one and of the letters otherwise. An offset of (2, -2) at scale 1.5 moves it 3 pixels
        // right and 3 down.
        stamps.push_back({stamps.back().coverage, stamps.back().corner + offset, style.shadowColor, Coat::Shadow});
    }
    return width;
}

// Does no bounds check: the margin and the image size must cover the stamp, as of() sees to.
void paint(Image& image, const Stamp& stamp, glm::ivec2 margin)
{
    const glm::ivec2 corner = stamp.corner + margin;
    for (int row = 0; row < stamp.coverage.height; ++row) {
        for (int column = 0; column < stamp.coverage.width; ++column) {
            Color ink = stamp.color;
            // Half opacity under half coverage leaves a quarter.
            ink.a = static_cast<std::uint8_t>(ink.a * stamp.coverage.at(column, row).a / FULL_OPACITY);
            ink = ink.premultiplied();
            // Source-over blending of premultiplied colours: full ink replaces what is below, and
            // no ink keeps it. A premultiplied channel is no greater than its alpha, so the sum
            // fits a byte.
            const auto over = [&ink](int top, int bottom) {
                return static_cast<std::uint8_t>(top + bottom * (FULL_OPACITY - ink.a) / FULL_OPACITY);
            };
            Color& pixel = image.at(corner.x + column, corner.y + row);
            pixel = {over(ink.r, pixel.r), over(ink.g, pixel.g), over(ink.b, pixel.b), over(ink.a, pixel.a)};
        }
    }
}

} // namespace

TextRaster TextRaster::of(const TextLayout& layout, std::span<const TextRun> runs, float alignment, float scale)
{
    std::vector<Stamp> stamps;
    float top = 0;
    for (const TextLayout::Line& line : layout.lines) {
        const std::size_t firstStamp = stamps.size();
        // Rounded from the running height in points, so rounding errors do not add up from line to
        // line.
        glm::ivec2 pen{0, pixels((top + line.ascent) * scale)};
        for (const TextLayout::Piece& piece : line.pieces)
            pen.x += stampPiece(stamps, piece, runs[piece.run].style, pen, scale);
        // By the width as drawn, which kerning and rounding move a little from the width as measured.
        const int indent = pixels((layout.size.x * scale - static_cast<float>(pen.x)) * alignment);
        // Moves the stamps of this line alone. Centred in a text of 200 pixels, a line drawn 160
        // wide moves by 20.
        for (Stamp& stamp : std::span(stamps).subspan(firstStamp))
            stamp.corner.x += indent;
        top += line.height;
    }

    glm::ivec2 low{0, 0};
    glm::ivec2 high{0, 0};
    for (const Stamp& stamp : stamps) {
        low = glm::min(low, stamp.corner);
        high = glm::max(high, stamp.corner + glm::ivec2{stamp.coverage.width, stamp.coverage.height});
    }
    // A clear border keeps the edge smooth when the picture is stretched.
    const glm::ivec2 margin = 1 - low;
    // If the stamps reach from -3 to 50, the margin is 4 and the width 55: 53 for the stamps and a
    // clear pixel at each end.
    TextRaster raster{Image(margin.x + high.x + 1, margin.y + high.y + 1), margin};
    // Stable, so that within a coat the pieces are painted in text order.
    std::ranges::stable_sort(stamps, {}, &Stamp::coat);
    for (const Stamp& stamp : stamps)
        paint(raster.image, stamp, margin);
    return raster;
}

} // namespace rt
