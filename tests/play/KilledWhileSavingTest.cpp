#include "tests/play/BattlePlayTest.h"
#include "tests/play/Process.h"

#include <poll.h>
#include <sys/inotify.h>

#include <random>
#include <thread>

namespace {

/// Tells when a file of a folder is made or written to.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder)
    {
        inotify_add_watch(m_watch.fd, folder.c_str(), IN_CREATE | IN_MODIFY);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(m_watch.fd); }

    /// False when no file whose name holds that text is touched for minutes.
    bool await(std::string_view name)
    {
        constexpr int PATIENCE_MILLISECONDS = 120'000;
        char events[4096];
        while (poll(&m_watch, 1, PATIENCE_MILLISECONDS) > 0) {
            const ssize_t size = read(m_watch.fd, events, sizeof events);
            if (size > 0 && std::string_view(events, size).find(name) != std::string_view::npos)
                return true;
        }
        return false;
    }

private:
    pollfd m_watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
};

using KilledWhileSaving = BattlePlayTest;

/// The pilot's clock lies in the past, so the real program counts a new day, and saves, as soon as it is at home.
TEST_F(KilledWhileSaving, TheNextStartFindsTheOldProgressOrTheNew)
{
    constexpr int OLD_DAY = 3;
    constexpr int KILLS = 4321;
    std::mt19937 random{std::random_device()()};
    bootAtRegion(5);
    progress().killCount = KILLS;

    for (const int longestDelay : {0, 300, 3000}) {
        save().setContinuationConnectDay(OLD_DAY);
        ASSERT_TRUE(save().saveGame());
        pilot().quit();

        const std::chrono::microseconds delay(std::uniform_int_distribution(0, longestDelay)(random));
        {
            FolderWatch watch(pilot().dataFolder());
            const Process game(formatText("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '%s' --size 360x240 "
                                          "--data-dir '%s'",
                                          GAME_PROGRAM, pilot().dataFolder().string()),
                               SIGKILL);
            ASSERT_TRUE(watch.await("gp.qn")) << "the game never saved";
            std::this_thread::sleep_for(delay);
        }

        play("restart\nwait 0.1");
        std::cout << "Killed after " << delay.count()
                  << " microseconds: " << (progress().connectDay == OLD_DAY ? "old" : "new") << " progress\n";
        ASSERT_THAT(progress().connectDay, testing::AnyOf(OLD_DAY, OLD_DAY + 1));
        ASSERT_EQ(progress().killCount, KILLS);
        ASSERT_EQ(progress().inventoryUniqueIndex, progress().getInventorySize()) << "the end of the file";
    }
}

} // namespace
