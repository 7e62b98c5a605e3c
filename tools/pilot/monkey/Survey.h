#pragma once

#include "runtime/core/Geometry.h"

#include <set>
#include <string>
#include <vector>

namespace rt {
class Node;
}

namespace pilot {

/// What the monkey makes of a scene. Good until the next frame.
struct Survey {
    /// The window that takes the touches, or else the scene.
    rt::Node* front = nullptr;
    /// The middles of the buttons that work and do not lie behind `front`, in window points.
    std::vector<rt::Vec2> buttons;
    /// The classes of the game's windows and other layers that show.
    std::set<std::string> layers;

    static Survey of(rt::Node& scene);
};

} // namespace pilot
