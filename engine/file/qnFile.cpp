/*
 * Reads and writes named files of the writable directory through one stdio handle, and loads whole
 * files from the packaged assets or from a device path. The host turns a name into a real path
 * before stdio sees it, and also reads the assets. A failed write is remembered until close, which
 * reports it and resets the object for the next open. The resource root is shared by all objects.
 */
#include "engine/file/qnFile.h"

#include "engine/core/qnLogger.h"
#include "engine/host/qnHost.h"
#include "engine/util/qnStringHelper.h"
#include "runtime/Director.h"
#include "runtime/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

std::string getRealPath(std::string_view name)
{
    return qnHost::get().getRealPath(std::string(name));
}

} // namespace

bool qnFile::isExistFile(std::string_view name)
{
    std::error_code error;
    // The overload with an error code gives false when the lookup fails, instead of throwing.
    return std::filesystem::exists(getRealPath(name), error);
}

bool qnFile::deleteFile(std::string_view name)
{
    return std::remove(getRealPath(name).c_str()) == 0;
}

bool qnFile::renameFile(std::string_view name, std::string_view newName)
{
    return std::rename(getRealPath(name).c_str(), getRealPath(newName).c_str()) == 0;
}

bool qnFile::open(std::string_view name, const char* mode)
{
    // Frees the handle of an earlier file, but drops the result. A caller who must know whether
    // that file is complete has to call close first.
    close();
    m_file = std::fopen(getRealPath(name).c_str(), mode);
    return m_file != nullptr;
}

bool qnFile::createAfresh(std::string_view name)
{
    close();
    const std::string path = getRealPath(name);
    // Fails on a folder, which then stays and makes the open fail.
    unlink(path.c_str());
    // "x" makes the open fail on anything that has come to lie at the path since, a link included.
    m_file = std::fopen(path.c_str(), "wbx");
    return m_file != nullptr;
}

bool qnFile::close()
{
    // fclose writes out what is still buffered, so a full disk may show only here. With no file
    // open this counts as a success, unless a write was tried in the meantime.
    const bool flushed = !m_file || std::fclose(m_file) == 0;
    const bool complete = flushed && !m_writeFailed;
    m_file = nullptr;
    m_writeFailed = false;
    return complete;
}

bool qnFile::flushToDisk()
{
    // fflush hands the buffered bytes to the system and fsync has the system store them. In the
    // other order the buffered bytes would miss the sync.
    return m_file && std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
}

bool qnFile::write(const void* data, std::size_t length)
{
    const bool written = m_file && std::fwrite(data, 1, length, m_file) == length;
    // A later write that succeeds does not clear an earlier failure.
    m_writeFailed = m_writeFailed || !written;
    return written;
}

bool qnFile::writeInt(int value)
{
    return write(&value, sizeof value);
}

bool qnFile::writeBool(bool flag)
{
    const std::uint8_t byte = flag ? 1 : 0;
    return write(&byte, sizeof byte);
}

bool qnFile::read(void* buffer, std::size_t length)
{
    return m_file && std::fread(buffer, 1, length, m_file) == length;
}

int qnFile::readInt()
{
    int value = 0;
    // A short read may have filled some of the bytes, so the value is dropped for 0.
    return read(&value, sizeof value) ? value : 0;
}

bool qnFile::readBool()
{
    std::uint8_t byte = 0;
    return read(&byte, sizeof byte) && byte != 0;
}

void qnFile::setResourceRootPath(std::string_view root)
{
    m_resourceRootPath = root;
    std::vector<std::string> searchPaths;
    // A root of "data" gives the search path "data/". Without a root the list stays empty and
    // resource names are used as they are.
    if (!root.empty())
        searchPaths.push_back(getResourcePath(""));
    rt::director().files().setSearchPaths(std::move(searchPaths));
}

std::string qnFile::getResourcePath(std::string_view name)
{
    return m_resourceRootPath.empty() ? std::string(name) : m_resourceRootPath + "/" + std::string(name);
}

std::optional<std::string> qnFile::getResourceFileData(std::string_view name)
{
    return getAssetFileData(getResourcePath(name));
}

std::optional<std::string> qnFile::getAssetFileData(std::string_view path)
{
    // Normalising moves any ".." that cannot be resolved to the front, so a look at the first part
    // is enough: "a/../b.png" becomes "b.png" and is read, while "a/../../b.png" becomes
    // "../b.png" and is refused. The test for empty comes first because an empty path has no first
    // part.
    const std::filesystem::path resolved = std::filesystem::path(path).lexically_normal();
    if (resolved.empty() || resolved.has_root_path() || *resolved.begin() == "..")
        return std::nullopt;
    return qnHost::get().readAsset(resolved.generic_string());
}

std::optional<std::string> qnFile::getFileData(const std::string& path, std::size_t largest)
{
    // Opening a pipe to read would otherwise wait for someone to write to it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> content;
    struct stat status {};
    // The open descriptor is examined rather than the path, so the type and size belong to the
    // very file that is read, even if the path is replaced meanwhile.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= largest) {
        content.emplace(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        while (done < content->size()) {
            const ssize_t count = ::read(descriptor, content->data() + done, content->size() - done);
            // A signal came before any byte was read, so the same read is tried again.
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            done += static_cast<std::size_t>(count);
        }
        // A file that shrank or failed midway gives nothing, rather than a text with zeros at its
        // end.
        if (done < content->size())
            content.reset();
    }
    ::close(descriptor);
    return content;
}

const char* qnFile::readLine(const char* source, std::span<char> destination)
{
    if (*source == '\0')
        return nullptr;
    std::string_view line(source, std::strcspn(source, "\n"));
    // Fixed before the line is cut, so the rest of an overlong line is skipped and not returned as
    // a line of its own. For "ab\r\ncd" the copy is "ab" and the result points at "cd".
    const char* next = source + line.size();
    if (*next == '\n') {
        ++next;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    }
    if (!destination.empty()) {
        // One byte is kept for the closing zero: a destination of 4 takes at most 3 bytes of text.
        line = qnStringHelper::cutUtf8(line, destination.size() - 1);
        destination[line.copy(destination.data(), line.size())] = '\0';
    }
    return next;
}
