#pragma once

#include <cstddef>
#include <functional>

namespace baker {

/// Calls work(0) to work(count - 1) on the cores that are idle, and passes on the exception of the lowest index.
/// Calls may nest: together they never run more threads than there are cores.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace baker
