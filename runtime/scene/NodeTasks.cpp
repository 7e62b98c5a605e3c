// The side of Node that faces the scheduler and the input.

#include "runtime/Director.h"
#include "runtime/core/Post.h"
#include "runtime/scene/Node.h"
#include "runtime/scene/Scheduler.h"

#include <algorithm>

namespace rt {

// Creates the tasks on first use. Methods that only stop or query test m_tasks instead, so that
// they do not create any.
NodeTasks& Node::tasks()
{
    if (!m_tasks)
        m_tasks = std::make_unique<NodeTasks>();
    return *m_tasks;
}

void Node::endTasks()
{
    if (m_tasks) {
        stopAllActions();
        unscheduleUpdate();
        // Only marked, because this may be called from a timer's own callback, and erasing the
        // timer would destroy the function while it runs. Scheduler::stepTimers() erases it
        // afterwards.
        for (const auto& timer : m_tasks->timers)
            timer->stopped = true;
    }
    for (Node* child : m_children)
        if (child)
            child->endTasks();
}

void Node::runAction(std::unique_ptr<Action> action)
{
    action->start(*this);
    tasks().actions.push_back({std::move(action)});
    // Joining does nothing for a node that has a place already. Waking comes second because
    // resting is recorded in that place.
    m_tasks->acting.join(director().scheduler().m_acting, *this);
    m_tasks->acting.setResting(false);
}

void Node::stopAllActions()
{
    if (!m_tasks)
        return;
    for (auto& running : m_tasks->actions)
        running.stopped = true;
    // So that the next step drops them.
    m_tasks->acting.setResting(false);
}

std::size_t Node::countRunningActions() const
{
    return m_tasks ? static_cast<std::size_t>(
                         std::ranges::count(m_tasks->actions, false, &NodeTasks::RunningAction::stopped))
                   : 0;
}

void Node::restActions()
{
    if (m_tasks)
        m_tasks->acting.setResting(true);
}

void Node::wakeActions()
{
    if (m_tasks)
        m_tasks->acting.setResting(false);
}

bool Node::areActionsResting() const
{
    return m_tasks && m_tasks->acting.isResting();
}

void Node::scheduleUpdate()
{
    // A second request keeps the first place, so update() is still called once a frame.
    tasks().updating.join(director().scheduler().m_updating, *this);
}

void Node::unscheduleUpdate()
{
    if (m_tasks)
        m_tasks->updating.leave();
}

void Node::schedule(std::string key, float interval, std::function<void(float)> callback)
{
    // Has to precede the adding: afterwards it would stop the new timer as well, and the key would
    // have been moved away.
    unschedule(key);
    tasks().timers.push_back(
        std::make_unique<NodeTasks::Timer>(NodeTasks::Timer{std::move(key), interval, std::move(callback)}));
    m_tasks->timing.join(director().scheduler().m_timing, *this);
}

void Node::unschedule(std::string_view key)
{
    if (m_tasks)
        for (const auto& timer : m_tasks->timers)
            timer->stopped |= timer->key == key;
}

void Node::post(std::function<void()> function)
{
    // The weak reference does not keep the node alive while the function waits; the strong one
    // taken inside holds it until the function has returned.
    rt::post([self = WeakRef(this), function = std::move(function)] {
        if (const Ref<Node> held = self.get())
            function();
    });
}

Listener* Node::addListener(std::unique_ptr<Listener> listener)
{
    // Each listener has its own allocation, so the pointer handed out stays valid when the vector
    // grows.
    return tasks().listeners.emplace_back(std::move(listener)).get();
}

Listener* Node::addTouchListener(TouchListener listener)
{
    return addListener(std::make_unique<Listener>(*this, std::move(listener)));
}

Listener* Node::addMultiTouchListener(MultiTouchListener listener)
{
    return addListener(std::make_unique<Listener>(*this, std::move(listener)));
}

Listener* Node::addKeyListener(KeyListener listener)
{
    return addListener(std::make_unique<Listener>(*this, std::move(listener)));
}

Listener* Node::swallowTouches()
{
    return addTouchListener({.began = [](const Touch&) { return true; }, .swallows = true});
}

} // namespace rt
