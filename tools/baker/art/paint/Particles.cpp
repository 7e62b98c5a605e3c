/*
 * Draws a layer of particles, each as a group with its own place, turn, size, colour and opacity.
 * Nothing is carried from frame to frame: the layer's time gives an age, and all the rest is
 * computed from that age and from chances drawn by index and purpose. A particle outside its life,
 * or too small, adds nothing.
 */
#include "tools/baker/art/paint/EffectLayers.h"

#include <numbers>

namespace baker {
namespace {

/// What a particle draws a chance for.
enum Purpose { BIRTH, LIFE, ANGLE, RADIUS, DISTANCE, SPIN, SWIRL, AREA_X, AREA_Y, SIZE, TILT };

// Also keeps zero and negative sizes away from the division of the outline width.
constexpr double LEAST_SIZE = 0.01;

class Particle {
public:
    Particle(const EffectLayer& layer, int index, int count) : m_layer(layer), m_index(index), m_count(count) {}

    std::string draw() const
    {
        const double age = getAge();
        if (age < 0 || age > 1)
            return {};
        const Element& node = m_layer.node;
        const double size =
            m_layer.trackAt("size", "1", age) * (1 + node.number("vary", 0.3) * m_layer.wobble(m_index, SIZE));
        if (size < LEAST_SIZE)
            return {};

        const Color tint = m_layer.colorAt(age);
        // The children run on the particle's age as their time, so their keys and formulas span
        // its life and not the whole animation.
        Scope scope = m_layer.scope.inner();
        scope.bind("tint", Tones::derive(tint));
        scope.bind("n", toText(m_index));
        scope.inherited.time = age;
        scope.inherited.fill = Tones::derive(tint);
        scope.inherited.filled = true;
        if (scope.inherited.outline)
            scope.inherited.outline->width /= size;
        const Element dot{.children = {{.name = "circle", .attributes = {{"r", "4"}}, .place = node.place}}};
        return concat(
            "<g fill='", tint.hex(), "' opacity='", m_layer.trackAt("fade", "1 1 0", age), "' transform='translate(",
            positionAt(age).text(), ") rotate(", turnAt(age), ") scale(", size, ")'>",
            m_layer.painter.drawChildren(m_layer.source.children.empty() ? dot : m_layer.source, scope), "</g>");
    }

private:
    double own(std::string_view attribute, std::string_view fallback, Purpose purpose) const
    {
        return m_layer.between(attribute, fallback, m_layer.chance(m_index, purpose));
    }

    /// From 0 at birth to 1 at death; outside that while it does not live.
    double getAge() const
    {
        constexpr double SHORTEST_LIFE = 0.001;
        const bool loops = m_layer.scope.inherited.timeline.loops;
        // The index spreads the births: particle 3 of 12 with a chance of 0.5 passes 3.5 / 12,
        // about 0.29.
        const double born =
            m_layer.between("born", loops ? "0 1" : "0", (m_index + m_layer.chance(m_index, BIRTH)) / m_count);
        // Without a loop, a life is cut short so that it ends by time 1.
        const double life = std::min(own("life", "1", LIFE), loops ? 1 : 1 - born);
        const double lived = m_layer.time() - born;
        // In a loop, a life may run over the end into the next round. Born at 0.8 and seen at 0.1,
        // a particle has lived -0.7, which wraps to 0.3; with a life of 0.5 its age is 0.6.
        return (loops ? lived - std::floor(lived) : lived) / std::max(life, SHORTEST_LIFE);
    }

    Point positionAt(double age) const
    {
        const Element& node = m_layer.node;
        const double ease = node.number("ease", 2);
        // An ease above 1 starts fast and below 1 starts slowly: halfway through life, 2 gives
        // 0.75 of the distance and 0.5 gives 0.25.
        const double travelled = ease >= 1 ? 1 - std::pow(1 - age, ease) : std::pow(age, 1 / ease);
        // Steps of the golden ratio cover the angles evenly, where chance would clump them.
        const double spread = std::fmod(m_layer.chance(0, ANGLE) + m_index * std::numbers::phi, 1);
        const double angle = m_layer.between("angle", "0 360", spread) + own("swirl", "0", SWIRL) * age;
        const double radius = own("radius", "0", RADIUS) + own("distance", "30 50", DISTANCE) * travelled;
        const std::vector<double> area = node.numbers("area", {0, 0});
        const Point start{area[0] * m_layer.wobble(m_index, AREA_X) / 2, area[1] * m_layer.wobble(m_index, AREA_Y) / 2};
        // The fall is added after squashing, so it keeps its full height.
        return start + Point::polar(angle, radius).squashed(node.number("squash", 1)) +
               Point{0, node.number("gravity") * age * age};
    }

    double turnAt(double age) const
    {
        constexpr double MOMENT = 0.01;
        const double turn = own("spin", "0", SPIN) * age + m_layer.node.number("tilt") * m_layer.wobble(m_index, TILT);
        if (!m_layer.node.flag("align"))
            return turn;
        // The direction is taken from two points close around the age. They are clamped to 0 and 1
        // because beyond the end the power in positionAt would get a negative base.
        const Point heading = positionAt(std::min(1.0, age + MOMENT)) - positionAt(std::max(0.0, age - MOMENT));
        return turn + std::atan2(heading.y, heading.x) / toRadians(1);
    }

    const EffectLayer& m_layer;
    int m_index;
    int m_count;
};

} // namespace

std::string drawParticles(const EffectLayer& layer)
{
    const int count = layer.node.integer("count", 12);
    std::string svg;
    for (int i = 0; i < count; ++i)
        svg += Particle(layer, i, count).draw();
    return svg;
}

} // namespace baker
