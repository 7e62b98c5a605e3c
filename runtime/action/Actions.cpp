/*
 * Builds the actions that change nodes over time; the functions at the end are the way in to the
 * hidden classes. A step() gives nothing while an action goes on, and the unused seconds once it
 * is done. Sequence and Repeat pass that remainder on, so a chain of short actions keeps time
 * whatever the frame length. A Tween turns elapsed time into progress and leaves the effect to
 * apply().
 */
#include "runtime/action/Actions.h"

#include "runtime/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

void Tween::start(Node& target)
{
    // Without the reset, a tween under Repeat would end at once on its second pass.
    m_elapsed = 0;
    begin(target);
}

std::optional<float> Tween::step(Node& target, float dt)
{
    m_elapsed += dt;
    // A time of 0 or less fails this test for any dt from 0 up, so the division never meets a
    // zero.
    if (m_elapsed < m_seconds) {
        apply(target, m_elapsed / m_seconds);
        return std::nullopt;
    }
    apply(target, 1);
    // A tween of 0.3 s that stands at 0.25 s and gets 0.1 s returns 0.05. The minimum matters for
    // negative times: at -1 s the difference would be 1.1, more than the step had.
    return std::min(dt, m_elapsed - m_seconds);
}

namespace act {
namespace {

/// Takes one property of the node from what it is to a goal.
template <class Value>
class PropertyTo : public Tween {
public:
    using Getter = Value (*)(const Node&);
    using Setter = void (*)(Node&, Value);

    PropertyTo(float seconds, Value goal, Getter get, Setter set) : Tween(seconds), m_goal(goal), m_get(get), m_set(set)
    {}

    // The start value is read when the tween begins, not when it is built, so it follows what
    // earlier actions did. A repeated tween therefore begins its second pass at the goal, and
    // changes nothing unless something has moved the node's value back.
    void begin(Node& target) override { m_from = m_get(target); }
    void apply(Node& target, float progress) override
    {
        // The last step sets the goal itself, so that rounding in the interpolation cannot leave
        // the property slightly off.
        m_set(target, progress == 1 ? m_goal : m_from + (m_goal - m_from) * progress);
    }

private:
    Value m_from{};
    Value m_goal;
    Getter m_get;
    Setter m_set;
};

class Delay : public Tween {
public:
    using Tween::Tween;
    void apply(Node&, float) override {}
};

class Ease : public Tween {
public:
    // The base is initialised first, so the inner tween's length is read before the pointer is
    // moved away.
    Ease(TweenPtr inner, float exponent) : Tween(inner->seconds()), m_inner(std::move(inner)), m_exponent(exponent) {}

    void begin(Node& target) override { m_inner->begin(target); }
    // Only the inner tween's begin() and apply() are used, and its own elapsed time plays no part.
    // With an exponent of 2, half the time gives a quarter of the way; 0 and 1 stay as they are.
    void apply(Node& target, float progress) override { m_inner->apply(target, std::pow(progress, m_exponent)); }

private:
    TweenPtr m_inner;
    float m_exponent;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

    std::optional<float> step(Node& target, float dt) override
    {
        m_effect(target);
        // It uses no time, so what follows in a Sequence starts within the same step.
        return dt;
    }

private:
    std::function<void(Node&)> m_effect;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : m_actions(std::move(actions)) {}

    void start(Node& target) override { startAt(target, 0); }
    std::optional<float> step(Node& target, float dt) override
    {
        std::optional<float> left = dt;
        // Each finished action hands its remainder to the next: with 0.1 s, one that needs 0.04 s
        // more leaves 0.06 s for its successor. An empty sequence returns the whole step.
        while (m_current < m_actions.size() && (left = m_actions[m_current]->step(target, *left)))
            startAt(target, m_current + 1);
        return left;
    }

private:
    void startAt(Node& target, std::size_t index)
    {
        m_current = index;
        // An action is started only when its turn comes, so it sees the node as its predecessor
        // left it. An index past the end marks the sequence as done.
        if (index < m_actions.size())
            m_actions[index]->start(target);
    }

