#pragma once

#include "runtime/action/Action.h"
#include "runtime/core/Geometry.h"

#include <functional>
#include <vector>

/// node->runAction(sequence(easeIn(scaleTo(0.3f, 1), 2), fadeOut(1), removeSelf()));
namespace rt::act {

TweenPtr moveTo(float seconds, Vec2 position);
TweenPtr scaleTo(float seconds, float scale);
/// Opacity from 0 to 255.
TweenPtr fadeTo(float seconds, int opacity);
TweenPtr fadeOut(float seconds);
TweenPtr delay(float seconds);

/// Progress p becomes p to the power of `rate`.
TweenPtr easeIn(TweenPtr tween, float rate);

/// The function may capture the target, or an owner of it, as a plain pointer.
ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> actions);
/// All at once, until the last is done.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(std::unique_ptr<Actions>... actions)
{
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
ActionPtr sequence(std::unique_ptr<Actions>... actions)
{
    return sequence(listOf(std::move(actions)...));
}

template <class... Actions>
ActionPtr spawn(std::unique_ptr<Actions>... actions)
{
    return spawn(listOf(std::move(actions)...));
}

} // namespace rt::act
