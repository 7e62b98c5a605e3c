#pragma once

#include "tools/baker/art/paint/Painter.h"

#include <cmath>

namespace baker {

struct Point {
    double x = 0;
    double y = 0;

    static Point polar(double degrees, double radius)
    {
        return {radius * std::cos(toRadians(degrees)), radius * std::sin(toRadians(degrees))};
    }
    Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point squashed(double factor) const { return {x, y * factor}; }
    std::string text() const { return concat(x, ' ', y, ' '); }
};

/// One parametric layer of an effect, in the frame that is being painted.
struct EffectLayer {
    const Element& source;
    const Element& node; ///< The source's attributes with their formulas and colours worked out.
    const Scope& scope;
    Painter& painter;

    double time() const { return scope.inherited.time; }

    /// The value of an attribute that is a track, now or at a given time.
    double track(std::string_view attribute, std::string_view fallback) const;
    double trackAt(std::string_view attribute, std::string_view fallback, double when) const;

    Color colorAt(double when) const;

    /// A value from a range "from to", or the one number given.
    double between(std::string_view attribute, std::string_view fallback, double part) const;

    /// A number from 0 up to 1 that is the same in every frame for the same index and purpose.
    double chance(int index, int purpose = 0) const;

    /// The same, from -1 to 1.
    double wobble(int index, int purpose = 0) const { return 2 * chance(index, purpose) - 1; }
};

bool isEffectLayer(std::string_view name);
std::string drawEffectLayer(const EffectLayer& layer);

std::string drawParticles(const EffectLayer& layer);

} // namespace baker
