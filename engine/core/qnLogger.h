#pragma once

#include "engine/core/qnSingleton.h"

#include <string>

/// How much detail a line is. A line is written when its level is at most the logger's.
enum class LogLevel { Error = 0, Warn = 1, Info = 2, Debug = 3, Trace = 4, All = 6 };

/// Writes level-filtered lines to the platform's log. With no logger alive, only errors are written.
class qnLogger : public qnSingleton<qnLogger> {
public:
    void setLogLevel(LogLevel level) { m_level = level; }

    [[gnu::format(printf, 2, 3)]] static void log(LogLevel level, const char* format, ...);

    /// Writes the text verbatim: it is never read as a format.
    static void log(LogLevel level, const std::string& text);

private:
    static bool isWritten(LogLevel level);

    LogLevel m_level = LogLevel::Info;
};
