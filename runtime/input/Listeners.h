#pragma once

#include "runtime/core/Geometry.h"

#include <functional>
#include <span>
#include <variant>

namespace rt {

/// One finger, in window points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class Key { Back = 6 };

/// Hears touches one by one, front-most node first. Any handler may be left empty.
///
///     addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallows = true});
struct TouchListener {
    /// True claims the touch: only then do the other handlers hear of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// Also takes the place of `ended` when the listener was switched off, or its node left the scene, meanwhile.
    std::function<void(const Touch&)> cancelled;
    /// Whether a touch that it claims goes no further.
    bool swallows = false;
};

/// Hears, all at once, the touches of an event that no TouchListener has swallowed.
struct MultiTouchListener {
    using Handler = std::function<void(std::span<const Touch>)>;
    Handler began;
    Handler moved;
    Handler ended;
    Handler cancelled;
};

/// Hears the keys, front-most node first.
struct KeyListener {
    std::function<void(Key)> released;
    /// Whether a key that it hears goes no further.
    bool swallows = false;
};

class Input;
class Node;

/// A listener as its node holds it.
class Listener {
public:
    using Handlers = std::variant<TouchListener, MultiTouchListener, KeyListener>;

    Listener(Node& owner, Handlers handlers);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    friend class Input;

    Input* m_input; ///< Null once the director is gone.
    Node& m_owner;
    Handlers m_handlers;
    bool m_enabled = true;
};

} // namespace rt
