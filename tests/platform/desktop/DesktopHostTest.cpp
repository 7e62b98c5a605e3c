#include "platform/desktop/host/DesktopHost.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/services/qnAccountIds.h"
#include "engine/services/qnGameCenter.h"
#include "platform/desktop/TempFolder.h"
#include "platform/desktop/WholeFile.h"
#include "platform/desktop/host/RecordingShell.h"
#include "platform/desktop/host/StartFailure.h"
#include "platform/desktop/window/Notifier.h"
#include "runtime/Director.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Post.h"
#include "tests/support/engine/ServiceListeners.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

using namespace desktop;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Sets an environment variable, or with null unsets it, for as long as it lives.
class ScopedVariable {
public:
    // Keeps the name as a pointer, so pass a literal or something that outlives the object. The
    // old value is copied, since setting the variable may invalidate what getenv returned.
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* before = std::getenv(name))
            m_before = before;
        set(value);
    }
    // Objects for the same variable undo each other correctly because locals are destroyed in
    // reverse order. In TheSaveLiesUnderTheDataHome the inner one first restores the empty value,
    // then the outer one restores what was there before the test.
    ~ScopedVariable() { set(m_before ? m_before->c_str() : nullptr); }

private:
    void set(const char* value) const { value ? setenv(m_name, value, 1) : unsetenv(m_name); }

    const char* m_name;
    std::optional<std::string> m_before;
};

class DesktopHostTest : public Test {
protected:
    DesktopHostTest()
    {
        fs::create_directories(settings.assetFolder / "res/effect");
        // Set before the host is made, so the host never sees the system time.
        rt::Clock::useVirtual(1000);
        host.emplace(settings);
        root.emplace();
    }
    ~DesktopHostTest() override { rt::Clock::useSystem(); }

    void serve()
    {
        // The host's answers are posted, not called directly, so without the second line listeners
        // would hear nothing.
        host->serve(shell);
        rt::runPostedFunctions();
    }

    // Declared first because the settings take their paths from it, and so destroyed last, after
    // the host that works inside it. The data path has two levels that do not exist yet, which the
    // host must create.
    TempFolder folder;
    HostSettings settings{.assetFolder = folder.path() / "assets", .dataFolder = folder.path() / "new/data"};
    RecordingShell shell;
    std::optional<DesktopHost> host;
    rt::Director director;
    std::optional<qnEngineRoot> root;
    std::vector<std::string> heard;
};

TEST_F(DesktopHostTest, AssetPathsMayClimbButNeverLeaveTheFolder)
{
    const std::string content("a\0b", 3);
    replaceWholeFile(settings.assetFolder / "res/effect/fire", content);
    replaceWholeFile(folder.path() / "secret", "secret");

    // No res/background folder exists, so the path has to be simplified as text; asking the file
    // system to walk it would fail.
    EXPECT_EQ(host->readAsset("res/background/../effect/fire"), content);
    EXPECT_TRUE(host->isExistAsset("res/effect/fire"));
    // Covers climbing out, an absolute path, a folder, an empty path and a missing file. The last
    // one has 17 characters with a zero byte after the 15 of a real name: taken as a C string, it
    // would wrongly find that file.
    const std::string refused[] = {"../secret",
                                   "res/../../secret",
                                   folder.path() / "secret",
                                   "res",
                                   "",
                                   "res/none",
                                   std::string("res/effect/fire\0x", 17)};
    for (const std::string& path : refused) {
        EXPECT_EQ(host->readAsset(path), std::nullopt) << path;
        EXPECT_FALSE(host->isExistAsset(path)) << path;
    }
}

TEST_F(DesktopHostTest, OneCopyAtATimeHoldsTheDataFolder)
{
    // The fixture's host already holds the folder. Destroying it below gives the folder up, which
    // is also what lets tests restart the host with emplace.
    EXPECT_THAT([&] { DataFolder second(settings.dataFolder); }, ThrowsMessage<std::exception>(HasSubstr("Another")));
    host.reset();
    EXPECT_NO_THROW(DataFolder{settings.dataFolder});
}

/// Takes the folder in a process of a player's own, for whom the folder's rights hold as they do not for the
/// super-user. The exit code says how it went: 0 taken, 1 refused with a reason, others a fault of the test.
int takeAsAPlayer(const fs::path& folder, const passwd& player)
{
    // Giving up the super-user's rights cannot be undone, so it happens in a child. The child
    // leaves through _exit in each branch, or it would go on to run the remaining tests as a
    // second copy.
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && setuid(player.pw_uid) != 0)
            _exit(2);
        try {
            const DataFolder taken(folder);
        } catch (const StartFailure&) {
            _exit(1);
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as a fault of its own, -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataFolder, AFolderThatThePlayerMayNoLongerWriteStopsTheStartThoughItsLockOpens)
{
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0 && !nobody)
        GTEST_SKIP() << "no account but the super-user's, to whom every folder is open";
    // Copied because getpwnam returns storage that later lookups may overwrite. Without super-user
    // rights the test plays the player itself.
    const passwd player = geteuid() == 0 ? *nobody : passwd{.pw_uid = geteuid()};
    const TempFolder temp;
    // The player must own the outer folder to create the save folder in it; -1 leaves the group as
    // it is.
    ASSERT_EQ(chown(temp.path().c_str(), player.pw_uid, static_cast<gid_t>(-1)), 0);
    const fs::path folder = temp.path() / "save";

    ASSERT_EQ(takeAsAPlayer(folder, player), 0);
    ASSERT_TRUE(fs::exists(folder / "lock"));
    // The folder can be read and entered but nothing new created in it. The existing lock file
    // still opens, so the lock alone would not show that saving is impossible.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(takeAsAPlayer(folder, player), 1);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(takeAsAPlayer(folder, player), 0);
}

