#pragma once

#include "platform/desktop/window/Letterbox.h"
#include "runtime/input/Input.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace desktop {

/// Turns the window's events into the touches and the back key that the game knows.
class InputTranslator {
public:
    explicit InputTranslator(rt::Input& input) : m_input(input) {}

    /// @param windowSize In the units of mouse events, which on a dense screen are not pixels.
    void translate(const SDL_Event& event, const Letterbox& letterbox, rt::Vec2 windowSize);
    /// Ends every touch without a click.
    void cancelAll();

private:
    void touch(std::int64_t source, rt::TouchPhase phase, rt::Vec2 point, const Letterbox& letterbox);
    void pinch(int notches, const Letterbox& letterbox);

    rt::Input& m_input;
    rt::Vec2 m_pointer;
    /// The touch id of each finger that is down, the mouse among them.
    std::map<std::int64_t, int> m_touchIds;
};

} // namespace desktop
