#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace desktop {

/// Shows notices through the desktop's notify-send, started directly (no shell reads the texts) and never waited for.
class Notifier {
public:
    void show(const std::string& title, const std::string& message);

private:
    std::vector<pid_t> m_children;
};

} // namespace desktop
