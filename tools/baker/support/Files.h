#pragma once

#include "tools/baker/support/Text.h"

#include <filesystem>

namespace baker {

using Path = std::filesystem::path;

std::optional<std::string> tryReadFile(const Path& path);

/// Throws a fault when the file cannot be read.
std::string readFile(const Path& path);

/// Makes the folders on the way. Nobody ever sees the file half written, not even another bake.
void writeFile(const Path& path, std::string_view bytes);

/// The files with an extension anywhere under root/folder, sorted and named from the root.
Words findFiles(const Path& root, const std::string& folder, std::string_view extension);

/// A name for the bytes that no other bytes have.
std::string digest(std::string_view bytes);

/// A temporary folder that ends with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(std::string_view name) const { return m_path / name; }

    /// Runs a program here, with no shell, and returns all that it printed. Throws a fault when it fails.
    std::string run(const Words& command) const;

private:
    Path m_path;
};

} // namespace baker
