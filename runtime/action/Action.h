#pragma once

#include <memory>
#include <optional>

namespace rt {

class Node;

/// Something that happens to a node over time. The node owns it, and it ends with the node.
class Action {
public:
    virtual ~Action() = default;

    /// Called before the first step, and again whenever it is repeated.
    virtual void start(Node& /*target*/) {}
    /// Nothing while it goes on; once it is done, the seconds of `dt` that it had no use for.
    virtual std::optional<float> step(Node& target, float dt) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// Changes its target from how it was at the start, over a fixed time. A time of 0 or less ends at the first step.
class Tween : public Action {
public:
    explicit Tween(float seconds) : m_seconds(seconds) {}

    void start(Node& target) final;
    std::optional<float> step(Node& target, float dt) final;

    float seconds() const { return m_seconds; }
    virtual void begin(Node& /*target*/) {}
    /// Progress runs from 0 to 1.
    virtual void apply(Node& target, float progress) = 0;

private:
    float m_seconds;
    float m_elapsed = 0;
};

using TweenPtr = std::unique_ptr<Tween>;

} // namespace rt
