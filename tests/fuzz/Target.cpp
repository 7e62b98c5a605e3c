/*
 * Reads the files of one folder that have a given extension, as seeds and kept cases for the
 * targets.
 */
#include "tests/fuzz/Target.h"

#include "platform/desktop/WholeFile.h"

#include <set>

namespace fuzz {

std::vector<std::string> readFiles(const std::filesystem::path& folder, std::string_view extension)
{
    std::error_code missing;
    // The set sorts the paths, as a directory iterator promises no order. With the error code, a
    // missing folder gives an empty range and no exception.
    const std::set<std::filesystem::path> paths(std::filesystem::directory_iterator(folder, missing), {});
    std::vector<std::string> contents;
    for (const std::filesystem::path& path : paths) {
        if (path.extension() == extension)
            contents.push_back(desktop::readWholeFile(path).value());
    }
    return contents;
}

std::vector<std::string> readBakedFiles(const std::string& folder, std::string_view extension)
{
    return readFiles(STONEWHEEL_ASSET_DIR "/res/" + folder, extension);
}

} // namespace fuzz
