#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

/// How the runtime reads pictures, fonts, sounds and shaders. It opens no file itself: its user gives it a reader.
class Files {
public:
    /// The whole of a packaged file, or nothing when there is none.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    void setReader(Reader reader) { m_reader = std::move(reader); }
    /// Prefixes, each with its slash, that are tried in order before the bare name.
    void setSearchPaths(std::vector<std::string> prefixes) { m_searchPaths = std::move(prefixes); }

    std::optional<std::string> read(const std::string& name) const;
    /// The name without a search path at its front, so that caches hold a file once however it is named.
    std::string shortName(const std::string& name) const;

private:
    Reader m_reader;
    std::vector<std::string> m_searchPaths;
};

} // namespace rt
