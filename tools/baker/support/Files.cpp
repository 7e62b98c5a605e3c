/*
 * Reads, writes, lists and hashes files with GLib and std::filesystem, and runs programs in a
 * temporary folder. Failures that stop the work become faults without a place, which a surrounding
 * within can fill in.
 */
#include "tools/baker/support/Files.h"

#include "tools/baker/support/Fault.h"

#include <glib.h>

namespace baker {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const Path& path)
{
    g_autofree gchar* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(path.c_str(), &bytes, &size, nullptr))
        return std::nullopt;
    // The explicit size keeps zero bytes inside the file from ending the string early.
    return std::string(bytes, size);
}

std::string readFile(const Path& path)
{
    if (auto bytes = tryReadFile(path))
        return std::move(*bytes);
    throw Fault("cannot read " + path.string());
}

void writeFile(const Path& path, std::string_view bytes)
{
    constexpr int MODE = 0666;
    // The consistent mode writes a temporary file and renames it over the target, so a reader gets
    // the old content or the new. The other flag relaxes the guarantee after a crash for files
    // that did not exist before.
    constexpr auto FLAGS = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    std::error_code ignored;
    // An error here can be ignored, as the write below then fails and reports it.
    fs::create_directories(path.parent_path(), ignored);
    g_autoptr(GError) error = nullptr;
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes), FLAGS, MODE, &error))
        throw Fault(error->message);
}

Words findFiles(const Path& root, const std::string& folder, std::string_view extension)
{
    Words files;
    std::error_code missing;
    // With the error code, a folder that is missing gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path().lexically_relative(root));
    }
    // Directory order is unspecified; sorting gives each run the same list.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    g_autofree gchar* text = g_compute_checksum_for_data(G_CHECKSUM_SHA1, data, bytes.size());
    // The returned string is copied from the buffer before the buffer is freed.
    return text;
}

ScratchFolder::ScratchFolder()
{
    g_autoptr(GError) error = nullptr;
    g_autofree gchar* path = g_dir_make_tmp("stonewheel-baker-XXXXXX", &error);
    if (!path)
        throw Fault(error->message);
    m_path = path;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string ScratchFolder::run(const Words& command) const
{
    // GLib wants mutable arguments ended by a null pointer, so the words are copied, and the copy
    // must stay unchanged while the pointers are in use.
    Words words = command;
    std::vector<gchar*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    g_autofree gchar* output = nullptr;
    g_autofree gchar* errors = nullptr;
    g_autoptr(GError) error = nullptr;
    gint status = 0;
    if (!g_spawn_sync(m_path.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &errors, &status, &error))
        throw Fault(error->message);
    std::string printed = concat(output, errors);
    // A successful spawn only means that the program started; its exit status is checked here.
    if (!g_spawn_check_wait_status(status, nullptr))
        throw Fault(command.front() + " failed: " + trim(printed));
    return printed;
}

} // namespace baker
