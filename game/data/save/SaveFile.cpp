#include "game/data/save/SaveFile.h"

#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/host/qnHost.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view SAVE_KEY = STONEWHEEL_SAVE_KEY;
static_assert(SAVE_KEY.size() == 15, "STONEWHEEL_SAVE_KEY must have 15 characters");

/// Logs why the last call to the system failed.
bool fail(const char* step, const std::string& name)
{
    qnLogger::log(LogLevel::Error, "qnSave: cannot %s %s: %s", step, name.c_str(), std::strerror(errno));
    return false;
}

bool writeToDisk(const std::string& name, const std::string& bytes)
{
    qnFile file;
    if (!file.wOpenF(name))
        return fail("open", name);
    if (!file.write(bytes.data(), bytes.size()))
        return fail("write", name);
    if (!file.flushToDisk() || !file.close())
        return fail("flush", name);
    return true;
}

} // namespace

std::optional<std::string> SaveFile::read(const std::string& name)
{
    return qnFile::getFileData(qnHost::get().getRealPath(name));
}

bool SaveFile::replace(const std::string& name, const std::string& bytes)
{
    const std::string draft = name + ".new";
    if (writeToDisk(draft, bytes) && (qnFile::renameFile(draft, name) || fail("rename", draft)))
        return true;
    qnFile::deleteFile(draft);
    return false;
}

bool SaveFile::moveAside(const std::string& name)
{
    int number = 0;
    std::string aside;
    do
        aside = name + ".damaged" + std::to_string(++number);
    while (qnFile::isExistFile(aside));

    if (!qnFile::renameFile(name, aside))
        return fail("move aside", name);
    qnLogger::log(LogLevel::Error, "qnSave: %s is unusable and was moved to %s", name.c_str(), aside.c_str());
    return true;
}

std::string SaveFile::applyKey(std::string bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ SAVE_KEY[i % SAVE_KEY.size()]);
    return bytes;
}