TEST_F(DesktopHostTest, TheDeviceIdIsKeptAndReplacedOnlyWhenDamaged)
{
    const std::string id = host->getUUID();
    // emplace destroys the old host before making the new one, so the folder is free again by the
    // time it is taken.
    EXPECT_EQ(host.emplace(settings).getUUID(), id);

    replaceWholeFile(host->getRealPath("device-id"), "&admin=1");
    // The damaged text is not 16 lowercase hexadecimal digits, so it is discarded rather than
    // passed on.
    EXPECT_THAT(host.emplace(settings).getUUID(), AllOf(Ne(id), MatchesRegex("[0-9a-f]{16}")));
}

TEST_F(DesktopHostTest, NotificationsShowOnceWhenDueUnlessReplacedOrCancelled)
{
    host->scheduleNotification({.id = 1, .message = "replaced", .delaySeconds = 10});
    host->scheduleNotification({.id = 1, .message = "built", .delaySeconds = 60});
    host->scheduleNotification({.id = 2, .message = "cancelled", .delaySeconds = 10});
    host->cancelNotification(2);

    // At 59 seconds the two 10-second notifications would be long overdue; silence shows that one
    // was replaced and the other cancelled. The next second brings the 60-second one, and the
    // extra serve() checks that it is not repeated.
    rt::Clock::advance(59);
    serve();
    EXPECT_THAT(shell.notifications, IsEmpty());
    rt::Clock::advance(1);
    serve();
    serve();
    EXPECT_THAT(shell.notifications, ElementsAre(Field(&qnLocalNotification::message, "built")));
}

TEST_F(DesktopHostTest, BoxesSignInAndKeepAwakeAreAnswered)
{
    test::ServiceListener listener(heard);
    gcInit(&listener);
    gcSignIn();
    qnEngineRoot::addMessageBox("Title", "Text", "Fine", &listener);
    qnEngineRoot::setIdleTimerDisabled(true);
    EXPECT_THAT(heard, IsEmpty());

    serve();
    EXPECT_THAT(heard, ElementsAre("auth 0", "click 1 0"));
    EXPECT_THAT(shell.messageBoxes, ElementsAre(qnMessageBoxRequest{"Title", "Text", "Fine", ""}));
    EXPECT_TRUE(shell.screenKeptAwake);
}

