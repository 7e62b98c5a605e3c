/*
 * Filters each line by level and hands it to the runtime's log with a tag and a priority looked up
 * by that level. The formatting overload ends in the verbatim one.
 */
#include "engine/core/qnLogger.h"

#include "runtime/core/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace {

// Counts the closing zero, so vsnprintf cuts a formatted line after 24575 characters.
constexpr std::size_t LINE_BUFFER_BYTES = 24576;

struct LevelStyle {
    const char* tag;
    rt::LogPriority priority;
};

/// By level.
constexpr std::array<LevelStyle, 7> LEVEL_STYLES{{
    {"ERROR", rt::LogPriority::Error},
    {"WARN", rt::LogPriority::Warning},
    {"INFO", rt::LogPriority::Info},
    {"DEBUG", rt::LogPriority::Info},
    {"TRACE", rt::LogPriority::Info},
    {"", rt::LogPriority::Info},
    {"ALL", rt::LogPriority::Info},
}};

} // namespace

bool qnLogger::isWritten(LogLevel level)
{
    const qnLogger* logger = getInstance();
    return level <= (logger ? logger->m_level : LogLevel::Error);
}

void qnLogger::log(LogLevel level, const char* format, ...)
{
    if (!isWritten(level))
        return;
    std::array<char, LINE_BUFFER_BYTES> line;
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    // The explicit std::string matters: a plain char pointer would pick the variadic overload
    // again and be read as a format.
    log(level, std::string(line.data()));
}

void qnLogger::log(LogLevel level, const std::string& text)
{
    if (!isWritten(level))
        return;
    // The level's value is the index: Trace is 4 and All is 6, so the entry between them must
    // stay.
    const LevelStyle& style = LEVEL_STYLES[static_cast<std::size_t>(level)];
    rt::log(style.priority, std::string(style.tag) + ": " + text);
}
