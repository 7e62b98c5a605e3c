/*
 * Writes a baked file only when its version differs from the one in the last bake's manifest, or
 * the file is gone. The constructor loads that manifest, add and addCopy ask claim whether to
 * write, and finish sweeps leftovers and stores the new versions. claim does its bookkeeping under
 * a mutex; finish takes no lock, so it must come after the last add.
 */
#include "tools/baker/support/Pack.h"

namespace baker {

namespace fs = std::filesystem;

Pack::Pack(Path folder) : m_folder(std::move(folder))
{
    for (const std::string& line : splitLines(tryReadFile(manifestPath()).value_or(""))) {
        const std::size_t blank = line.find(' ');
        // The version ends at the first blank, so a name may hold blanks but a version may not.
        m_oldVersions[line.substr(blank + 1)] = line.substr(0, blank);
    }
}

bool Pack::claim(const std::string& name, const std::string& version)
{
    const Path path(name);
    if (path.is_absolute() || std::ranges::find(path, "..") != path.end())
        throw Fault("the file " + quote(name) + " would lie outside the pack");
    const std::lock_guard lock(m_mutex);
    if (!m_versions.emplace(name, version).second)
        throw Fault("the file " + quote(name) + " is made twice");
    const auto old = m_oldVersions.find(name);
    if (old != m_oldVersions.end() && old->second == version && fs::exists(m_folder / name))
        return false;
    // A bake that is cut short must leave no version that lies, but the names, so that the next can sweep them.
    if (m_written++ == 0) {
        // m_oldVersions itself keeps the true versions, so later claims in this bake can still
        // skip unchanged files.
        Versions unknown = m_oldVersions;
        for (auto& entry : unknown)
            entry.second = "?";
        writeManifest(unknown);
    }
    fs::remove(m_folder / name);
    return true;
}

void Pack::add(const std::string& name, std::string_view bytes)
{
    if (claim(name, digest(bytes)))
        writeFile(m_folder / name, bytes);
}

void Pack::addCopy(const std::string& name, const Path& source, const std::string& version)
{
    if (claim(name, version))
        writeFile(m_folder / name, readFile(source));
}

int Pack::finish()
{
    // Equal versions are not enough: rewriting a file that had gone missing leaves "?" in the
    // manifest, which must be replaced.
    if (m_written == 0 && m_versions == m_oldVersions)
        return 0;
    // Files go before the manifest forgets them, so that the next bake can repeat a sweep that was
    // cut short.
    for (const auto& [name, version] : m_oldVersions) {
        if (!has(name))
            fs::remove(m_folder / name);
    }
    writeManifest(m_versions);
    return m_written;
}

void Pack::writeManifest(const Versions& versions) const
{
    std::string manifest;
    for (const auto& [name, version] : versions)
        manifest += concat(version, ' ', name, '\n');
    writeFile(manifestPath(), manifest);
}

} // namespace baker
