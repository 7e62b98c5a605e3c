/*
 * Makes a uniquely named folder under the system's temporary folder and removes the whole tree on
 * destruction.
 */
#include "platform/desktop/TempFolder.h"

#include <cerrno>
#include <cstdlib>

namespace desktop {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "stonewheel-XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so pattern then holds the real
    // path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make the temporary folder " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace desktop
