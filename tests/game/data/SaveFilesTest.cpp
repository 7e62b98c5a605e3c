/*
 * Checks that the player's files survive failed writes, damage and interrupted saves. A save goes
 * to a draft ending in .new, is flushed, and takes the real name after the old file has become
 * .previous; a load falls back along the same names and moves unreadable progress files aside as
 * .damaged with a number. The file replaces the C library's rename and fsync, so that two global
 * switches can make either fail. The tests arrange files on disk, start the game again, and tell
 * by the kill count or by a setting which file was read.
 */
#include "game/data/save/SaveFile.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "tests/game/data/DataTest.h"
#include "tests/support/engine/FileSizeLimit.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <random>
#include <span>

namespace {
// Stays on until it is switched off, while the flush error below is spent by a single flush.
bool g_renameFails = false;
/// What the next flush to disk fails with, if anything.
int g_flushError = 0;
} // namespace

// Takes the place of the C library's, since nothing else makes a rename fail while the old file stays. Its parameters
// cannot have the library's names, which are reserved.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int rename(const char* from, const char* to) noexcept
{
    if (!g_renameFails)
        return renameat(AT_FDCWD, from, AT_FDCWD, to);
    errno = EIO;
    return -1;
}

// Likewise, since no file system at hand runs out of room or turns read-only on request.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fsync(int descriptor)
{
    // Taking the error also clears it, so one flush fails and the next one works.
    if (const int error = std::exchange(g_flushError, 0)) {
        errno = error;
        return -1;
    }
    // Calling fsync would come back to this function, so the data is flushed through a different
    // call.
    return fdatasync(descriptor);
}

namespace {

namespace fs = std::filesystem;

class SaveFiles : public DataTest {
protected:
    // As the desktop does, so that a write past a file-size limit fails, and the test goes on.
    SaveFiles() { std::signal(SIGXFSZ, SIG_IGN); }
    ~SaveFiles() override
    {
        // The switches are global and outlive the fixture, so one left on would break the saves of
        // the next test.
        g_renameFails = false;
        g_flushError = 0;
    }

    /// Saves twice, so that the first save is the previous one of the second.
    void saveTwice()
    {
        // The counts tell the files apart later: 2 means that gp.qn was read, 1 the previous file,
        // and 0 that a new player was started.
        progress().killCount = 1;
        ASSERT_TRUE(save().saveGame());
        progress().killCount = 2;
        ASSERT_TRUE(save().saveGame());
    }

    /// Writes every small file, with values that are not a new player's, and the progress.
    void saveSmallFiles()
    {
        save().setLanguage(Language::Korean);
        save().saveConfig();
        save().setGCSignIn(true);
        save().saveLatestSeeAdTime();
        // Must come before saveGame, which writes gpex.qn together with the progress.
        setCurrentDateData(save().getGameProgressDataExRef().freeDrawAdDate);
        save().saveGame();
    }

    /// The small files, and whether the game holds what saveSmallFiles wrote to each.
    const std::pair<std::string, std::function<bool()>> smallFiles[4] = {
        {"config.qn", [this] { return save().getLanguage() == Language::Korean; }},
        {"gcsign.qn", [this] { return save().isGCSignInSuccess() == true; }},
        {"ast", [this] { return save().getLatestSeeAdTime().isSet(); }},
        {"gpex.qn", [this] { return save().getGameProgressDataEx().freeDrawAdDate.isSet(); }},
    };

    /// Makes at the name one of the things that the game cannot read as a save, or nothing at all for "missing".
    void damage(const std::string& name, const std::string& how)
    {
        // Removing a link leaves its target alone. The kinds made below each defeat a careless
        // reader in their own way: opening a pipe that nobody writes to can wait forever,
        // /dev/zero has no end, and noise has the right size but the wrong content.
        const fs::path path = pathOf(name);
        fs::remove(path);
        if (how == "a link that leads nowhere")
            fs::create_symlink(pathOf("nowhere"), path);
        else if (how == "one byte short")
            writeFile(name, std::string(sizeof(qnGameProgressData) - 1, 'x'));
        else if (how == "noise")
            writeFile(name, randomBytes(sizeof(qnGameProgressData), 4));
        else if (how == "a pipe")
            mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
        else if (how == "a link to an endless device")
            fs::create_symlink("/dev/zero", path);
        else if (how == "a folder")
            fs::create_directory(path);
        else if (how == "a terabyte") {
            // The file is only stretched to 2^40 bytes and not filled, so it normally takes up
            // hardly any room on disk. A reader that made room for all of it before checking the
            // size would fail.
            writeFile(name, "");
            fs::resize_file(path, std::uintmax_t{1} << 40);
        }
    }

