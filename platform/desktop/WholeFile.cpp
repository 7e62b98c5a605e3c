#include "platform/desktop/WholeFile.h"

#include <fstream>

namespace desktop {

std::optional<std::string> readWholeFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

bool replaceWholeFile(const std::filesystem::path& path, std::string_view content)
{
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    std::error_code error;
    if (file)
        std::filesystem::rename(draft, path, error);
    return file && !error;
}

} // namespace desktop
