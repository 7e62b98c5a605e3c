#pragma once

#include "runtime/input/Input.h"

namespace desktop {

/// Touch ids that no mouse or real finger has.
constexpr int LEFT_PINCH_FINGER = -1;
constexpr int RIGHT_PINCH_FINGER = -2;

/// The two fingers of a made-up pinch, side by side about the centre.
inline std::vector<rt::TouchPoint> pinchFingers(rt::Vec2 centre, float gap)
{
    const rt::Vec2 half(gap / 2, 0);
    return {{LEFT_PINCH_FINGER, centre - half}, {RIGHT_PINCH_FINGER, centre + half}};
}

} // namespace desktop
