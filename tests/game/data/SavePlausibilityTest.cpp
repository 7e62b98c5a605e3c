/*
 * Spoils saved games on purpose and starts the game again to see what it loads. The damage test
 * keeps two good saves as strings, harms a copy of the later one by seed, and puts both on disk
 * before each start. What comes up has to be the earlier save byte for byte, or a record whose
 * progress matches the later one. The other tests guard against the opposite mistake, where a
 * sound save is refused.
 */
#include "game/data/save/SavePlausibility.h"

#include "engine/file/qnFile.h"
#include "game/data/reader/TableCipher.h"
#include "game/data/save/SaveFile.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "tests/game/data/DataTest.h"

#include <cstring>
#include <iostream>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t RECORD_SIZE = sizeof(qnGameProgressData);
constexpr std::size_t SECTOR = 512;
constexpr int SEEDS_PER_DAMAGE = 120;
constexpr int HIGHEST_LEVEL_OF_ANY_LINE = 100;

/// What a disk or a copy does to a file. Each takes the file's bytes, as they are on disk, and a source of chance.
struct Damage {
    const char* name;
    void (*apply)(std::string& file, std::mt19937& random);
};

std::size_t draw(std::mt19937& random, std::size_t least, std::size_t most)
{
    return std::uniform_int_distribution<std::size_t>(least, most)(random);
}

// Noise has to stay first, since the test picks it out as DAMAGES[0]. Each kind rewrites bytes in
// place and leaves the length as it was.
const Damage DAMAGES[] = {
    {"noise",
     [](std::string& file, std::mt19937& random) { std::ranges::generate(file, [&] { return char(random()); }); }},
    {"zeroed sectors",
     [](std::string& file, std::mt19937& random) {
         // The start lies on a sector boundary. With 1,300 bytes the draw is 0 to 2, so the last
         // start is 1,024. When the size is a multiple of 512 the start can equal the size, and
         // then nothing is zeroed.
         const std::size_t first = draw(random, 0, file.size() / SECTOR) * SECTOR;
         const std::size_t size = draw(random, 1, 8) * SECTOR;
         std::fill(file.begin() + first, file.begin() + std::min(first + size, file.size()), '\0');
     }},
    {"flipped run",
     [](std::string& file, std::mt19937& random) {
         // Both ends of a draw are included, hence the - 1. A run that starts near the end is cut
         // off there and can be as short as one byte.
         const std::size_t first = draw(random, 0, file.size() - 1);
         const std::size_t size = draw(random, 32, 512);
         for (std::size_t at = first; at < std::min(first + size, file.size()); ++at)
             file[at] = static_cast<char>(~file[at]);
     }},
};

class SavePlausibility : public DataTest {
protected:
    SavePlausibility()
    {
        useBakedContent();
        startGame();
    }

