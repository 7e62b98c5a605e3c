#pragma once

#include <functional>
#include <string_view>

namespace rt {

enum class LogPriority { Verbose, Debug, Info, Warning, Error, Fatal };

using LogSink = std::function<void(LogPriority, std::string_view line)>;

/// Writes one line: to the sink, or with none to standard error if it is at or above the threshold. Any thread.
void log(LogPriority priority, std::string_view line);
/// An empty sink restores standard error.
void setLogSink(LogSink sink);
/// The lowest priority that reaches standard error; Info at the start.
void setLogThreshold(LogPriority lowest);

} // namespace rt
