/*
 * Spawns a process for each notice and keeps its id, so that a later notice can reap it once it
 * has exited.
 */
#include "platform/desktop/window/Notifier.h"

#include "runtime/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace desktop {

void Notifier::show(const std::string& title, const std::string& message)
{
    // Zero means still running; the id of an exited child, or an error, drops the entry.
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // After the bare dashes, a title such as "-5 coins" is text, not an option.
    const std::array<const char*, 6> arguments{"notify-send", "--app-name=Stonewheel", "--",
                                               title.c_str(), message.c_str(),         nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) == 0)
        m_children.push_back(child);
    else
        rt::log(rt::LogPriority::Warning, "Cannot start notify-send to show: " + message);
}

} // namespace desktop
