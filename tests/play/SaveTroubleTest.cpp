/*
 * Damages the save or the folder that holds it, then checks through the running game that the
 * player keeps playing. One test cuts the save short between two runs, one puts a size limit on
 * files while a battle is fought, and one plants pipes and a link where the game expects its own
 * files. The files are altered after pilot().quit() and before the restart, so the game meets them
 * as it starts. What the player is told is counted among the message boxes that the pilot's shell
 * has collected.
 */
#include "engine/util/qnStringHelper.h"
#include "platform/desktop/TempFolder.h"
#include "platform/desktop/WholeFile.h"
#include "tests/play/BattlePlayTest.h"
#include "tests/support/engine/FileSizeLimit.h"
#include "tools/pilot/campaign/Campaign.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

/// The save in trouble, as the real game meets it.
class SaveTrouble : public BattlePlayTest {
protected:
    /// How many message boxes have said this text, with its placeholders filled.
    template <class... Arguments>
    long countBoxesSaying(const std::string& id, const Arguments&... arguments)
    {
        // The whole message is compared, so the bars in the text table must become line breaks
        // first, as in the text that the box received.
        const std::string message = qnStringHelper::barsToLineBreaks(getText(id, arguments...));
        return std::ranges::count(pilot().shell().messageBoxes, message, &qnMessageBoxRequest::message);
    }
};

TEST_F(SaveTrouble, ASaveCutByOneByteGivesWayToTheOneBeforeIt)
{
    playCampaign(pilot(), 4);
    pilot().quit();
    const fs::path file = pilot().dataFolder() / "gp.qn";
    // One byte less leaves a file that exists and looks nearly whole, so its mere presence must
    // not be enough for the game to accept it.
    fs::resize_file(file, fs::file_size(file) - 1);

    play("restart\nuntil st_main");
    // All four regions must still be cleared, so the save that steps in may not be older than the
    // last win.
    for (int region = 1; region <= 4; ++region)
        EXPECT_TRUE(progress().isClearedRegion(region)) << region;
    EXPECT_EQ(countBoxesSaying("msg_save_restored", file.string() + ".damaged1"), 1);
}

TEST_F(SaveTrouble, UnderAFileSizeLimitABattleIsFoughtToItsEndAndThePlayerHearsOnceThatNothingIsSaved)
{
    // What `ulimit -f 30` sets, half of the progress. The desktop sees to it that the write fails, and the game lives
    // on.
    constexpr rlim_t LIMIT_BYTES = 30 * 1024;
    play("wait 0.1");
    // Set after the game has started and run for a moment, so the limit meets the battle and not
    // the start.
    const test::FileSizeLimit limit(LIMIT_BYTES);
    const std::vector<pilot::BattleReport> battles = playCampaign(pilot(), 1);
    ASSERT_FALSE(battles.empty());
    EXPECT_TRUE(battles.back().cleared);
    EXPECT_TRUE(progress().isClearedRegion(1));
    EXPECT_EQ(countBoxesSaying("msg_save_failed", getText("msg_save_failed_too_large")), 1);
}

TEST_F(SaveTrouble, PipesAndALinkInTheDataFolderNeitherHoldUpTheStartNorReachOutsideIt)
{
    bootAtRegion(3);
    save().saveGame();
    pilot().quit();
    const fs::path data = pilot().dataFolder();
    // Opening a pipe to read normally blocks until somebody opens it to write, and nobody does
    // here, so a plain open would hang the start.
    for (const char* name : {"gcsign.qn", "ast", "records.txt", "device-id", "config.qn"}) {
        // mkfifo fails when the name is taken, so the old file goes first; removing a file that is
        // not there is no error.
        fs::remove(data / name);
        ASSERT_EQ(mkfifo((data / name).c_str(), S_IRUSR | S_IWUSR), 0) << name;
    }
    const desktop::TempFolder outside;
    const fs::path precious = outside.path() / "precious";
    desktop::replaceWholeFile(precious, "precious");
    // A save written through this link would land in the file outside the folder.
    fs::create_symlink(precious, data / "gp.qn.new");

    play("restart\nuntil st_main");
    EXPECT_TRUE(progress().isClearedRegion(2));
    EXPECT_TRUE(save().saveGame());
    EXPECT_TRUE(desktop::readWholeFile(precious) == "precious") << "the file outside the folder has changed";
    // symlink_status does not follow links, so a link left in the place of the save would fail
    // here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "gp.qn")));
}

} // namespace