    /// The progress that a file holds, resources plain.
    qnGameProgressData recordOf(const std::string& name) const
    {
        qnGameProgressData record;
        // The key is applied in the same way for writing and for reading, so a second pass
        // restores the plain bytes.
        const std::string bytes = SaveFile::applyKey(readFile(name));
        // Copies no more than either side holds, so a short file leaves the rest of the record as
        // constructed.
        std::memcpy(static_cast<void*>(&record), bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }

    static std::string randomBytes(std::size_t size, unsigned seed)
    {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        std::mt19937 random(seed);
        std::string bytes(size, 0);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        return bytes;
    }
};

TEST_F(SaveFiles, EveryByteSurvivesALoadAndASave)
{
    // A new player's record, with noise in every byte that has no meaning.
    startGame();
    qnGameProgressData record = progress();
    // Brings the resources into the form they have on disk, since the record is encoded by hand
    // below and not by the game.
    record.toValueForSave();
    std::mt19937 random(1);
    // Works on the bytes of an array whatever its element type. A single int is no range for a
    // span, so reservedConnect is set separately.
    const auto scribble = [&](auto& field) {
        for (std::byte& byte : std::as_writable_bytes(std::span(field)))
            byte = static_cast<std::byte>(random());
    };
    scribble(record.reservedMainWeapon);
    scribble(record.reservedWeaponSkill);
    scribble(record.reservedArrow);
    scribble(record.reservedMagic);
    scribble(record.reservedTroop);
    scribble(record.reservedCastle);
    scribble(record.reservedAutoAttack);
    scribble(record.reservedRegion);
    scribble(record.reservedEvents);
    scribble(record.reservedCounters);
    scribble(record.reservedRacing);
    scribble(record.reservedIndexes);
    scribble(record.reservedFlags);
    scribble(record.reservedDungeon);
    for (qnBattleItemData& item : record.battleItems)
        scribble(item.reserved);
    for (qnInventoryData& entry : record.partsInventory) {
        scribble(entry.reserved);
        scribble(entry.part.reserved);
    }
    record.reservedConnect = static_cast<int>(random());
    const int gold = 1234;
    // Puts the gold in as a plain number at the start of the resources, which also pins down where
    // the file format keeps it.
    std::memcpy(static_cast<void*>(&record.playerAsset), &gold, sizeof gold);
    // The whole file is compared byte for byte later, this date included, so it has to be the
    // current one.
    setCurrentDateData(record.lastSaveDate);
    const std::string file = SaveFile::applyKey({reinterpret_cast<const char*>(&record), sizeof record});
    const std::string timers = randomBytes(sizeof(qnGameProgressDataEx), 2);
    writeFile("gp.qn", file);
    writeFile("gpex.qn", timers);
    // Without a previous file, the values seen after the start can only come from gp.qn.
    fs::remove(pathOf("gp.qn.previous"));

    startGame();
    EXPECT_EQ(save().getAsset(Resource::Gold), gold);
    EXPECT_NE(std::memcmp(&progress().playerAsset, &gold, sizeof gold), 0) << "scrambled in memory";
    // Both files are removed so that the comparison reads what the save wrote, not what the test
    // put there.
    fs::remove(pathOf("gp.qn"));
    fs::remove(pathOf("gpex.qn"));
    ASSERT_TRUE(save().saveGame());
    EXPECT_TRUE(readFile("gp.qn") == file);
    EXPECT_EQ(readFile("gpex.qn"), timers);
    // Saving needs the resources plain, so this makes sure that the record in memory is still
    // usable afterwards.
    EXPECT_EQ(save().getAsset(Resource::Gold), gold);
}

TEST_F(SaveFiles, AFailureAtAnyStepLeavesTheOldSave)
{
    const fs::path draft = pathOf("gp.qn.new");
    std::optional<test::FileSizeLimit> sizeLimit;
    // One entry for each step of a save, in the order in which the steps run. A folder under the
    // draft's name stops the opening, and half the size of the record stops the write midway. The
    // rename switch is not spent by use, so its entry stands last.
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"open", [&] { fs::create_directory(draft); }},
        {"write", [&] { sizeLimit.emplace(sizeof(qnGameProgressData) / 2); }},
        {"flush", [] { g_flushError = EIO; }},
        {"rename", [] { g_renameFails = true; }},
    };
    startGame();
    progress().killCount = 1;
    ASSERT_TRUE(save().saveGame());

