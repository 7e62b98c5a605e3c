/*
 * Steps the nodes through three rosters, for actions, updates and timers. An Enrolment and its
 * Roster entry point at each other, so leaving needs no search, and both sides must change
 * together. Departures leave null entries and stopped tasks are only marked, which lets callbacks
 * add and remove things during a step.
 */
#include "runtime/scene/Scheduler.h"

#include "runtime/scene/Node.h"

#include <utility>

namespace rt {

void Enrolment::join(Roster& roster, Node& node)
{
    if (m_roster)
        return;
    m_roster = &roster;
    m_index = roster.m_entries.size();
    roster.m_entries.push_back({&node, this});
}

void Enrolment::setResting(bool resting)
{
    if (m_roster)
        m_roster->m_entries[m_index].resting = resting;
}

bool Enrolment::isResting() const
{
    return m_roster && m_roster->m_entries[m_index].resting;
}

void Enrolment::leave()
{
    if (!m_roster)
        return;
    // Blanked and not erased, so that the indices of the other entries hold, also for a walk in
    // progress.
    m_roster->m_entries[m_index].node = nullptr;
    ++m_roster->m_gaps;
    m_roster = nullptr;
}

Roster::~Roster()
{
    // A node may outlive the roster; its enrolment must not reach back into it when it leaves.
    for (const Entry& entry : m_entries)
        if (entry.node)
            entry.enrolment->m_roster = nullptr;
}

void Roster::walk(void (*visit)(Node&, float), float dt)
{
    // Closed only once they are the most, since closing them tells every enrolment its new place.
    if (m_gaps > m_entries.size() - m_gaps)
        closeGaps();
    // The count is fixed beforehand, so newcomers wait. Entries are looked up afresh each time, as
    // a visit may make the vector grow.
    for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
        if (m_entries[i].resting)
            continue;
        Node* node = m_entries[i].node;
        if (node && node->isRunning() && !node->isPaused())
            visit(*node, dt);
    }
}

void Roster::closeGaps()
{
    m_gaps = 0;
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.node; });
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i].enrolment->m_index = i;
}

void Scheduler::step(float dt)
{
    dt *= m_timeScale;
    m_acting.walk(stepActions, dt);
    m_updating.walk([](Node& node, float seconds) { node.update(seconds); }, dt);
    m_timing.walk(stepTimers, dt);
}

void Scheduler::stepActions(Node& node, float dt)
{
    auto& actions = node.m_tasks->actions;
    // By index, since an action may start another.
    for (std::size_t i = 0, count = actions.size(); i < count; ++i)
        if (!actions[i].stopped && actions[i].action->step(node, dt))
            actions[i].stopped = true;

    std::erase_if(actions, [](const auto& running) { return running.stopped; });
    // A later runAction() joins again, at the end of the roster.
    if (actions.empty())
        node.m_tasks->acting.leave();
}

void Scheduler::stepTimers(Node& node, float dt)
{
    auto& timers = node.m_tasks->timers;
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        // This reference survives a callback that schedules another timer, since the vector holds
        // pointers.
        NodeTasks::Timer& timer = *timers[i];
        timer.elapsed += dt;
        // Time beyond the interval is passed on, not carried over: with interval 0.5 and steps of
        // 0.2, the third step calls back with 0.6 and counting restarts at 0.
        if (!timer.stopped && timer.elapsed >= timer.interval)
            timer.callback(std::exchange(timer.elapsed, 0.0f));
    }

    std::erase_if(timers, [](const auto& timer) { return timer->stopped; });
    if (timers.empty())
        node.m_tasks->timing.leave();
}

} // namespace rt
