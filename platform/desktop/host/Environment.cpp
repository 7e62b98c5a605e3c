/*
 * Works out the user's locale, the default folders and the machine's name from environment
 * variables and the system. An unset variable and an empty one count as the same.
 */
#include "platform/desktop/host/Environment.h"

#include "platform/desktop/host/StartFailure.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace desktop {
namespace {

constexpr const char* DATA_FOLDER_NAME = "stonewheel";

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The form is language[_COUNTRY][.encoding][@variant].
Locale parseLocale(const std::string& text)
{
    // "ko_KR.UTF-8" is cut to "ko_KR" and then split into "ko" and "KR"; a plain "ko" leaves the
    // country empty.
    const std::string name = text.substr(0, text.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {};
    const std::size_t separator = name.find('_');
    return {name.substr(0, separator), separator == std::string::npos ? "" : name.substr(separator + 1)};
}

} // namespace

Locale Locale::fromEnvironment()
{
    // The first variable with a value decides alone: LC_ALL=C gives an empty locale even when LANG
    // names Korean.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string value = variable(name); !value.empty())
            return parseLocale(value);
    }
    return {};
}

std::filesystem::path defaultDataFolder()
{
    // A relative XDG_DATA_HOME is passed over like an unset one, and HOME is tried next.
    if (const std::filesystem::path dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / DATA_FOLDER_NAME;
    if (const std::filesystem::path home = variable("HOME"); !home.empty())
        return home / ".local/share" / DATA_FOLDER_NAME;
    throw StartFailure("There is no home folder to keep the save in; name a folder with --data-dir.",
                       "저장 파일을 둘 홈 폴더가 없습니다. --data-dir로 폴더를 지정해 주세요.");
}

std::filesystem::path defaultAssetFolder()
{
    std::error_code ignored;
    // A program at /opt/game/bin/run gives /opt/game/assets. If the link cannot be read, the
    // result is the relative path "assets".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

std::string machineModel()
{
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

} // namespace desktop