    std::vector<ActionPtr> m_actions;
    std::size_t m_current = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : m_actions(std::move(actions)) {}

    void start(Node& target) override
    {
        m_running.clear();
        for (const ActionPtr& action : m_actions) {
            action->start(target);
            // These pointers do not own; m_actions keeps the actions alive so that a repeat can
            // start them again.
            m_running.push_back(action.get());
        }
    }
    std::optional<float> step(Node& target, float dt) override
    {
        float left = dt;
        for (Action*& action : m_running) {
            if (const auto unused = action->step(target, dt)) {
                // Every action gets the full dt, and the smallest remainder belongs to the one
                // that ended last: remainders of 0.07 and 0.02 give 0.02.
                left = std::min(left, *unused);
                // Only marked here and erased after the loop, since erasing now would upset the
                // iteration.
                action = nullptr;
            }
        }
        std::erase(m_running, nullptr);
        return m_running.empty() ? std::optional(left) : std::nullopt;
    }

private:
    std::vector<ActionPtr> m_actions;
    std::vector<Action*> m_running;
};

class Repeat : public Action {
public:
    /// No count repeats for ever.
    Repeat(ActionPtr inner, std::optional<int> times) : m_inner(std::move(inner)), m_times(times) {}

    void start(Node& target) override
    {
        m_passes = 0;
        m_inner->start(target);
    }
    std::optional<float> step(Node& target, float dt) override
    {
        // A count of 0 or less never steps the inner action and returns all of dt.
        while (!m_times || m_passes < *m_times) {
            // Several passes can fit in one step: an inner tween of 0.04 s given 0.1 s ends twice,
            // then goes on with the last 0.02 s.
            const auto left = m_inner->step(target, dt);
            if (!left)
                return std::nullopt;
            m_inner->start(target);
            if (m_times)
                ++m_passes;
            else if (*left >= dt)
                return std::nullopt; // What takes no time would otherwise never let the frame end.
            dt = *left;
        }
        return dt;
    }

private:
    ActionPtr m_inner;
    std::optional<int> m_times;
    int m_passes = 0;
};

} // namespace

TweenPtr moveTo(float seconds, Vec2 position)
{
    return std::make_unique<PropertyTo<Vec2>>(
        seconds, position, [](const Node& node) { return node.getPosition(); },
        [](Node& node, Vec2 value) { node.setPosition(value); });
}

TweenPtr scaleTo(float seconds, float scale)
{
    return std::make_unique<PropertyTo<Vec2>>(
        seconds, Vec2{scale, scale}, [](const Node& node) { return node.getScaleXY(); },
        [](Node& node, Vec2 value) { node.setScaleXY(value); });
}

TweenPtr fadeTo(float seconds, int opacity)
{
    // The fade is reckoned in floats and cut to an integer only when set: halfway from 255 to 0 is
    // 127.5, set as 127.
    return std::make_unique<PropertyTo<float>>(
        seconds, static_cast<float>(opacity), [](const Node& node) { return static_cast<float>(node.getOpacity()); },
        [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); });
}

TweenPtr fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

TweenPtr delay(float seconds)
{
    return std::make_unique<Delay>(seconds);
}

TweenPtr easeIn(TweenPtr tween, float rate)
{
    return std::make_unique<Ease>(std::move(tween), rate);
}

ActionPtr call(std::function<void()> function)
{
    return std::make_unique<Instant>([function = std::move(function)](Node&) {
        // An empty function is allowed and does nothing, where calling it would throw.
        if (function)
            function();
    });
}

ActionPtr removeSelf()
{
    return std::make_unique<Instant>(&Node::removeFromParent);
}

ActionPtr sequence(std::vector<ActionPtr> actions)
{
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions)
{
    return std::make_unique<Spawn>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times)
{
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action)
{
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

} // namespace act
} // namespace rt