    for (const auto& [step, arrange] : failures) {
        SCOPED_TRACE(step);
        arrange();
        progress().killCount = 2;
        EXPECT_FALSE(save().saveGame());
        // Lifts the limit before the game starts again, so that it affects the failed save alone.
        sizeLimit.reset();
        EXPECT_EQ(countErrors("cannot " + step), 1);
        EXPECT_FALSE(fs::exists(draft));
        // The count in memory is 2, so the 1 expected next can only come from the old file.
        startGame();
        EXPECT_EQ(progress().killCount, 1);
    }
}

TEST_F(SaveFiles, ThePlayerHearsOfAFailedSaveOnceUntilOneSucceeds)
{
    const std::pair<int, std::string> failures[] = {
        {ENOSPC, "msg_save_failed_full"},
        {EROFS, "msg_save_failed_denied"},
        {EFBIG, "msg_save_failed_too_large"},
        // The system's own words stand apart, after the game's.
        {EIO, "msg_save_failed_other " + std::to_string(EIO) + "\nmsg_save_failed_system " +
                  std::error_code(EIO, std::generic_category()).message()},
    };
    startGame();
    for (const auto& [error, reason] : failures) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Set again for each attempt, because the failed flush has used it up. Two failures
            // must still give a single box.
            g_flushError = error;
            EXPECT_FALSE(save().saveGame());
        }
        EXPECT_THAT(boxes(), ElementsAre("title_save_error: msg_save_failed " + reason));
        EXPECT_EQ(host.messageBoxes.front().button1, "msg_ok");
        save().saveConfig();
        EXPECT_THAT(boxes(), testing::SizeIs(1)) << "a save of the settings alone is no save of the progress";
        // A successful save makes the game ready to report again, which the next reason in the
        // list relies on.
        EXPECT_TRUE(save().saveGame());
        host.messageBoxes.clear();
    }

    // A real limit on the size of files, which the save exceeds; the settings still fit.
    const test::FileSizeLimit limit(sizeof(qnGameProgressData) / 2);
    // The settings file is far smaller than half a progress record, so the limit does not touch
    // it.
    EXPECT_TRUE(save().saveConfig());
    EXPECT_FALSE(save().saveGame());
    EXPECT_THAT(boxes(), ElementsAre("title_save_error: msg_save_failed msg_save_failed_too_large"));
}

TEST_F(SaveFiles, ALinkAtTheDraftIsReplacedAndNotWrittenThrough)
{
    const desktop::TempFolder outside;
    const fs::path target = outside.path() / "precious";
    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before the save runs.
    std::ofstream(target) << "precious";
    startGame();
    // Had the save simply opened the draft's name for writing, it would have followed the link and
    // overwritten the target.
    fs::create_symlink(target, pathOf("gp.qn.new"));
    ASSERT_TRUE(save().saveGame());
    EXPECT_TRUE(desktop::readWholeFile(target) == "precious") << "the file outside the folder has changed";
    EXPECT_FALSE(fs::exists(pathOf("gp.qn.new")));
    EXPECT_EQ(fs::file_size(pathOf("gp.qn")), sizeof(qnGameProgressData));
}

