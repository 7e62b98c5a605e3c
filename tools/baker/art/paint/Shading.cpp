/*
 * Repaints an SVG shape either as a solid, swollen silhouette for an outline, or as stacked copies
 * in flat tones. The copies differ only in colour and diagonal shift, and clip paths defined
 * through the Painter keep the shifted ones inside the shape. The shape's own stroke is drawn
 * apart from them, as its last or first layer.
 */
#include "tools/baker/art/paint/Shading.h"

namespace baker {

void thicken(Element& shape, const Scope::Inherited& inherited)
{
    const Scope::Outline& outline = *inherited.outline;
    shape.set("fill", inherited.filled ? outline.color : "none");
    shape.set("stroke", inherited.filled || inherited.stroked ? outline.color : "none");
    // A stroke straddles its path, so half of it shows outside: an outline of 3 around a stroke of
    // 2 needs 2 * 3 + 2 = 8, which reaches 4 from the path.
    shape.set("stroke-width", toText(2 * outline.width + (inherited.stroked ? inherited.strokeWidth : 0)));
}

std::string drawCelShaded(Element shape, const std::string& depths, const Tones& tones, Painter& painter)
{
    // The highlight stops this far short of the shade, or it would glint through the soft edge between them.
    constexpr double HIGHLIGHT_INSET = 1.5;
    const std::vector<double> numbers = toNumbers(depths);
    if (numbers.empty() || numbers.size() > 2)
        throw Fault("'cel' takes the depth of the shade, then that of the highlight if wanted");
    const double shade = numbers[0];
    const double highlight = numbers.size() > 1 ? numbers[1] : shade / 2;

    const auto layer = [&](const Color& color, double shift) {
        Element copy = shape;
        copy.set("fill", color.hex());
        copy.set("stroke", "none");
        // Inside a clipPath SVG heeds clip-rule, not fill-rule; without this, holes cut by evenodd
        // would fill up.
        copy.set("clip-rule", shape.get("fill-rule", "nonzero"));
        copy.set("transform", concat("translate(", shift, ' ', shift, ')'));
        return copy.toXml();
    };
    const auto clipped = [&](double shift, const std::string& content) {
        return concat("<g clip-path=\"", painter.define("clipPath", '>' + layer({}, shift)), "\">", content, "</g>");
    };
    std::string lit = layer(tones.base, -shade);
    // For "4" the shade is 4 and the highlight 2. Light goes to -5.5, then base at -4 covers it
    // except for a band at the upper left, which the clip shifted by 2 leaves open.
    if (highlight > 0)
        lit = layer(tones.light, shade > 0 ? -shade - HIGHLIGHT_INSET : 0) + clipped(highlight, lit);
    const std::string paint = layer(shade > 0 ? tones.dark : tones.base, 0) + clipped(0, lit);
    shape.set("fill", "none");
    return shape.get("paint-order").starts_with("stroke") ? shape.toXml() + paint : paint + shape.toXml();
}

} // namespace baker
