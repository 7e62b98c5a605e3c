#pragma once

#include "tools/baker/support/Files.h"

namespace baker {

/// Results of earlier bakes, each under the digest of all that went into it. Many bakes may share one at once.
class Cache {
public:
    explicit Cache(Path folder) : m_folder(std::move(folder)) {}

    bool has(const std::string& key) const { return std::filesystem::exists(pathOf(key)); }
    std::optional<std::string> read(const std::string& key) const { return tryReadFile(pathOf(key)); }
    void write(const std::string& key, std::string_view bytes) const { writeFile(pathOf(key), bytes); }

    /// Keeps bytes under their own digest, which it returns.
    std::string keep(std::string_view bytes) const
    {
        std::string key = digest(bytes);
        if (!has(key))
            write(key, bytes);
        return key;
    }

    Path pathOf(const std::string& key) const { return m_folder / key.substr(0, 2) / key.substr(2); }

private:
    Path m_folder;
};

} // namespace baker