TEST_F(SaveFiles, ADamagedSaveGivesWayToTheOneBeforeIt)
{
    startGame();
    const std::string aside = "gp.qn.damaged1";
    for (const char* how :
         {"one byte short", "noise", "a pipe", "a link to an endless device", "a folder", "a terabyte"}) {
        SCOPED_TRACE(how);
        saveTwice();
        damage("gp.qn", how);
        host.messageBoxes.clear();
        startGame();
        EXPECT_EQ(progress().killCount, 1);
        EXPECT_THAT(boxes(), ElementsAre("title_save_error: msg_save_restored " + pathOf(aside).string()));
        EXPECT_EQ(host.messageBoxes.front().button1, "msg_ok") << "a button in the game's language";
        // Asks about the entry itself without following it, since what was moved aside may be a
        // link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(pathOf(aside))));
        // Frees the name, so that the next kind of damage is numbered 1 again.
        fs::remove(pathOf(aside));
    }

    // A link that leads nowhere is no file: the previous one is read without a word, and the next save keeps it.
    saveTwice();
    damage("gp.qn", "a link that leads nowhere");
    host.messageBoxes.clear();
    startGame();
    EXPECT_EQ(progress().killCount, 1);
    EXPECT_THAT(boxes(), IsEmpty());
    progress().killCount = 3;
    // The previous file still holds 1 at this point. If this save moved the dangling link there,
    // the damage that follows would leave nothing to load.
    ASSERT_TRUE(save().saveGame());
    damage("gp.qn", "one byte short");
    startGame();
    EXPECT_EQ(progress().killCount, 1) << "the link has taken the place of the previous save";
    fs::remove(pathOf(aside));

    // Only when neither can be read does a new player start, and both damaged files are kept from its saves.
    const std::string previousAside = "gp.qn.previous.damaged1";
    // In the second row no gp.qn exists, so nothing is moved aside for it and the box names one
    // file only.
    const std::tuple<std::string, std::string, std::string> neither[] = {
        {"one byte short", "a pipe",
         "msg_save_lost_both " + pathOf(aside).string() + " " + pathOf(previousAside).string()},
        {"missing", "a pipe", "msg_save_lost " + pathOf(previousAside).string()},
        {"noise", "noise", "msg_save_lost_both " + pathOf(aside).string() + " " + pathOf(previousAside).string()},
    };
    for (const auto& [how, previousHow, box] : neither) {
        SCOPED_TRACE(how);
        saveTwice();
        damage("gp.qn", how);
        damage("gp.qn.previous", previousHow);
        host.messageBoxes.clear();
        startGame();
        EXPECT_EQ(progress().killCount, 0);
        EXPECT_THAT(boxes(), ElementsAre("title_save_error: " + box));
        // Two saves replace gp.qn and then the previous file as well, so a damaged file left under
        // either name would be lost here.
        saveTwice();
        EXPECT_TRUE(fs::exists(fs::symlink_status(pathOf(previousAside))));
        fs::remove(pathOf(aside));
        fs::remove(pathOf(previousAside));
    }
}

TEST_F(SaveFiles, NoiseInPlaceOfTheSaveNeverTakesThePlaceOfThePreviousOne)
{
    startGame();
    saveTwice();
    // The noise has the full size of a record, so a check of the size alone would take it for a
    // good save.
    damage("gp.qn", "noise");
    progress().killCount = 3;
    ASSERT_TRUE(save().saveGame());
    damage("gp.qn", "one byte short");
    startGame();
    // The noise wiped out count 2 and the damage wiped out count 3, which leaves 1 if the noise
    // was not kept as the previous save.
    EXPECT_EQ(progress().killCount, 1);
}

TEST_F(SaveFiles, ADeletedSmallFileHoldsNoRecordUnlessASaveWasCutOffBetweenItsRenames)
{
    startGame();
    saveSmallFiles();
    // The second round gives each small file a previous one.
    saveSmallFiles();
    for (const auto& [name, holdsSaved] : smallFiles) {
        SCOPED_TRACE(name);
        // As a kill between the two renames leaves the files. The draft takes the name that the save would have
        // given it.
        fs::copy_file(pathOf(name), pathOf(name + ".new"));
        // Now the real name is gone while the draft and the previous file exist, and that is how
        // the game recognises a save that was cut off.
        fs::rename(pathOf(name), pathOf(name + ".previous"));
        startGame();
        EXPECT_TRUE(holdsSaved()) << "cut off";
        EXPECT_TRUE(fs::exists(pathOf(name)));
        EXPECT_FALSE(fs::exists(pathOf(name + ".new")));

        // As the player deletes it. Deleting the sign-in record makes the game sign in again.
        fs::remove(pathOf(name));
        // The previous file is still there but no draft is, so the missing file counts as deleted
        // and is not brought back.
        startGame();
        EXPECT_FALSE(holdsSaved()) << "deleted";
        // Puts the file back, so that the next pass does not start with one missing.
        fs::copy_file(pathOf(name + ".previous"), pathOf(name));
    }
}

