/*
 * Draws one layer of an effect, in one frame, as SVG text. The element's name selects a drawing
 * function from a table, and the result is wrapped in a group that carries the layer's fade. The
 * functions read their sizes as tracks at the layer's time and take their irregularities from a
 * repeatable noise, so a frame comes out the same each time it is painted. If the scope has an
 * outline, they paint in its single colour and widen their strokes, or draw nothing where a shape
 * is too soft to have an edge.
 */
#include "tools/baker/art/paint/EffectLayers.h"

namespace baker {
namespace {

constexpr double FULL_TURN = 360;

std::string paintOf(const EffectLayer& layer)
{
    const auto& outline = layer.scope.inherited.outline;
    return outline ? outline->color : layer.colorAt(layer.time()).hex();
}

double outlineOf(const EffectLayer& layer)
{
    // A stroke is centred on its path, so half of it falls inside the shape: an outline of 3 needs
    // a stroke of 6 to show 3 outside.
    return layer.scope.inherited.outline ? 2 * layer.scope.inherited.outline->width : 0;
}

std::string filledPath(const EffectLayer& layer, const std::string& data, const std::string& paint)
{
    // The stroke has the colour of the fill, so an outline simply makes the shape fatter. Without
    // one its width is 0 and it paints nothing.
    return concat("<path d='", data, "' fill='", paint, "' stroke='", paint, "' stroke-width='", outlineOf(layer),
                  "'/>");
}

std::string strokedPath(const std::string& data, const std::string& paint, double width)
{
    // SVG does not allow a negative stroke width, which a track may reach between its keys.
    return concat("<path d='", data, "' fill='none' stroke='", paint, "' stroke-width='", std::max(0.0, width), "'/>");
}

std::string ellipse(const EffectLayer& layer, const std::string& paint)
{
    const double radius = std::max(0.0, layer.track("r", "30"));
    return concat("<ellipse rx='", radius, "' ry='", radius * layer.node.number("squash", 1), "' ", paint, "/>");
}

std::string drawGlow(const EffectLayer& layer)
{
    constexpr int STOPS = 6;
    if (layer.scope.inherited.outline)
        return {};
    std::string stops = ">";
    for (int i = 0; i <= STOPS; ++i) {
        // The opacity falls along a smooth curve that is flat at both ends, so neither the core
        // nor the rim shows an edge. With a core of 0.4, the middle stop lies at 0.7 and has an
        // opacity of 0.5.
        const double part = static_cast<double>(i) / STOPS;
        stops += concat("<stop offset='", std::lerp(layer.node.number("core"), 1, part), "' stop-color='",
                        paintOf(layer), "' stop-opacity='", 1 - part * part * (3 - 2 * part), "'/>");
    }
    return ellipse(layer, concat("stroke='none' fill='", layer.painter.define("radialGradient", stops), '\''));
}

std::string drawRing(const EffectLayer& layer)
{
    // The outline widens the band on both sides: a ring 4 wide with an outline of 3 is stroked 10
    // wide.
    const double width = std::max(0.0, layer.track("width", "4")) + outlineOf(layer);
    return ellipse(layer, concat("fill='none' stroke='", paintOf(layer), "' stroke-width='", width, '\''));
}

std::string drawBurst(const EffectLayer& layer)
{
    const int corners = 2 * layer.node.integer("points", 8);
    const double jitter = layer.node.number("jitter", 0.3);
    const double radius = layer.track("r", "30");
    const double inner = layer.track("inner", ".5");
    std::string data = "M";
    for (int i = 0; i < corners; ++i) {
        // Corners start at the top and go round. With 8 points they are 22.5 degrees apart, and a
        // jitter of 0.3 moves each by up to 6.75 degrees either way.
        const double angle = (i + jitter * layer.wobble(i)) * FULL_TURN / corners - FULL_TURN / 4;
        // Even corners are tips, shortened by up to the jitter; odd ones are the notches, all at
        // the same share of the radius. Purpose 1 keeps a tip's length independent of its angle.
        const double reach = i % 2 == 0 ? 1 - jitter * layer.chance(i, 1) : inner;
        data += Point::polar(angle, radius * reach).squashed(layer.node.number("squash", 1)).text();
    }
    return filledPath(layer, data + 'Z', paintOf(layer));
}

std::string drawRays(const EffectLayer& layer)
{
    constexpr double WIDEST_AT = 0.7;
    const int count = layer.node.integer("count", 8);
    const double jitter = layer.node.number("jitter", 0.3);
    const double squash = layer.node.number("squash", 1);
    std::string data;
    for (int i = 0; i < count; ++i) {
        // Each ray sits in the middle of its own slot of the range before jitter. Eight rays over
        // a full turn have slots of 45 degrees, so the first is at 22.5, give or take 13.5.
        const double angle = layer.between("angle", "0 360", (i + 0.5 + jitter * layer.wobble(i)) / count);
        const Point tip =
            Point::polar(angle, layer.track("r", "40") * (1 - jitter * layer.chance(i, 1))).squashed(squash);
        // The inner value is a share of the ray's own length, so a shortened ray also starts
        // closer to the centre.
        const Point root = tip * layer.track("inner", ".4");
        const Point belly = root + (tip - root) * WIDEST_AT;
        // Added after squashing, so that flattened rays keep their thickness.
        const Point side = Point::polar(angle + FULL_TURN / 4, layer.track("width", "4") / 2);
        data += concat('M', root.text(), (belly + side).text(), tip.text(), (belly - side).text(), 'Z');
    }
    return filledPath(layer, data, paintOf(layer));
}

std::string drawSlash(const EffectLayer& layer)
{
    constexpr int STEPS = 32;
    const double from = layer.track("from", "-90");
    const double to = layer.track("to", "60");
    const double radius = layer.track("r", "40");
    const double width = layer.track("width", "10");
    std::string data = "M";
    // One closed outline in a single loop: the negative steps follow the outer arc from the end
    // back to the start, and the rest return along the inner edge.
    for (int i = -STEPS; i <= STEPS; ++i) {
        // Runs from 1 down to 0 and up again. The depth is zero at both ends, which closes the
        // tips, and greatest where the squared part is a half, about 71% of the way. A radius of
        // 40 and a width of 10 leave an inner radius of 30 there.
        const double part = static_cast<double>(std::abs(i)) / STEPS;
        // Squaring puts the weight near the leading tip.
        const double depth = i < 0 ? 0 : width * std::sin(toRadians(part * part * FULL_TURN / 2));
        data += Point::polar(std::lerp(from, to, part), radius - depth).squashed(layer.node.number("squash", 1)).text();
    }
    return filledPath(layer, data + 'Z', paintOf(layer));
}

/// A drop with a round foot and a tip that sways.
std::string tongue(Point foot, double width, double height, double sway)
{
    // Takes x in widths, y in heights above the foot, and the share of the sway that a point
    // follows. The tip follows it fully and the foot not at all, so the flame bends without
    // sliding.
    const auto at = [&](double x, double y, double swayed) {
        return (foot + Point{x * width + swayed * sway, -y * height}).text();
    };
    return concat('M', at(0, 0, 0), 'C', at(-0.42, 0, 0), at(-0.58, 0.2, 0), at(-0.46, 0.4, 0), 'C',
                  at(-0.34, 0.62, -0.2), at(-0.05, 0.72, 0), at(0, 1, 1), 'C', at(0.25, 0.78, 0.4), at(0.42, 0.6, 0),
                  at(0.48, 0.4, 0), 'C', at(0.56, 0.18, 0), at(0.4, 0, 0), at(0, 0, 0), 'Z');
}

std::string drawFlame(const EffectLayer& layer)
{
    constexpr double FLICKER = 0.16;
    constexpr double SWAY = 0.15;
    constexpr double SIDE_DROP = 0.36;
    constexpr double CORE_SIZE = 0.2;
    const Words colors = splitWords(layer.node.get("colors", "#e8481c #ffa028 #fff0a0"));
    const int count = std::max(1, layer.node.integer("tongues", 3));
    // Narrows the tongues as they grow in number but lets them overlap: one takes the full width,
    // three take 0.6 of it each.
    const double tongueShare = 3.0 / (count + 2);
    const auto& outline = layer.scope.inherited.outline;
    const Timeline& timeline = layer.scope.inherited.timeline;
    // A whole number of flickers, so that a loop closes.
    const double phase = timeline.timeOf(layer.scope.inherited.frame) * FULL_TURN * std::ceil(timeline.frames / 8.0);

    std::string svg;
    // Coats are painted from the largest to the smallest, each over the last; three colours give
    // the sizes 1, 0.73 and 0.47. An outline needs only the largest, as the others lie within its
    // colour.
    for (std::size_t coat = 0; coat < (outline ? 1 : colors.size()); ++coat) {
        const double size = std::lerp(1, CORE_SIZE, static_cast<double>(coat) / static_cast<double>(colors.size()));
        const double width = layer.track("width", "30") * size;
        const double height = layer.track("height", "50") * size;
        std::string data;
        for (int i = 0; i < count; ++i) {
            // Runs from -1 for the leftmost tongue to 1 for the rightmost. A single tongue stands
            // in the middle, which also avoids dividing by zero.
            const double side = count > 1 ? 2.0 * i / (count - 1) - 1 : 0;
            // The chance does not depend on the coat, so a tongue flickers in step through all its
            // colours.
            const Point beat = Point::polar(phase + layer.chance(i) * FULL_TURN, 1);
            const double own = width * tongueShare;
            // Feet are placed so that the outer tongues end at the edges of the width: at 30 wide,
            // three tongues of 18 stand at -6, 0 and 6.
            data += tongue({side * (width - own) / 2, 0}, own,
                           height * (1 - SIDE_DROP * side * side) * (1 + FLICKER * beat.y),
                           width * SWAY * (beat.x + side / 2) + layer.track("lean", "0") * size);
        }
        svg += filledPath(layer, data, outline ? outline->color : colors[coat]);
    }
    return svg;
}

std::vector<Point> zigzag(const EffectLayer& layer, Point from, Point to, int strand)
{
    constexpr double STEP_LENGTH = 22;
    constexpr int STRANDS_PER_FRAME = 64;
    const Point span = to - from;
    // Keeps the division below valid when both ends coincide.
    const double length = std::max(1.0, std::hypot(span.x, span.y));
    const Point side = Point{-span.y, span.x} * (layer.node.number("jitter", 14) / length);
    const int steps = std::max(3, static_cast<int>(length / STEP_LENGTH));
    std::vector<Point> points{from};
    for (int i = 1; i < steps; ++i) {
        // The frame is part of the purpose, so the bolt takes a new shape in each frame; the
        // strand keeps forks from copying the trunk, as long as there are fewer than 64 strands.
        const double swing = layer.chance(i, layer.scope.inherited.frame * STRANDS_PER_FRAME + strand);
        points.push_back(from + span * (static_cast<double>(i) / steps) + side * (i % 2 == 0 ? swing : -swing));
    }
    points.push_back(to);
    return points;
}

std::string drawBolt(const EffectLayer& layer)
{
    constexpr double FORK_LENGTH = 0.3;
    constexpr double FORK_ANGLE = 35;
    constexpr double HALO_WIDTH = 3;
    constexpr double CORE_WIDTH = 0.4;
    const std::vector<double> from = layer.node.numbers("from", {0, -200});
    const std::vector<double> to = layer.node.numbers("to", {0, 0});
    const std::vector<Point> trunk = zigzag(layer, {from[0], from[1]}, {to[0], to[1]}, 0);
    const auto stroke = [&](const std::vector<Point>& points, double width) {
        std::string data = "M";
        for (const Point& point : points)
            data += point.text();
        if (layer.scope.inherited.outline)
            return strokedPath(data, paintOf(layer), width + outlineOf(layer));
        // A wide faint halo, the body, then a thin white core, each over the last.
        return concat("<g stroke-opacity='.25'>", strokedPath(data, paintOf(layer), width * HALO_WIDTH), "</g>",
                      strokedPath(data, paintOf(layer), width), strokedPath(data, "#fff", width * CORE_WIDTH));
    };

    const double width = layer.track("width", "4");
    const Point reach = (trunk.back() - trunk.front()) * FORK_LENGTH;
    std::string svg;
    for (int fork = 1; fork <= layer.node.integer("forks", 2); ++fork) {
        // Forks leave the trunk in about its first 70%. The negative index keeps this draw apart
        // from those of the zigzag, whose indices are positive.
        const double where = layer.chance(-fork, layer.scope.inherited.frame) * (1 - FORK_LENGTH);
        const Point start = trunk[static_cast<std::size_t>(where * static_cast<double>(trunk.size()))];
        const Point turn = Point::polar(fork % 2 == 0 ? FORK_ANGLE : -FORK_ANGLE, 1);
        // Turns the reach by 35 degrees, to alternate sides for odd and even forks, through its
        // cosine and sine parts.
        svg +=
            stroke(zigzag(layer, start, start + reach * turn.x + Point{-reach.y, reach.x} * turn.y, fork), width / 2);
    }
    // The trunk comes last, so that it covers the joints of the forks.
    return svg + stroke(trunk, width);
}

struct Kind {
    std::string_view name;
    std::string (*draw)(const EffectLayer&);
};

constexpr Kind KINDS[] = {{"glow", drawGlow}, {"ring", drawRing},          {"burst", drawBurst},
                          {"rays", drawRays}, {"slash", drawSlash},        {"flame", drawFlame},
                          {"bolt", drawBolt}, {"particles", drawParticles}};

} // namespace

double EffectLayer::track(std::string_view attribute, std::string_view fallback) const
{
    return trackAt(attribute, fallback, time());
}

double EffectLayer::trackAt(std::string_view attribute, std::string_view fallback, double when) const
{
    Tracks tracks;
    // Puts the name before the value, as in "r:30", since that is the form that Tracks reads. The
    // text is parsed again on each call.
    tracks.read(concat(attribute, ':', node.get(attribute, fallback)), scope.inherited.timeline);
    return tracks.at(when).begin()->second;
}

Color EffectLayer::colorAt(double when) const
{
    const Words colors = splitWords(node.get("colors", "#fff"));
    // Must come before the subtraction below, which would wrap round for an empty list.
    if (colors.empty())
        throw Fault("'colors' is empty");
    // Spreads the colours evenly over the time: with three, 0.25 gives position 0.5, halfway from
    // the first to the second. At 1 the last colour is mixed with itself.
    const double position = std::clamp(when, 0.0, 1.0) * static_cast<double>(colors.size() - 1);
    const auto first = static_cast<std::size_t>(position);
    const Color next = Color::parse(colors[std::min(first + 1, colors.size() - 1)]);
    return Color::parse(colors[first]).mixed(next, position - std::floor(position));
}

double EffectLayer::between(std::string_view attribute, std::string_view fallback, double part) const
{
    const std::vector<double> range = toNumbers(node.get(attribute, fallback));
    if (range.empty() || range.size() > 2)
        throw Fault(quote(attribute) + " takes one number or a range of two");
    // One number is both front and back, so the part has no effect. A part outside 0 to 1, as
    // jitter can produce, goes past the range.
    return std::lerp(range.front(), range.back(), part);
}

double EffectLayer::chance(int index, int purpose) const
{
    // Unseeded layers differ by how they are written, so that two of them in one effect do not move as one.
    constexpr std::uint64_t SPREAD = 1000003;
    std::uint64_t seed = 0;
    // Hashes the source as written, not the node, so the results of formulas do not change the
    // layer's pattern. A seed is taken from the node, with its formula worked out.
    for (const char c : node.has("seed") ? node.get("seed") : source.open())
        seed = seed * SPREAD + static_cast<unsigned char>(c);
    return noise((seed * SPREAD + static_cast<std::uint64_t>(index)) * SPREAD + static_cast<std::uint64_t>(purpose));
}

bool isEffectLayer(std::string_view name)
{
    return std::ranges::find(KINDS, name, &Kind::name) != std::end(KINDS);
}

std::string drawEffectLayer(const EffectLayer& layer)
{
    // The name must have passed isEffectLayer, as the search result is used without a check.
    const Kind& kind = *std::ranges::find(KINDS, layer.node.name, &Kind::name);
    const double opacity = kind.draw == drawParticles ? 1 : layer.track("fade", "1");
    return concat("<g opacity='", opacity, "'>", kind.draw(layer), "</g>");
}

} // namespace baker
