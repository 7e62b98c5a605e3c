/*
 * Keeps a locked queue that is emptied in one go.
 */
#include "runtime/core/Post.h"

#include <mutex>
#include <utility>
#include <vector>

namespace rt {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;

std::vector<std::function<void()>> takeQueue()
{
    const std::scoped_lock lock(g_mutex);
    // Taken whole under the lock but run without it, so that a function may itself post without a
    // deadlock.
    return std::exchange(g_queue, {});
}

} // namespace

void post(std::function<void()> function)
{
    const std::scoped_lock lock(g_mutex);
    g_queue.push_back(std::move(function));
}

void runPostedFunctions()
{
    for (const auto& function : takeQueue())
        function();
}

void dropPostedFunctions()
{
    takeQueue();
}

} // namespace rt
