#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

/// A shell command that runs for as long as this lives, and is then sent a signal.
class Process {
public:
    explicit Process(const std::string& command, int endSignal = SIGTERM) : m_endSignal(endSignal)
    {
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&m_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot start " + command);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process()
    {
        kill(m_id, m_endSignal);
        waitpid(m_id, nullptr, 0);
    }

private:
    pid_t m_id = 0;
    int m_endSignal;
};
