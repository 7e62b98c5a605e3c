/*
 * Sends each line to one process-wide sink or to standard error, under one lock.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <mutex>

namespace rt {
namespace {

// Recursive, because the sink runs with the lock held and may log in turn.
std::recursive_mutex g_mutex;
LogSink g_sink;
LogPriority g_threshold = LogPriority::Info;

} // namespace

void log(LogPriority priority, std::string_view line)
{
    // Indexed by priority, so the letters must keep the order of LogPriority.
    constexpr std::string_view LETTERS = "VDIWEF";
    const std::scoped_lock lock(g_mutex);
    // A sink gets every line; the threshold is not consulted.
    if (g_sink)
        g_sink(priority, line);
    else if (priority >= g_threshold)
        std::fprintf(stderr, "[%c] %.*s\n", LETTERS[static_cast<std::size_t>(priority)], static_cast<int>(line.size()),
                     line.data());
}

void setLogSink(LogSink sink)
{
    const std::scoped_lock lock(g_mutex);
    g_sink = std::move(sink);
}

void setLogThreshold(LogPriority lowest)
{
    const std::scoped_lock lock(g_mutex);
    g_threshold = lowest;
}

} // namespace rt
