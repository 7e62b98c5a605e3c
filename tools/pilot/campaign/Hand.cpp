/*
 * Turns the bot's intentions into touches of a single finger and waits after them. m_finger holds
 * the point where the finger is down, and is empty when it is up; hold() and lift() keep it so,
 * and taps and drags begin by lifting. Presses look for a sprite on the present screen, and
 * persist() repeats such attempts until one succeeds or time runs out.
 */
#include "tools/pilot/campaign/Hand.h"

#include "runtime/Director.h"
#include "tools/pilot/Buttons.h"

#include <algorithm>

namespace pilot {
namespace {

// In seconds.
constexpr double TAP_GAP = 0.2;
constexpr double DRAG_TIME = 0.2;
constexpr double PAUSE = 0.3;
constexpr double PATIENCE = 600;

/// The talk's arrow, the help page, the mark of the magic lesson, and the OK of a message.
constexpr const char* MESSAGE_SPRITES[] = {Button::TALK, "help/help_0", "effect_87", Button::YES};

} // namespace

void Hand::hold(rt::Vec2 point)
{
    m_pilot.touch(m_finger ? rt::TouchPhase::Moved : rt::TouchPhase::Began, {{0, point}});
    m_finger = point;
}

void Hand::lift()
{
    // The exchange empties m_finger as it reads it, so a second lift sends nothing.
    if (const std::optional<rt::Vec2> point = std::exchange(m_finger, std::nullopt))
        m_pilot.touch(rt::TouchPhase::Ended, {{0, *point}});
}

void Hand::tap(rt::Vec2 point)
{
    lift();
    m_pilot.tap(point);
    m_pilot.wait(TAP_GAP);
}

void Hand::drag(rt::Vec2 from, rt::Vec2 to)
{
    lift();
    for (const rt::Vec2& point : {from, to}) {
        hold(point);
        m_pilot.wait(DRAG_TIME);
    }
    lift();
}

void Hand::pause()
{
    m_pilot.wait(PAUSE);
}

bool Hand::tryPress(std::string_view spriteId)
{
    const Screen screen = m_pilot.screen();
    const Screen::Item* sprite = screen.findSprite(spriteId);
    if (!sprite)
        return false;
    tap(sprite->box.centre());
    pause();
    return true;
}

void Hand::press(std::string_view spriteId)
{
    // A round that taps a message away ends there, and the sprite is looked for on a fresh screen
    // in the next.
    persist(m_pilot, "press " + std::string(spriteId), [&] { return !readMessage() && tryPress(spriteId); });
}

bool Hand::readMessage()
{
    const Screen screen = m_pilot.screen();
    return std::ranges::any_of(MESSAGE_SPRITES, [&](const char* id) { return screen.hasSprite(id) && tryPress(id); });
}

void persist(Pilot& pilot, const std::string& aim, const std::function<bool()>& step)
{
    const rt::Director& director = pilot.session().director();
    const auto start = director.frameCount();
    while (!step()) {
        // Time is counted in frames of the game, so a slow machine does not run out of patience
        // sooner. The limit is tested only after a step has failed.
        if (static_cast<double>(director.frameCount() - start) * Pilot::FRAME_SECONDS > PATIENCE)
            throw Failure("stuck in \"" + pilot.state() + "\" while trying to " + aim);
        pilot.wait(TAP_GAP);
    }
}

} // namespace pilot
