#pragma once

#include "runtime/action/Action.h"
#include "runtime/input/Listeners.h"

#include <string>
#include <vector>

namespace rt {

class Roster;

/// A node's place in a Roster, which it gives up when it is destroyed.
class Enrolment {
public:
    Enrolment() = default;
    Enrolment(const Enrolment&) = delete;
    Enrolment& operator=(const Enrolment&) = delete;
    ~Enrolment() { leave(); }

    /// At the end of the roster, unless it has a place already.
    void join(Roster& roster, Node& node);
    void leave();
    /// A node at rest keeps its place, but the walks pass over it until it is woken. Without a place, nothing.
    void setResting(bool resting);
    bool isResting() const;

private:
    friend class Roster;

    Roster* m_roster = nullptr;
    std::size_t m_index = 0;
};

/// Nodes in the order in which they joined. They may join and leave during a walk; a newcomer waits for the next.
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster();

    /// Visits those that are running and not paused.
    void walk(void (*visit)(Node&, float), float dt);

private:
    friend class Enrolment;

    struct Entry {
        Node* node; ///< Null once it has left.
        Enrolment* enrolment;
        bool resting = false;
    };

    void closeGaps();

    std::vector<Entry> m_entries;
    std::size_t m_gaps = 0;
};

/// What a node has going on. A task that is stopped is only marked, since it may be the one that is running.
struct NodeTasks {
    struct RunningAction {
        ActionPtr action;
        bool stopped = false;
    };
    struct Timer {
        std::string key;
        float interval;
        std::function<void(float)> callback;
        float elapsed = 0;
        bool stopped = false;
    };

    std::vector<RunningAction> actions;
    Enrolment acting;
    Enrolment updating;
    std::vector<std::unique_ptr<Timer>> timers;
    Enrolment timing;
    std::vector<std::unique_ptr<Listener>> listeners;
};

/// Steps the nodes: all actions, then all updates, then all timers.
class Scheduler {
public:
    void step(float dt);

    /// Multiplies the time that the nodes are given.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

private:
    friend class Node;

    static void stepActions(Node& node, float dt);
    static void stepTimers(Node& node, float dt);

    Roster m_acting;
    Roster m_updating;
    Roster m_timing;
    float m_timeScale = 1;
};

} // namespace rt
