/*
 * Resolves a name against the search paths and fetches its bytes through the reader.
 */
#include "runtime/core/Files.h"

namespace rt {

std::optional<std::string> Files::read(const std::string& name) const
{
    if (!m_reader || name.empty())
        return std::nullopt;
    // Stripped first, so a name given with one prefix may be found under an earlier one.
    const std::string bare = shortName(name);
    for (const std::string& prefix : m_searchPaths)
        if (auto bytes = m_reader(prefix + bare))
            return bytes;
    return m_reader(bare);
}

std::string Files::shortName(const std::string& name) const
{
    for (const std::string& prefix : m_searchPaths)
        if (name.starts_with(prefix))
            return name.substr(prefix.size());
    return name;
}

} // namespace rt
