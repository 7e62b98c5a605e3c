#pragma once

#include <filesystem>

namespace desktop {

/// A fresh private folder, removed with all it holds when this ends. Throws when it cannot be made.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace desktop
