/*
 * Hands out indexes through one atomic counter, from which the calling thread and its helpers draw
 * until it reaches the count.
 */
#include "tools/baker/support/Parallel.h"

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>
#include <vector>

namespace baker {
namespace {

// The caller's own thread takes one core, hence the minus one; an unknown core count of 0 leaves
// no helpers.
std::counting_semaphore<> g_idleCores(std::max(1U, std::thread::hardware_concurrency()) - 1);

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto runNext = [&] {
        const std::size_t index = next++;
        try {
            // Another thread may have taken the last index since the loop looked.
            if (index < count)
                work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };

    std::vector<std::jthread> helpers;
    while (next < count) {
        while (next + helpers.size() + 1 < count && g_idleCores.try_acquire()) {
            helpers.emplace_back([&] {
                while (next < count)
                    runNext();
                g_idleCores.release();
            });
        }
        runNext();
    }
    // Joins the helpers, so that each failure is in its slot before the scan.
    helpers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace baker
