/*
 * Reads whole files, and replaces them in steps that keep a complete copy on disk. New content
 * goes to a draft, the old file moves to its previous name, and then the draft takes the file's
 * own name. The same check that guards loading decides whether the old file is worth keeping.
 * Failed steps are logged here, and writers get the reason as an error code.
 */
#include "game/data/save/SaveFile.h"

#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/host/qnHost.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view SAVE_KEY = STONEWHEEL_SAVE_KEY;
// The key repeats over the file, so a key of another length would decipher existing files wrongly.
static_assert(SAVE_KEY.size() == 15, "STONEWHEEL_SAVE_KEY must have 15 characters");

/// Logs why the last call to the system failed, and gives that reason.
std::error_code fail(const char* step, const std::string& name)
{
    // Taken before logging, which may change errno; call this straight after the step that failed.
    const std::error_code error(errno, std::generic_category());
    qnLogger::log(LogLevel::Error, "qnSave: cannot %s %s: %s", step, name.c_str(), error.message().c_str());
    return error;
}

std::error_code writeToDisk(const std::string& name, const std::string& bytes)
{
    qnFile file;
    if (!file.createAfresh(name))
        return fail("open", name);
    if (!file.write(bytes.data(), bytes.size()))
        return fail("write", name);
    // The bytes must be on disk before the rename, or a power cut could leave the good name on an
    // incomplete file.
    if (!file.flushToDisk() || !file.close())
        return fail("flush", name);
    return {};
}

} // namespace

std::optional<std::string> SaveFile::read(const Shape& file)
{
    std::optional<std::string> bytes = qnFile::getFileData(qnHost::get().getRealPath(file.name), file.largest);
    if (bytes && bytes->size() < file.smallest)
        bytes.reset();
    // findFault sees only bytes whose size has passed, so it may rely on the limits of the Shape.
    if (bytes && file.findFault) {
        if (const std::optional<std::string> fault = file.findFault(*bytes)) {
            qnLogger::log(LogLevel::Error, "qnSave: %s cannot be used: %s", file.name.c_str(), fault->c_str());
            bytes.reset();
        }
    }
    return bytes;
}

std::string SaveFile::draftOf(const std::string& name)
{
    return name + ".new";
}

std::string SaveFile::previousOf(const std::string& name)
{
    return name + ".previous";
}

std::error_code SaveFile::replace(const Shape& file, const std::string& bytes)
{
    const std::string& name = file.name;
    const std::string draft = draftOf(name);
    std::error_code error = writeToDisk(draft, bytes);
    if (!error) {
        // Where there is none, or none that reads, the previous one is still the last good file.
        if (read(file) && !qnFile::renameFile(name, previousOf(name)))
            fail("keep the previous", name);
        // Just before this the file's own name may be vacant, with the old content under the
        // previous name only. Failing to keep a previous file is logged but does not stop the
        // save.
        if (!qnFile::renameFile(draft, name))
            error = fail("rename", draft);
    }
    if (error)
        qnFile::deleteFile(draft);
    return error;
}

SaveFile::MovedAside SaveFile::moveAside(const std::string& name)
{
    // Takes the first free number: where save.damaged1 exists, the file becomes save.damaged2, so
    // earlier damaged files stay.
    int number = 0;
    std::string aside;
    do
        aside = name + ".damaged" + std::to_string(++number);
    while (qnFile::isExistFile(aside));

    if (!qnFile::renameFile(name, aside))
        return {name, fail("move aside", name)};
    qnLogger::log(LogLevel::Error, "qnSave: %s is unusable and was moved to %s", name.c_str(), aside.c_str());
    return {aside, {}};
}

std::string SaveFile::applyKey(std::string bytes)
{
    // XOR undoes itself, so the same call enciphers and deciphers. Byte 15 meets the key's first
    // character again.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ SAVE_KEY[i % SAVE_KEY.size()]);
    return bytes;
}
