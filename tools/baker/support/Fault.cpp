/*
 * Gathers messages from several threads under a mutex and prints them to stderr. The sets sort by
 * file, line and text, and a message repeated for the same place is kept once. Printing takes no
 * lock, so it must wait until the workers have finished.
 */
#include "tools/baker/support/Fault.h"

#include <cstdio>

namespace baker {

void Report::error(const Place& place, const std::string& message)
{
    const std::lock_guard lock(m_mutex);
    m_errors.emplace(place, message);
}

void Report::brokenReference(const Place& place, const std::string& message)
{
    const std::lock_guard lock(m_mutex);
    (m_lenient ? m_warnings : m_errors).emplace(place, message);
}

void Report::print(const std::string& folder, bool withWarnings) const
{
    const auto printAll = [&](const Messages& messages, const char* kind) {
        for (const auto& [place, message] : messages)
            std::fprintf(stderr, "%s/%s: %s: %s\n", folder.c_str(), place.describe().c_str(), kind, message.c_str());
    };
    if (withWarnings)
        printAll(m_warnings, "warning");
    else if (!m_warnings.empty())
        std::fprintf(stderr, "%zu broken references; --warnings lists them\n", m_warnings.size());
    printAll(m_errors, "error");
}

} // namespace baker
