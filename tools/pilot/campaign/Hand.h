#pragma once

#include "tools/pilot/Pilot.h"

namespace pilot {

/// One finger, no quicker than a person's. It is the only way in which the bot acts on the game.
class Hand {
public:
    explicit Hand(Pilot& pilot) : m_pilot(pilot) {}

    Pilot& pilot() const { return m_pilot; }

    /// Puts the finger down there, or slides it there when it is down already.
    void hold(rt::Vec2 point);
    void lift();
    void tap(rt::Vec2 point);
    void drag(rt::Vec2 from, rt::Vec2 to);
    /// Lets a window open or a page turn.
    void pause();

    /// Taps the sprite if it shows, and pauses.
    bool tryPress(std::string_view spriteId);
    /// The same for a sprite that must be there, once whatever covers it has been read.
    void press(std::string_view spriteId);
    /// Taps away one talk, lesson or message; false when there is none.
    bool readMessage();

private:
    Pilot& m_pilot;
    std::optional<rt::Vec2> m_finger;
};

/// Does the step again and again until it says that it is done. Fails when the game seems to be stuck.
void persist(Pilot& pilot, const std::string& aim, const std::function<bool()>& step);

} // namespace pilot