TEST_F(DesktopHostTest, TheBestScoresAndAchievementsOutliveTheGame)
{
    // The lower value comes second each time and must not overwrite the better one. The suffix in
    // 12L gives both numbers one type, as the list requires, where long has 64 bits.
    for (const std::int64_t score : {5'000'000'000, 12L})
        gcReportScore(nullptr, score, LEADERBOARD_TOTAL_SCORE.id);
    for (const double percent : {40.0, 10.0})
        gcSubmitAchievement(nullptr, ACHIEVEMENTS[9].id, percent);

    // The new host knows only what was written to the data folder.
    host.emplace(settings);
    gcShowLeaderboard(LEADERBOARD_TOTAL_SCORE.id);
    gcShowAchievement();
    serve();
    ASSERT_EQ(shell.messageBoxes.size(), 2U);
    EXPECT_THAT(shell.messageBoxes[0].message, HasSubstr("Total score: 5000000000"));
    EXPECT_THAT(shell.messageBoxes[1].message, HasSubstr(std::string(ACHIEVEMENTS[9].englishTitle) + ": 40%"));
}

TEST_F(DesktopHostTest, OddFilesInTheDataFolderAreNeitherWaitedForNorReadWhole)
{
    gcReportScore(nullptr, 7, LEADERBOARD_TOTAL_SCORE.id);
    const std::string id = host->getUUID();
    host.reset();
    const fs::path data = settings.dataFolder;
    fs::remove(data / "device-id");
    // Opening a pipe for reading blocks until somebody writes, so a host that opened it like a
    // plain file would hang here.
    mkfifo((data / "device-id").c_str(), S_IRUSR | S_IWUSR);
    // Grows the file to 2^40 bytes, mostly a hole that takes no disk space on common Linux file
    // systems; reading it whole would exhaust memory.
    fs::resize_file(data / "records.txt", std::uintmax_t{1} << 40);
    const TempFolder outside;
    replaceWholeFile(outside.path() / "precious", "precious");
    // If the host wrote its new records through this name and followed the link, it would
    // overwrite a file outside its folder.
    fs::create_symlink(outside.path() / "precious", data / "records.txt.new");

    host.emplace(settings);
    EXPECT_NE(host->getUUID(), id);
    gcReportScore(nullptr, 5, LEADERBOARD_TOTAL_SCORE.id);
    // The oversized record was not read, so the earlier best of 7 is gone and the lower 5 counts
    // as the best.
    EXPECT_EQ(readWholeFile(data / "records.txt"), "total_score 5\n");
    EXPECT_TRUE(readWholeFile(outside.path() / "precious") == "precious") << "the file outside the folder has changed";
}

TEST_F(DesktopHostTest, TheListsAreInTheGamesLanguageAndInTheOrderOfTheirNumbers)
{
    const auto firstWords = [](const std::string& message) {
        std::vector<std::string> words;
        std::istringstream rows(message);
        // A row without a colon is kept whole, because find then returns npos.
        for (std::string row; std::getline(rows, row);)
            words.push_back(row.substr(0, row.find(':')));
        return words;
    };
    gcSetLanguage("ko");
    gcShowAchievement();
    // Changed before serve() on purpose: a box keeps the language of the moment it was asked for.
    gcSetLanguage("en");
    gcShowLeaderboard(LEADERBOARD_TOTAL_SCORE.id);
    serve();
    ASSERT_EQ(shell.messageBoxes.size(), 2U);
    const qnMessageBoxRequest& achievements = shell.messageBoxes[0];
    EXPECT_EQ(achievements.title, "업적");
    EXPECT_EQ(achievements.button1, "확인");
    std::vector<std::string> numbered;
    for (const qnAccountEntry& entry : ACHIEVEMENTS)
        numbered.emplace_back(entry.koreanTitle);
    EXPECT_EQ(firstWords(achievements.message), numbered);
    // Asking for one board still lists both.
    EXPECT_THAT(firstWords(shell.messageBoxes[1].message), ElementsAre("Total score", "Deep dungeon clears"));
}

TEST_F(DesktopHostTest, VideosEndByThemselves)
{
    using enum InstantAds::Outcome;
    for (const bool admobFirst : {true, false}) {
        test::AdScreen screen(heard);
        screen.reserveBothAds(admobFirst);
        for (const InstantAds::Outcome outcome : {Watched, Skipped, Unavailable}) {
            host->ads().setOutcome(outcome);
            // No ad is shown exactly when the outcome is Unavailable, so of the six rounds only
            // four are heard, two for each network order.
            EXPECT_EQ(screen.showRandomAds() == AdNetwork::None, outcome == Unavailable);
            serve();
        }
    }
    EXPECT_THAT(heard, ElementsAre("ad 3 watched", "ad 3 skipped", "ad 0 watched", "ad 0 skipped"));
}

TEST(DesktopEnvironment, LocaleComesFromTheStrongestVariable)
{
    const struct {
        const char* all;
        const char* lang;
        const char* expected;
    } cases[] = {{nullptr, "ko_KR.UTF-8", "ko/KR"},
                 {"de_AT@euro", "ko_KR", "de/AT"},
                 {"", "en", "en/"},
                 {"C.UTF-8", "ko_KR", "/"},
                 {nullptr, nullptr, "/"}};
    for (const auto& row : cases) {
        // LC_MESSAGES is unset so that the tester's own setting cannot decide the result.
        const ScopedVariable all("LC_ALL", row.all), messages("LC_MESSAGES", nullptr), lang("LANG", row.lang);
        const Locale locale = Locale::fromEnvironment();
        EXPECT_EQ(locale.language + "/" + locale.country, row.expected);
    }
}

TEST(DesktopEnvironment, TheSaveLiesUnderTheDataHome)
{
    // An empty XDG_DATA_HOME is treated like a missing one, which leads to the folder under HOME.
    const ScopedVariable home("HOME", "/home/ann"), unset("XDG_DATA_HOME", "");
    EXPECT_EQ(defaultDataFolder(), "/home/ann/.local/share/stonewheel");
    const ScopedVariable dataHome("XDG_DATA_HOME", "/data");
    EXPECT_EQ(defaultDataFolder(), "/data/stonewheel");
}

TEST(Notifier, HandsTheTextsOverUntouched)
{
    const TempFolder folder;
    const fs::path program = folder.path() / "notify-send";
    replaceWholeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n");
    fs::permissions(program, fs::perms::owner_all);
    const ScopedVariable path("PATH", folder.path().c_str());

    Notifier().show("--help", "$(reboot); 'a' \"b\"");
    // Waits for the started program to end, so that its file is complete before it is read.
    wait(nullptr);
    // The double dash keeps a title such as --help from being read as an option, and the
    // unexpanded $(reboot) shows that no shell interprets the text. Options before the dash are
    // left open.
    EXPECT_THAT(readWholeFile(program.string() + ".arguments"),
                Optional(EndsWith("--\n--help\n$(reboot); 'a' \"b\"\n")));
}

} // namespace
