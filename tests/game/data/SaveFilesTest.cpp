#include "game/data/save/SaveFile.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "tests/game/data/DataTest.h"

#include <fcntl.h>

#include <cstring>
#include <random>

namespace {
bool g_renameFails = false;
}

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

namespace {

namespace fs = std::filesystem;

class SaveFiles : public DataTest {
protected:
    ~SaveFiles() override { g_renameFails = false; }

    static std::string randomBytes(std::size_t size, unsigned seed)
    {
        std::mt19937 random(seed);
        std::string bytes(size, 0);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        return bytes;
    }
};

TEST_F(SaveFiles, EveryByteSurvivesALoadAndASave)
{
    std::string record = randomBytes(sizeof(qnGameProgressData), 1);
    const int gold = 1234;
    qnDateData now;
    setCurrentDateData(now);
    std::memcpy(&record[offsetof(qnGameProgressData, playerAsset)], &gold, sizeof gold);
    std::memcpy(&record[offsetof(qnGameProgressData, lastSaveDate)], &now, sizeof now);
    const std::string file = SaveFile::applyKey(record);
    const std::string timers = randomBytes(sizeof(qnGameProgressDataEx), 2);
    ASSERT_NE(file, record);
    writeFile("gp.qn", file);
    writeFile("gpex.qn", timers);

    startGame();
    EXPECT_EQ(save().getAsset(Resource::Gold), gold);
    EXPECT_NE(std::memcmp(&progress().playerAsset, &gold, sizeof gold), 0) << "scrambled in memory";
    fs::remove(pathOf("gp.qn"));
    fs::remove(pathOf("gpex.qn"));
    ASSERT_TRUE(save().saveGame());
    EXPECT_TRUE(readFile("gp.qn") == file);
    EXPECT_EQ(readFile("gpex.qn"), timers);
    EXPECT_EQ(save().getAsset(Resource::Gold), gold);
}

TEST_F(SaveFiles, AFailureAtAnyStepLeavesTheOldSave)
{
    const fs::path draft = pathOf("gp.qn.new");
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"open", [&] { fs::create_directory(draft); }},
        {"write", [&] { fs::create_symlink("/dev/full", draft); }},
        {"flush", [&] { fs::create_symlink("/dev/null", draft); }},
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
        EXPECT_EQ(countErrors("cannot " + step), 1);
        EXPECT_FALSE(fs::exists(draft));
        startGame();
        EXPECT_EQ(progress().killCount, 1);
    }
}

TEST_F(SaveFiles, AnUnusableSaveIsKeptAsideAndNeverWrittenOver)
{
    writeFile("gp.qn", "first");
    startGame();
    EXPECT_EQ(progress().castleHealth, CASTLE_HEALTH);
    EXPECT_EQ(countErrors("moved to gp.qn.damaged1"), 1);

    const std::string oneByteShort(sizeof(qnGameProgressData) - 1, 'x');
    writeFile("gp.qn", oneByteShort);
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
        const std::vector<int> words(sizeof(qnGameProgressData) / sizeof value, value);
        writeFile("gp.qn",
                  SaveFile::applyKey({reinterpret_cast<const char*>(words.data()), sizeof(qnGameProgressData)}));
        startGame();
        ASSERT_EQ(progress().killCount, value);

        game().startStage("1", 1);
        EXPECT_GT(game().getDropRatioByStageProgress(), 0);
        EXPECT_EQ(save().getMainWeaponAverageTowerUpgradeLevelForShow(), value);
        EXPECT_EQ(qnUpgrade::getInstance()->getCurrentMagicSkillData(progress().equippedMagic).value, 0);
        EXPECT_EQ(save().isCanUpgradeMultishot(), value == 0);
        game().registerScore();
        game().updateAllPush();
        game().startProduce(0);
        game().checkContinusConnectAndReward(&scene());
        progress().setClearRegion(progress().progressRegion);
        progress().addToInventory(qnUpgradePartsData(), true);
        save().addAsset(save().getAsset());
        save().useAsset(save().getAsset());
        EXPECT_TRUE(save().saveGame());
    }
}

TEST_F(SaveFiles, SettingsStartFromTheDeviceAndShortFilesChangeOnlyWhatTheyHold)
{
    host.languageCode = "ko";
    writeFile("config.qn", std::string(1, '\0'));
    writeFile("ast", "short");
    startGame();
    EXPECT_FALSE(save().isUseBgm());
    EXPECT_TRUE(save().isUseSound());
    EXPECT_EQ(save().getLanguage(), Language::Korean);
    EXPECT_TRUE(host.idleTimerDisabled);
    EXPECT_FALSE(save().getLatestSeeAdTime().isSet());

    save().setLanguage(Language::English);
    save().setEnableIdleTimer(true);
    save().saveConfig();
    save().saveLatestSeeAdTime();
    save().saveGame();
    writeFile("gpex.qn", "short");
    rt::Clock::advance(90);
    startGame();
    EXPECT_EQ(save().getLanguage(), Language::English);
    EXPECT_FALSE(host.idleTimerDisabled);
    EXPECT_EQ(getPassSecondsAfterDate(save().getLatestSeeAdTime()), 90);
    EXPECT_FALSE(save().getGameProgressDataEx().freeDrawAdDate.isSet());
}

} // namespace
