/*
 * Turns queued host events into calls on listeners. Each event is a closure that dispatch() runs
 * later, and the listeners are collected and sorted afresh for it. A finger that comes down is
 * offered to the touch listeners from front to back, and those that claim it are remembered with
 * it; its later phases go to them alone. What no claimer swallowed is then handed to the
 * multi-touch listeners as one group. Handlers may change the scene or switch listeners off, so
 * each hearer is checked again just before its call.
 */
#include "runtime/input/Input.h"

#include "runtime/Director.h"
#include "runtime/scene/Node.h"

#include <algorithm>
#include <utility>

namespace rt {
namespace {

/// Of a TouchListener or a MultiTouchListener, for any phase but the first.
template <class Handlers>
const auto& laterHandler(const Handlers& handlers, TouchPhase phase)
{
    return phase == TouchPhase::Moved   ? handlers.moved
           : phase == TouchPhase::Ended ? handlers.ended
                                        : handlers.cancelled;
}

} // namespace

Listener::Listener(Node& owner, Handlers handlers)
    : m_input(&director().input()), m_owner(owner), m_handlers(std::move(handlers))
{
    m_input->m_listeners.push_back(this);
}

Listener::~Listener()
{
    if (m_input)
        std::erase(m_input->m_listeners, this);
}

Input::~Input()
{
    // The listeners may outlive this object, and their destructors must then not reach for its
    // list.
    for (Listener* listener : m_listeners)
        listener->m_input = nullptr;
}

bool Input::Hearer::isListening() const
{
    // The node comes first: the listener pointer may be read only while its node lives.
    return node && node->isRunning() && listener->isEnabled();
}

void Input::queueTouches(TouchPhase phase, std::vector<TouchPoint> points)
{
    m_events.emplace_back([this, phase, points = std::move(points)] { dispatchTouches(phase, points); });
}

void Input::queueCancelAll()
{
    m_events.emplace_back([this] {
        // Gathered when the event runs, so that touches queued before it count too, and copied,
        // because dispatchTouches() erases from m_fingers.
        std::vector<TouchPoint> points;
        points.reserve(m_fingers.size());
        for (const auto& [id, finger] : m_fingers)
            points.push_back({id, finger.touch.location});
        dispatchTouches(TouchPhase::Cancelled, points);
    });
}

void Input::queueKeyRelease(Key key)
{
    m_events.emplace_back([this, key] {
        for (const Hearer& hearer : frontToBack<KeyListener>()) {
            if (!hearer.isListening())
                continue;
            const auto& handlers = std::get<KeyListener>(hearer.listener->m_handlers);
            if (handlers.released)
                handlers.released(key);
            // Applies even when the released handler is empty.
            if (handlers.swallows)
                return;
        }
    });
}

void Input::dispatch()
{
    // The count is fixed at the start, so events that handlers queue wait for the next call.
    for (std::size_t count = m_events.size(); count > 0; --count) {
        // Taken off the queue before it runs, so that an early return leaves just the events not
        // yet handled.
        const auto event = std::move(m_events.front());
        m_events.pop_front();
        event();
        if (director().isReplacingScene())
            return;
    }
}

template <class Handlers>
std::vector<Input::Hearer> Input::frontToBack() const
{
    std::vector<Hearer> hearers;
    for (Listener* listener : m_listeners)
        if (std::holds_alternative<Handlers>(listener->m_handlers) && listener->m_owner.isRunning())
            hearers.push_back({&listener->m_owner, listener});
    // Stable, so that listeners on the same node keep the order in which they were made.
    std::ranges::stable_sort(hearers, [](const Hearer& a, const Hearer& b) { return a.node->isInFrontOf(*b.node); });
    return hearers;
}

void Input::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points)
{
    std::vector<Touch> unswallowed;
    for (const auto& [id, location] : points) {
        // A finger that comes down twice has lost its end on the way.
        if (phase == TouchPhase::Began && m_fingers.contains(id))
            dispatchTouches(TouchPhase::Cancelled, {{id, location}});
        // Drops late phases of a finger that is no longer down, such as an end that follows a
        // cancel.
        if (phase != TouchPhase::Began && !m_fingers.contains(id))
            continue;

        Finger& finger = m_fingers[id];
        if (phase == TouchPhase::Began) {
            finger.touch = {id, location, location, location};
            offer(finger);
        } else {
            // From x 10 to 14, the previous location becomes 10 and delta() gives 4.
            finger.touch.previousLocation = std::exchange(finger.touch.location, location);
            tellClaimers(phase, finger);
        }
        // Copied before the finger is erased below, so that an ending touch is still in the group.
        if (!finger.swallowed)
            unswallowed.push_back(finger.touch);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            m_fingers.erase(id);
    }
    if (unswallowed.empty())
        return;

    for (const Hearer& hearer : frontToBack<MultiTouchListener>()) {
        if (!hearer.isListening())
            continue;
        const auto& handlers = std::get<MultiTouchListener>(hearer.listener->m_handlers);
        if (const auto& handler = phase == TouchPhase::Began ? handlers.began : laterHandler(handlers, phase))
            handler(unswallowed);
    }
}

void Input::offer(Finger& finger)
{
    for (const Hearer& hearer : frontToBack<TouchListener>()) {
        if (!hearer.isListening())
            continue;
        const auto& handlers = std::get<TouchListener>(hearer.listener->m_handlers);
        if (!handlers.began || !handlers.began(finger.touch))
            continue;
        finger.claimers.push_back(hearer);
        if (handlers.swallows) {
            finger.swallowed = true;
            return;
        }
    }
}

void Input::tellClaimers(TouchPhase phase, const Finger& finger)
{
    for (const Hearer& claimer : finger.claimers) {
        // A claimer that no longer listens skips moves, and gets an end as a cancel.
        const bool listening = claimer.isListening();
        if (!claimer.node || (!listening && phase == TouchPhase::Moved))
            continue;
        // One that has stopped listening must still let go, or it would wait for this finger for ever.
        const auto& handlers = std::get<TouchListener>(claimer.listener->m_handlers);
        if (const auto& handler = laterHandler(handlers, listening ? phase : TouchPhase::Cancelled))
            handler(finger.touch);
    }
}

} // namespace rt
