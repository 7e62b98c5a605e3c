#pragma once

#include <functional>

namespace rt {

/// Queues a function for the game thread, which runs it after the updates and timers of a frame. Any thread.
/// For one that touches a node, see Node::post.
void post(std::function<void()> function);

/// Runs what is queued now; what that posts in turn waits for the next call. The director calls it.
void runPostedFunctions();
void dropPostedFunctions();

} // namespace rt