TEST_F(SaveFiles, ASaveCutOffBetweenItsRenamesEndsWithItsDraftWhereTheDraftIsSound)
{
    // The number is the kill count expected after the start: 2 where the draft is taken, 1 where
    // the game falls back on the previous file.
    const std::pair<std::string, int> drafts[] = {{"whole", 2}, {"noise", 1}, {"one byte short", 1}};
    startGame();
    for (const auto& [how, kills] : drafts) {
        SCOPED_TRACE(how);
        // Leaves English in the previous settings, so that Korean after the start can only come
        // from the draft.
        save().setLanguage(Language::English);
        save().saveConfig();
        saveTwice();
        save().setLanguage(Language::Korean);
        save().saveConfig();
        // As a kill between the two renames leaves the files.
        for (const char* name : {"gp.qn", "config.qn"})
            fs::rename(pathOf(name), pathOf(std::string(name) + ".new"));
        if (how == "noise")
            writeFile("gp.qn.new", randomBytes(sizeof(qnGameProgressData), 3));
        else if (how == "one byte short")
            writeFile("gp.qn.new", readFile("gp.qn.new").substr(1));
        const std::string draft = readFile("gp.qn.new");
        host.messageBoxes.clear();

        startGame();
        EXPECT_EQ(progress().killCount, kills);
        EXPECT_EQ(save().getLanguage(), Language::Korean);
        EXPECT_THAT(boxes(), IsEmpty());
        // A sound draft gets the real name at once, while an unsound one stays where it is and
        // gp.qn stays missing.
        EXPECT_EQ(fs::exists(pathOf("gp.qn")), kills == 2);
        EXPECT_TRUE(kills != 2 || readFile("gp.qn") == draft);
        EXPECT_EQ(fs::exists(pathOf("gp.qn.new")), kills != 2);
        ASSERT_TRUE(save().saveGame());
        // The previous file is 2 if the adopted draft moved there, or still 1 where there was no
        // gp.qn to move.
        EXPECT_EQ(recordOf("gp.qn.previous").killCount, kills) << "the save before is kept";
    }
}

TEST_F(SaveFiles, PipesInPlaceOfTheOtherFilesAreNotWaitedForAndTheirPreviousOnesServe)
{
    startGame();
    saveSmallFiles();
    saveSmallFiles();
    for (const char* name : {"config.qn", "gcsign.qn", "ast", "gpex.qn"})
        damage(name, "a pipe");
    startGame();
    EXPECT_EQ(save().getLanguage(), Language::Korean);
    EXPECT_EQ(save().isGCSignInSuccess(), true);
    EXPECT_TRUE(save().getLatestSeeAdTime().isSet());
    EXPECT_TRUE(save().loadExGame());

    // The next save replaces each pipe, and keeps the good previous file instead of it.
    saveSmallFiles();
    // The fresh files are turned into pipes again, so the values must come from the previous ones.
    // Had the save moved the earlier pipes there, nothing could be read.
    for (const auto& [name, holdsSaved] : smallFiles) {
        damage(name, "a pipe");
        startGame();
        EXPECT_TRUE(holdsSaved()) << name;
    }

    for (const char* name : {"config.qn.previous", "gcsign.qn.previous"})
        damage(name, "a pipe");
    startGame();
    EXPECT_EQ(save().getLanguage(), Language::English);
    EXPECT_EQ(save().isGCSignInSuccess(), false) << "the sign-in file is there, but not readable";
    // Unreadable settings must not keep the progress from being saved.
    EXPECT_TRUE(save().saveGame());
}