    /// A player some way into the campaign, with parts bought, sold and raised.
    static void play(int kills)
    {
        const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
        for (int type = 0; type < PartsType::Count; ++type) {
            const int index = parts.getRandomParts(PartsCategory::OneType, type, 2, 2);
            progress().addToInventory(parts.makeUpgradePartsDataAppliedRandom(index, true, 2), true);
        }
        // Works back from the unique index counter: the entry three below it is deleted and the
        // entry at it is raised to level 7.
        progress().deleteInventoryData(progress().inventoryUniqueIndex - 3);
        progress().getInventoryDataByUniqueIndex(progress().inventoryUniqueIndex).part.level = 7;
        for (int region = 1; region <= 12; ++region)
            progress().setClearRegion(region);
        progress().progressRegion = 13;
        progress().mainWeaponLevel = {6, 5, 7, 4, 6};
        progress().setMagicLevel(Magic::Strong, 3);
        // The kill count marks which call of play a record comes from, and the tests use it to
        // tell saves apart.
        progress().killCount = kills;
        save().addAsset(Resource::Gold, 48'000);
        save().useAsset(Resource::Gold, 1'500);
        save().addAsset(Resource::Lifestone, 31);
        save().addAsset(Resource::Stone, 77);
        // Multiplies what is left, so two calls without a restart leave 0.4 x 0.4 = 0.16 of the
        // health.
        progress().castleHealth *= 0.4f;
    }

    /// The record that the file holds, as the game keeps it in memory.
    static qnGameProgressData recordOf(const std::string& file)
    {
        qnGameProgressData record;
        // Copies the deciphered bytes over the object, so the file has to hold at least one whole
        // record. The conversion to the in-memory form must come after this.
        std::memcpy(static_cast<void*>(&record), SaveFile::applyKey(file).data(), RECORD_SIZE);
        record.toValueAfterLoad();
        return record;
    }

    // The way back from recordOf, but without the cipher. The conversion works in place, so it is
    // done on a copy and the caller's record stays as it is.
    static std::string bytesOf(const qnGameProgressData& record)
    {
        qnGameProgressData plain = record;
        plain.toValueForSave();
        return {reinterpret_cast<const char*>(&plain), RECORD_SIZE};
    }

    /// What the player would miss. The dates, the reserved bytes and the stats of the parts are left out.
    static void expectSameProgress(const qnGameProgressData& loaded, const qnGameProgressData& real)
    {
        for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot) {
            EXPECT_EQ(loaded.playerAsset.getValue(slot), real.playerAsset.getValue(slot)) << slot;
            EXPECT_EQ(loaded.earnedTotal.getValue(slot), real.earnedTotal.getValue(slot)) << slot;
            EXPECT_EQ(loaded.spentTotal.getValue(slot), real.spentTotal.getValue(slot)) << slot;
        }
        EXPECT_EQ(loaded.progressRegion, real.progressRegion);
        EXPECT_EQ(loaded.clearedRegion, real.clearedRegion);
        EXPECT_EQ(loaded.killCount, real.killCount);
        EXPECT_EQ(loaded.mainWeaponLevel, real.mainWeaponLevel);
        EXPECT_EQ(loaded.magicLevel, real.magicLevel);
        EXPECT_EQ(loaded.inventoryCapacity, real.inventoryCapacity);
        EXPECT_EQ(loaded.getInventoryUniqueIndexHasParts(PartsType::Any),
                  real.getInventoryUniqueIndexHasParts(PartsType::Any));
    }
};

TEST_F(SavePlausibility, RecordsThatTheGameWritesPass)
{
    EXPECT_EQ(findImplausibleField(progress()), std::nullopt) << "a new player";
    play(5);
    EXPECT_EQ(findImplausibleField(progress()), std::nullopt) << "after some play";
    progress().castleHealth = -3;
    EXPECT_EQ(findImplausibleField(progress()), std::nullopt) << "felled by a blow past its health";
}

TEST_F(SavePlausibility, DamageInAWholeSaveNeitherLoadsNorTakesThePlaceOfTheGoodSaveBeforeIt)
{
    play(1);
    ASSERT_TRUE(save().saveGame());
    const std::string before = readFile("gp.qn");
    play(2);
    ASSERT_TRUE(save().saveGame());
    const std::string last = readFile("gp.qn");
    // Read back from the file and not taken from progress(), so it has passed through the same
    // conversions as a loaded record.
    const qnGameProgressData real = recordOf(last);

    for (const Damage& damage : DAMAGES) {
        int loadedDamaged = 0;
        for (int seed = 0; seed < SEEDS_PER_DAMAGE; ++seed) {
            SCOPED_TRACE(std::string(damage.name) + " of seed " + std::to_string(seed));
            std::mt19937 random(seed);
            std::string damaged = last;
            damage.apply(damaged, random);
            writeFile("gp.qn.previous", before);
            writeFile("gp.qn", damaged);
            host.messageBoxes.clear();
            startGame();

            const qnGameProgressData& loaded = progress();
            EXPECT_EQ(findImplausibleField(loaded), std::nullopt);
            EXPECT_GE(save().getAsset(Resource::Gold), 0);
            EXPECT_GE(save().getAsset(Resource::Lifestone), 0);
            EXPECT_THAT(loaded.progressRegion, testing::AllOf(testing::Ge(1), testing::Le(EPISODE_2_LAST_REGION)));
            EXPECT_THAT(loaded.inventoryCapacity,
                        testing::AllOf(testing::Ge(0), testing::Le(qnGameProgressData::MAX_INVENTORY_SIZE)));
            for (const int level : loaded.mainWeaponLevel)
                EXPECT_THAT(level, testing::AllOf(testing::Ge(1), testing::Le(HIGHEST_LEVEL_OF_ANY_LINE)));

            // Equal bytes mean that the game fell back to the earlier save. Any other outcome is
            // taken as the damaged file having been loaded.
            if (bytesOf(loaded) == SaveFile::applyKey(before)) {
                EXPECT_THAT(boxes(), testing::SizeIs(1)) << "the player is told";
                EXPECT_TRUE(readFile("gp.qn.damaged1") == damaged) << "the damaged save is kept aside";
            } else {
                // Only where it touched nothing that play uses.
                ++loadedDamaged;
                expectSameProgress(loaded, real);
            }
            ASSERT_TRUE(save().saveGame());
            // Saving again must not push out the good copy. The previous save may hold the later
            // save's kill count, 2, or still be the earlier file unchanged.
            const bool goodOnDisk = recordOf(readFile("gp.qn.previous")).killCount == real.killCount ||
                                    readFile("gp.qn.previous") == before;
            EXPECT_TRUE(goodOnDisk) << "the good save is lost";
            // A damaged1 left behind would be read in the next round. Removing a file that does
            // not exist just returns false, so rounds without one pass too.
            for (const char* name : {"gp.qn", "gp.qn.previous", "gp.qn.damaged1"})
                fs::remove(pathOf(name));
        }
        std::cout << damage.name << ": " << loadedDamaged << " of " << SEEDS_PER_DAMAGE << " loaded\n";
        // Noise leaves nothing of the record, so a single load is a failure. The other kinds can
        // miss the bytes that matter, so their count is just printed.
        if (damage.apply == DAMAGES[0].apply) {
            EXPECT_EQ(loadedDamaged, 0) << "noise";
        }
    }
}

TEST_F(SavePlausibility, AWeaponTableCutShortLosesNoSave)
{
    struct Cut {
        const char* where;
        std::size_t keptOfLastRow; ///< Characters of the last troop's row that are left.
    };
    // The 12 characters are "prisoner_11," with its comma, and 0 ends the table right after the
    // row before.
    const Cut cuts[] = {{"after the last troop's id", 12},
                        {"inside its row", 60},
                        {"inside its highest level", 158},
                        {"before its row", 0}};
    std::string whole = qnFile::getResourceFileData(getTableAssetName("weapon")).value();
    decryptLine(TABLE_KEY, whole);
    // The leading newline ties the match to the start of a row, and + 1 steps over it. If nothing
    // is found, npos + 1 wraps to 0, which the assertion catches.
    const std::size_t lastRow = whole.find("\nprisoner_11,") + 1;
    ASSERT_NE(lastRow, 0U);

    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        useBakedContent();
        startGame();
        play(4);
        progress().openTroop(11);
        progress().setTroopLevel(11, 20);
        // Saved twice so that the previous file holds this progress as well. The kill count would
        // then survive a fallback, so it is the empty list of messages that shows there was none.
        ASSERT_TRUE(save().saveGame());
        ASSERT_TRUE(save().saveGame());

        setTableFile("weapon", whole.substr(0, lastRow + cut.keptOfLastRow));
        host.messageBoxes.clear();
        startGame();
        EXPECT_EQ(progress().killCount, 4) << "the progress is lost";
        EXPECT_EQ(progress().getTroopLevel(11), 20);
        EXPECT_THAT(boxes(), IsEmpty());
        for (const char* name : {"gp.qn", "gp.qn.previous"})
            fs::remove(pathOf(name));
    }
}

} // namespace
