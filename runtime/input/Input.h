#pragma once

#include "runtime/core/Ref.h"
#include "runtime/input/Listeners.h"

#include <deque>
#include <map>
#include <vector>

namespace rt {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Where a finger is, in window points.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// Queues what the host reports and hands it to the listeners at the start of the next frame. Game thread only.
class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    /// One event, of one finger or of several that changed together.
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> points);
    void queueTouch(TouchPhase phase, Vec2 location, int id = 0) { queueTouches(phase, {{id, location}}); }
    /// For when the app loses the screen: ends every touch that is down by then.
    void queueCancelAll();
    void queueKeyRelease(Key key);

    /// A scene that is about to be replaced hears no more: the rest waits for its successor.
    void dispatch();

private:
    friend class Listener;

    /// A listener that stays valid for as long as its node does.
    struct Hearer {
        WeakRef<Node> node;
        Listener* listener;

        bool isListening() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Hearer> claimers;
        bool swallowed = false;
    };

    template <class Handlers>
    std::vector<Hearer> frontToBack() const;
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void offer(Finger& finger);
    static void tellClaimers(TouchPhase phase, const Finger& finger);

    std::deque<std::function<void()>> m_events;
    std::vector<Listener*> m_listeners;
    std::map<int, Finger> m_fingers;
};

} // namespace rt