TEST_F(SaveFiles, AnUnusableSaveIsKeptAsideAndNeverWrittenOver)
{
    writeFile("gp.qn", "first");
    startGame();
    EXPECT_EQ(progress().castleHealth, CASTLE_HEALTH);
    EXPECT_EQ(countErrors("moved to gp.qn.damaged1"), 1);

    const std::string oneByteShort(sizeof(qnGameProgressData) - 1, 'x');
    writeFile("gp.qn", oneByteShort);
    // The file cannot be renamed while the game starts, so it is still in the way when the save
    // comes. By the end it must be under the next free number, since damaged1 is taken.
    g_renameFails = true;
    startGame();
    g_renameFails = false;
    EXPECT_TRUE(save().saveGame());
    EXPECT_EQ(readFile("gp.qn.damaged1"), "first");
    EXPECT_TRUE(readFile("gp.qn.damaged2") == oneByteShort);
}

// The sanitizers make this one bite.
TEST_F(SaveFiles, AGarbledSaveStaysPlayable)
{
    for (const int value : {INT_MIN, -1, 0, INT_MAX}) {
        // Fills the whole record with one value, so every count, index, level and date in it is
        // extreme at the same time.
        const std::vector<int> words(sizeof(qnGameProgressData) / sizeof value, value);
        writeFile("gp.qn",
                  SaveFile::applyKey({reinterpret_cast<const char*>(words.data()), sizeof(qnGameProgressData)}));
        startGame();
        EXPECT_EQ(progress().castleHealth, CASTLE_HEALTH) << "such a save is not loaded";
        // What the game holds must stand it all the same.
        std::memcpy(static_cast<void*>(&progress()), words.data(), sizeof(qnGameProgressData));
        progress().toValueAfterLoad();
        save().updateTowerStat();
        save().updateHeroStat();
        ASSERT_EQ(progress().killCount, value);

        // Most calls from here on have no expected result. They use garbled numbers as indexes,
        // levels and amounts, and pass if nothing reads out of bounds or overflows.
        game().startStage("1", 1);
        EXPECT_GT(game().getDropRatioByStageProgress(), 0);
        EXPECT_EQ(save().getMainWeaponAverageTowerUpgradeLevelForShow(), value);
        EXPECT_EQ(qnUpgrade::getInstance()->getCurrentMagicSkillData(progress().equippedMagic).value, 0);
        // Of the four values only 0 leaves an upgrade possible; the negative ones and INT_MAX must
        // all refuse it.
        EXPECT_EQ(save().isCanUpgradeMultishot(), value == 0);
        game().registerScore();
        game().updateAllPush();
        game().startProduce(0);
        game().checkContinusConnectAndReward(&scene());
        progress().setClearRegion(progress().progressRegion);
        progress().addToInventory(qnUpgradePartsData(), true);
        // Doubles what the player has, which at INT_MAX overflows unless the sum stops at the
        // limit.
        save().addAsset(save().getAsset());
        save().useAsset(save().getAsset());
        EXPECT_TRUE(save().saveGame());
    }
}

TEST_F(SaveFiles, SettingsStartFromTheDeviceAndShortFilesChangeOnlyWhatTheyHold)
{
    host.languageCode = "ko";
    // A single zero byte covers just the first setting, so music is off while sound keeps its
    // default and the language comes from the device.
    writeFile("config.qn", std::string(1, '\0'));
    writeFile("ast", "short");
    startGame();
    EXPECT_FALSE(save().isUseBgm());
    EXPECT_TRUE(save().isUseSound());
    EXPECT_EQ(save().getLanguage(), Language::Korean);
    EXPECT_TRUE(host.idleTimerDisabled);
    EXPECT_FALSE(save().getLatestSeeAdTime().isSet());

    // The device still reports Korean, so English after the restart shows that the saved choice
    // wins.
    save().setLanguage(Language::English);
    save().setEnableIdleTimer(true);
    save().saveConfig();
    save().saveLatestSeeAdTime();
    save().saveGame();
    writeFile("gpex.qn", "short");
    // Moves the game's clock on, so the 90 seconds measured below show that the saved time was
    // read and not set anew.
    rt::Clock::advance(90);
    startGame();
    EXPECT_EQ(save().getLanguage(), Language::English);
    EXPECT_FALSE(host.idleTimerDisabled);
    EXPECT_EQ(getPassSecondsAfterDate(save().getLatestSeeAdTime()), 90);
    EXPECT_FALSE(save().getGameProgressDataEx().freeDrawAdDate.isSet());
}

} // namespace
