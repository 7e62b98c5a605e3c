#include "platform/desktop/WholeFile.h"

#include "engine/file/qnFile.h"

#include <unistd.h>

#include <cstdio>

namespace desktop {
namespace {

/// Of a file that is taken for a font; a larger one is no font that the game needs.
constexpr std::size_t LARGEST_FONT_BYTES = 64 << 20;

} // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t largest)
{
    return qnFile::getFileData(path.string(), largest);
}

std::optional<std::string> readFont(const std::filesystem::path& file)
{
    return readWholeFile(file, LARGEST_FONT_BYTES);
}

bool replaceWholeFile(const std::filesystem::path& path, std::string_view content)
{
    const std::filesystem::path draft = path.string() + ".new";
    // Made anew, and never through a link that lies in its place. A folder there stays, and makes the open fail.
    unlink(draft.c_str());
    std::FILE* file = std::fopen(draft.c_str(), "wbx");
    if (!file)
        return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    std::error_code error;
    if (std::fclose(file) == 0 && written)
        std::filesystem::rename(draft, path, error);
    else
        error = std::make_error_code(std::errc::io_error);
    return !error;
}

} // namespace desktop
