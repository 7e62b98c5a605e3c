#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

/// The folder of packaged files. A path may hold "..", but one that leads out of the folder names no file.
class AssetFolder {
public:
    /// Throws a StartFailure when the folder holds no pack.
    explicit AssetFolder(std::filesystem::path root);

    std::optional<std::string> read(const std::string& path) const;
    bool contains(const std::string& path) const;

private:
    /// Empty when the path leads outside.
    std::filesystem::path resolve(const std::string& path) const;

    std::filesystem::path m_root;
};

/// The writable folder, locked against every other copy of the game for as long as this lives.
class DataFolder {
public:
    /// Makes the folder when needed. Throws a StartFailure when it cannot be made or written, or another copy holds
    /// it. From then on, a write past the system's limit on the size of files fails, and no longer ends the process.
    explicit DataFolder(std::filesystem::path root);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    std::string pathOf(const std::string& name) const { return m_root.string() + "/" + name; }

private:
    std::filesystem::path m_root;
    int m_lockFile = -1;
};

} // namespace desktop
