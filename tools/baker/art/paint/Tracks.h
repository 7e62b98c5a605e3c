#pragma once

#include "tools/baker/support/Curve.h"

#include <map>
#include <string>

namespace baker {

/// How the frames of an animation lie between time 0 and time 1.
struct Timeline {
    int frames = 1;
    bool loops = false;
    bool centred = false; ///< Each frame shows the middle of its span, so an effect wastes none on its empty ends.

    double timeOf(double frame) const;
};

/// The values of some tracks at one time, by name: "rotate", "head.rotate" or the name of a variable.
using Stance = std::map<std::string, double, std::less<>>;

/// Named curves, read from a text such as "x: 0 10 0  head.rotate: 0 3=40 0".
class Tracks {
public:
    /// Adds the tracks of the text, replacing those of the same name.
    void read(std::string_view text, const Timeline& timeline);

    Stance at(double time) const;

private:
    std::map<std::string, Curve> m_curves;
};

/// What a stance does to one element.
struct Movement {
    std::string transform;
    double opacity = 1;
};

/// The movement about a joint that the tracks named prefix + channel give.
Movement getMovement(const Stance& stance, const std::string& prefix, double jointX, double jointY);

/// Throws a fault unless the name is that of a channel, such as "rotate".
void checkChannel(std::string_view name);

} // namespace baker
