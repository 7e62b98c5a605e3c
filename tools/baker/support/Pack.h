#pragma once

#include "tools/baker/support/Fault.h"
#include "tools/baker/support/Files.h"

#include <functional>
#include <map>

namespace baker {

/// The folder of baked files. A manifest beside it remembers what each was made from, so only changes are written.
class Pack {
public:
    explicit Pack(Path folder);

    void add(const std::string& name, std::string_view bytes);

    /// Copies a file, unless the pack has it from a source of the same version.
    void addCopy(const std::string& name, const Path& source, const std::string& version);

    /// Whether this bake has added the file.
    bool has(const std::string& name) const { return m_versions.contains(name); }

    /// Removes what the last bake wrote and this one did not, and returns how many files this one wrote.
    int finish();

private:
    using Versions = std::map<std::string, std::string>;

    void writeManifest(const Versions& versions) const;
    /// Records the file, and says whether it must be written.
    bool claim(const std::string& name, const std::string& version);
    Path manifestPath() const { return m_folder.string() + ".manifest"; }

    Path m_folder;
    std::mutex m_mutex;
    Versions m_oldVersions;
    Versions m_versions;
    int m_written = 0;
};

} // namespace baker
