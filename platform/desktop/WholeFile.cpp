#include "platform/desktop/WholeFile.h"

#include "engine/file/qnFile.h"

#include <fstream>

namespace desktop {

std::optional<std::string> readWholeFile(const std::filesystem::path& path)
{
    return qnFile::getFileData(path.string());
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
