#pragma once

#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// An open file of the writable directory, read and written in native byte order; and access to whole files.
class qnFile {
public:
    qnFile() = default;
    qnFile(const qnFile&) = delete;
    qnFile& operator=(const qnFile&) = delete;
    ~qnFile() { close(); }

    static bool isExistFile(std::string_view name);
    static bool deleteFile(std::string_view name);
    /// In one step, which replaces a file that has the new name.
    static bool renameFile(std::string_view name, std::string_view newName);

    /// Creates the file, or empties it.
    bool wOpenF(std::string_view name, const char* mode = "wb") { return open(name, mode); }
    /// Removes whatever file or link lies at the name, and creates an empty file there: never writes through a link.
    bool createAfresh(std::string_view name);
    bool rOpenF(std::string_view name, const char* mode = "rb") { return open(name, mode); }

    /// False when anything written since the file was opened failed to reach it.
    bool close();
    /// Waits until all that was written would survive a loss of power.
    bool flushToDisk();

    /// True when the whole block was written.
    bool write(const void* data, std::size_t length);
    bool writeInt(int value);
    bool writeBool(bool flag);

    /// True when the whole block was read.
    bool read(void* buffer, std::size_t length);
    /// 0 when the file ends first.
    int readInt();
    /// False when the file ends first.
    bool readBool();

    /// The runtime looks for its pictures, sounds, fonts and shaders under the root too.
    static void setResourceRootPath(std::string_view root);

    /// The asset path of a file under the resource root.
    static std::string getResourcePath(std::string_view name);

    /// The content of a packaged file under the resource root.
    static std::optional<std::string> getResourceFileData(std::string_view name);

    /// The content of the packaged file at an asset path. The path may hold "..", but never leads out of the assets.
    static std::optional<std::string> getAssetFileData(std::string_view path);

    /// The content of a regular file of the device's file system, which must not be longer than `largest` bytes.
    /// Nothing for a pipe, a device or a folder, and nothing is waited for.
    static std::optional<std::string> getFileData(const std::string& path,
                                                  std::size_t largest = std::numeric_limits<std::size_t>::max());

    /// Copies the line that starts at `source`, with a closing zero, and gives the start of the next; null at the end
    /// of the text. A line that the destination cannot hold is cut.
    static const char* readLine(const char* source, std::span<char> destination);

private:
    bool open(std::string_view name, const char* mode);

    static inline std::string m_resourceRootPath;

    std::FILE* m_file = nullptr;
    bool m_writeFailed = false;
};
