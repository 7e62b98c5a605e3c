#include "platform/desktop/host/Folders.h"

#include "platform/desktop/WholeFile.h"
#include "platform/desktop/host/StartFailure.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace desktop {
namespace {

/// Every pack has this folder.
constexpr const char* RESOURCE_FOLDER = "res";
constexpr const char* LOCK_FILE = "lock";

StartFailure unusable(const std::filesystem::path& folder, std::error_code error)
{
    return {"Cannot use " + folder.string() + " as the folder for the save: " + error.message() + ".",
            folder.string() + " 폴더에 게임을 저장할 수 없습니다. (" + error.message() + ")"};
}

} // namespace

AssetFolder::AssetFolder(std::filesystem::path root) : m_root(std::move(root))
{
    if (std::error_code error; !std::filesystem::is_directory(m_root / RESOURCE_FOLDER, error))
        throw StartFailure("The game's assets are missing from " + m_root.string() +
                               "; build them, or name their folder with --assets.",
                           m_root.string() + " 폴더에 게임 파일이 없습니다. 게임 파일을 빌드하거나 --assets로 그 "
                                             "폴더를 지정해 주세요.");
}

std::optional<std::string> AssetFolder::read(const std::string& path) const
{
    return readWholeFile(resolve(path));
}

bool AssetFolder::contains(const std::string& path) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(resolve(path), error);
}

std::filesystem::path AssetFolder::resolve(const std::string& path) const
{
    // The system would end the path at a zero byte, which the check below reads past.
    if (path.find('\0') != std::string::npos)
        return {};
    const std::filesystem::path inside = std::filesystem::path(path).lexically_normal();
    if (inside.empty() || inside.is_absolute() || *inside.begin() == "..")
        return {};
    return m_root / inside;
}

DataFolder::DataFolder(std::filesystem::path root) : m_root(std::move(root))
{
    // Past a limit on the size of files, a write then fails, as on a full disk, and the game says so; by default the
    // system would end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    std::error_code error;
    std::filesystem::create_directories(m_root, error);
    if (error)
        throw unusable(m_root, error);
    // The lock of a folder used before still opens where the player may no longer make files beside it.
    if (access(m_root.c_str(), W_OK | X_OK) != 0)
        throw unusable(m_root, {errno, std::generic_category()});

    m_lockFile = open(pathOf(LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lockFile < 0)
        throw unusable(m_root, {errno, std::generic_category()});
    // The system drops this lock when its holder dies, so a crash never locks the player out.
    if (flock(m_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_lockFile);
        throw StartFailure("Another copy of Stonewheel is already using the save in " + m_root.string() + ".",
                           "이미 실행 중인 스톤휠이 " + m_root.string() + " 폴더의 저장 파일을 쓰고 있습니다.");
    }
}

DataFolder::~DataFolder()
{
    close(m_lockFile);
}

} // namespace desktop
