/*
 * Loads the baked tables in place of test rows and checks that their numbers fit together. The
 * fixture starts the game on them, and the tests then ask the upgrade, building and string
 * managers for values. A failure here usually means that a table was changed without the others
 * that depend on it.
 */
#include "game/data/hub/BuildingInfo.h"
#include "game/data/hub/qnDamagedPackNotice.h"
#include "game/data/tables/qnStringManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "tests/game/data/DataTest.h"

namespace {

/// The game's own tables, as the baker writes them and the hub reads them.
class BakedTables : public DataTest {
protected:
    BakedTables()
    {
        // Must come before startGame, so that the game starts on the baked tables and not on the
        // test texts that DataTest has set.
        useBakedContent();
        startGame();
    }
};

TEST_F(BakedTables, ANewPlayerCanFightAndBuild)
{
    const qnUpgrade& upgrades = *qnUpgrade::getInstance();
    EXPECT_GT(progress().castleHealth, 0);
    EXPECT_GT(upgrades.getCurrentMaxAmmo(), 0);
    EXPECT_GT(upgrades.getCurrentAttackSpeed(), 0);
    EXPECT_GT(upgrades.getCurrentReloadAttackSpeed(), upgrades.getCurrentAttackSpeed());
    // The default magic must cost no more than the mana a new player has, or it could not be cast
    // even once.
    EXPECT_LE(upgrades.getCurrentMagicSkillData(Magic::Default).mana, progress().castleMana);
    for (int kind = 0; kind < BuildingKind::Count; ++kind) {
        EXPECT_GT(getBuildingTimeSec(kind), 0);
        EXPECT_NE(getBuildingName(kind), "");
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BakedTables, EveryUpgradeCanBeRaisedToItsEnd)
{
    const qnUpgrade& upgrades = *qnUpgrade::getInstance();
    const int lastMultishot = qnSave::getMaxMultishotLevelByEpisode(Episode::Second);
    EXPECT_EQ(upgrades.getMainWeaponData(MainWeaponType::Multishot, 1).max_upgrade_level, lastMultishot);

    float castChances = 0;
    for (int line = 0; line < WeaponSkill::Count; ++line) {
        // The multishot's own end was checked above. Every other line must reach the level that
        // the last multishot asks for, or that multishot would stay out of reach.
        if (line != MainWeaponType::Multishot) {
            EXPECT_GE(upgrades.getMainWeaponData(line, 1).max_upgrade_level,
                      requireUpgradeLevelForMultishot(lastMultishot));
        }
        // A level beyond the table stands for the highest one, so the test need not know how many
        // there are.
        const qnUpgradeDataMainWeaponSkill& highest = upgrades.getMainWeaponSkillData(line, INT_MAX);
        EXPECT_GE(highest.max_upgrade_level, requireUpgradeLevelForFlame(INT_MAX));
        castChances += highest.castChance;
    }
    // Chances are in percent, so all lines together must fit into 100 even at their highest
    // levels.
    EXPECT_LE(castChances, 100);

    for (int magic = 0; magic < Magic::Count; ++magic)
        EXPECT_GE(upgrades.getMagicSkillData(magic, 1).max_upgrade_level, upgrades.getMinUpgradeLevelForMagic(magic));

    const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
    for (int type = 0; type < PartsType::Count; ++type) {
        for (int grade = 1; grade <= MAX_PARTS_GRADE; ++grade) {
            // Grades count from 1. The last level must have a price, since an empty asset would
            // not differ from a level without a row.
            const int lastLevel = parts.getMaxUpgradePartsLevel(type, grade);
            EXPECT_NE(parts.getUpgradePartsAsset(type, grade, lastLevel), qnGameResourceData()) << type << " " << grade;
        }
    }
}

TEST_F(BakedTables, TheDamagedPackNoticeSaysWhatTheStringTableSays)
{
    qnStringManager& strings = *qnStringManager::getInstance();
    for (const int language : {Language::English, Language::Korean}) {
        // Loads the texts of this language, so it has to run before getString. The notice keeps
        // its own copy of each text for when the table cannot give one, and the two must agree.
        strings.initString(language);
        for (const qnNoticeText& text :
             {qnDamagedPackNotice::TITLE, qnDamagedPackNotice::MESSAGE, qnDamagedPackNotice::BUTTON})
            EXPECT_EQ(strings.getString(text.id), language == Language::Korean ? text.korean : text.english);
    }
}

} // namespace
