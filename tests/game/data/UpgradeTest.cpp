/*
 * Checks how the upgrade sheets turn into levels, prices, opening conditions and parts. A test
 * writes small sheets with setTable() or setRows(), calls startGame() and then questions the two
 * managers or the saved progress, so the sheets must be in place before the start. The wide sheets
 * keep a block of columns per upgrade, and line() builds their sparse lines from column numbers.
 */
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "runtime/core/Random.h"
#include "tests/game/data/DataTest.h"

#include <set>

namespace {

using testing::FieldsAre;
using testing::FloatEq;
using testing::Pointwise;

/// A line of a sheet, from runs of cells and the columns that they start at.
std::string line(const std::map<int, std::string>& runs)
{
    std::string text;
    // The commas written so far give the column reached, so the padding is the difference: {5,
    // "3"} takes 5 commas and {19, ...} after it 19 - 5 = 14. The map yields rising columns, but a
    // run must not reach past the start of the next, or the negative difference becomes a huge
    // size.
    for (const auto& [column, cells] : runs)
        text += std::string(static_cast<std::size_t>(column - std::ranges::count(text, ',')), ',') + cells;
    return "\n" + text;
}

class Upgrades : public DataTest {
protected:
    static const qnUpgrade& upgrades() { return *qnUpgrade::getInstance(); }
    static const qnUpgradePartsManager& parts() { return *qnUpgradePartsManager::getInstance(); }
};

TEST_F(Upgrades, MainWeaponBlocksEndAtTheirOwnMaximum)
{
    // The third line holds a block's highest level in its first column: 3 in column 5, 2 in column
    // 19. The 9 on the line of level 3 lies past the maximum of its block and must not be read.
    setTable("upgrade_main_weapon",
             "header\nskipped" + line({{5, "3"}, {19, "2,0.25,,0.75"}, {40, "2"}}) +
                 line({{0, "1"}, {5, "10"}, {19, "3,0,0,0,0,0,20"}, {40, "1,0,0,0,0,1,1"}}) +
                 line({{0, "2"}, {5, "20,1,2,3,4"}, {19, "2.5,0,0,0,0,0,30"}, {40, "2,0,0,0,0,0.5,2"}}) +
                 line({{0, "3"}, {5, "30"}, {19, "9"}}));
    startGame();
    // The price cells 1,2,3,4 are not in the order of the constructor, whose second argument is
    // the fourth cell.
    EXPECT_EQ(upgrades().getMainWeaponData(MainWeaponType::Critical, 2).upgradePrice, qnGameResourceData(1, 4, 2, 3));
    EXPECT_EQ(upgrades().getCurrentAttackSpeed(), 0.25f);
    EXPECT_EQ(upgrades().getCurrentReloadAttackSpeed(), 0.75f);
    EXPECT_EQ(getSeperateArrowDamageRatioByMultishotLevel(2), 0.5f);

    // Levels past the maximum read as the block's last level, here 2; INT_MIN below reads as level
    // 1.
    for (const int level : {2, 3, INT_MAX}) {
        progress().setMainWeaponLevel(MainWeaponType::Reload, level);
        EXPECT_EQ(upgrades().getCurrentReloadTime(), 2.5f);
        EXPECT_EQ(upgrades().getCurrentMaxAmmo(), 30);
    }
    EXPECT_EQ(upgrades().getMainWeaponData(MainWeaponType::Critical, INT_MIN).value, 10);
    EXPECT_EQ(upgrades().getMainWeaponData(MainWeaponType::Power, 1).value, 0);
    EXPECT_EQ(upgrades().getMainWeaponData(99, 1).value, 0);

    // A single weapon still at level 1 is enough to forbid the upgrade.
    progress().mainWeaponLevel = {2, 2, 2, 2, 1};
    EXPECT_FALSE(save().isCanUpgradeMultishot());
    progress().mainWeaponLevel.fill(2);
    EXPECT_TRUE(save().isCanUpgradeMultishot());
    // From here the weapon levels no longer suffice until the region is cleared.
    progress().multishotLevel = 14;
    EXPECT_FALSE(save().isCanUpgradeMultishot());
    progress().setClearRegion(100);
    EXPECT_TRUE(save().isCanUpgradeMultishot());
}

TEST_F(Upgrades, FlameNeedsTheOtherSkillsAndANextLevel)
{
    // Both blocks have their maximum of 2 on the third line, in columns 37 and 45, so a flame
    // level of 2 leaves no next one.
    setTable("upgrade_main_weapon_skill", "header\nskipped" + line({{37, "2"}, {45, "2"}}) + line({{0, "1"}}) +
                                              line({{0, "2"}, {42, "10,20,6"}, {52, "3"}}));
    startGame();
    const qnUpgradeDataMainWeaponSkill& chaos = upgrades().getMainWeaponSkillData(WeaponSkill::Chaos, 2);
    EXPECT_THAT(std::tie(chaos.attributeChance, chaos.castChance, chaos.arrowCount), FieldsAre(10, 20, 6));
    EXPECT_EQ(upgrades().getMainWeaponSkillData(WeaponSkill::Flame, 2).arrowCount, 6);

    EXPECT_FALSE(save().isCanUpgradeFlame());
    progress().mainWeaponSkillLevel.fill(3);
    EXPECT_TRUE(save().isCanUpgradeFlame());
    progress().flameLevel = 2;
    EXPECT_FALSE(save().isCanUpgradeFlame());
}

TEST_F(Upgrades, MagicsOpenAlongTheirTree)
{
    std::map<int, std::string> minLevels;
    // A block is 11 columns wide, which puts the one of Strong at 5 + 11 = 16.
    for (int magic = 0; magic < Magic::Count; ++magic)
        minLevels[5 + 11 * magic] = "3";
    setTable("upgrade_magic",
             "header" + line(minLevels) + line({{16, "1"}}) + line({{0, "1"}, {16, "50,0,0,0,0,12,8,1,2,3,4"}}));
    setRows("weapon", {"id=skill_9, open_episode=2"});
    startGame();
    const qnUpgradeDataMagic& strong = upgrades().getMagicSkillData(Magic::Strong, 1);
    EXPECT_THAT(std::tie(strong.value, strong.mana, strong.coolTime, strong.value1, strong.value4),
                FieldsAre(50, 12, 8, 1, 4));

    // Asks for -1 and Magic::Count too, which must both count as closed.
    const auto opened = [] {
        std::string magics;
        for (int magic = -1; magic <= Magic::Count; ++magic)
            magics += progress().isMagicOpened(magic) ? std::to_string(magic) : "";
        return magics;
    };
    // Entry n is what is open once magics 0 to n have level 3: 0 opens 1 and 2, 1 opens 3 and 4, 2
    // opens 5, and so on up to 5, which opens 8.
    const char* const afterRaising[] = {"012",       "01234",     "012345",    "0123456",  "01234567",
                                        "012345678", "012345678", "012345678", "012345678"};
    EXPECT_EQ(opened(), "0");
    for (int magic = 0; magic < Magic::Ultimate; ++magic) {
        progress().setMagicLevel(magic, 3);
        EXPECT_EQ(opened(), afterRaising[magic]);
    }
    progress().setClearRegion(100);
    EXPECT_TRUE(progress().isMagicOpened(Magic::Ultimate));
    // One magic below the level of 3 closes Ultimate again, although the region stays cleared.
    progress().setMagicLevel(Magic::FireStorm, 2);
    EXPECT_FALSE(progress().isMagicOpened(Magic::Ultimate));
}

TEST_F(Upgrades, PartsAreMadeByTypeAndGrade)
{
    const std::string stats = ", default_attribute=hp, hp=100, mana=20, critical=5, grade_max=5, value_per_level=10";
    setRows("upgrade_parts", {"index=1, parts_type=top, grade_min=1" + stats,
                              "index=2, parts_type=body, grade_min=2, random_attribute_size=3" + stats});
    startGame();
    const auto isStats = [](qnUpgradePartsStat expected) { return Pointwise(FloatEq(), expected); };

    // Without the random roll the requested grade 3 gives way to grade_min. Level 11 is ten steps
    // of 10 percent above level 1, so 100 becomes 200.
    const qnUpgradePartsData plain = parts().makeUpgradePartsDataAppliedRandom(1, false, 3);
    EXPECT_THAT(std::tie(plain.grade, plain.level), FieldsAre(1, 1));
    EXPECT_THAT(plain.stats, isStats({100, 0, 0, 5}));
    EXPECT_THAT(plain.getStat(11), isStats({200, 0, 0, 10}));
    EXPECT_THAT(parts().makeUpgradePartsDataAppliedRandom(2, false, 1).stats, isStats({220, 30, 0, 7.5f}));

    // The lowest draw scales a stat by 0.85 and the highest by 1.15, as in 220 * 1.15 = 253. Part
    // 1 sets no random_attribute_size and keeps only its default attribute.
    scriptDraws({0});
    EXPECT_THAT(parts().makeUpgradePartsDataAppliedRandom(1, true, 3).stats, isStats({625 * 0.85f}));
    scriptDraws({rt::Random::MAX});
    EXPECT_THAT(parts().makeUpgradePartsDataAppliedRandom(2, true, 2).stats, isStats({253, 34.5f, 0, 8.625f}));
    EXPECT_EQ(parts().makeUpgradePartsDataAppliedRandom(2, true, 0).grade, 5);
    EXPECT_EQ(parts().makeUpgradePartsDataAppliedRandom(99, true, INT_MAX).index, NO_PART);
}

TEST_F(Upgrades, RandomPartsKeepToTheirCategoryAndGrades)
{
    setTable("upgrade_parts", "index,parts_type,grade_min,grade_max\n1,top,1,5\n2,head,1,3\n3,body,3,4\n4,other,5,5");
    startGame();
    const auto drawn = [](PartsCategory category, int gradeMin, int gradeMax) {
        // The set drops repeats and sorts, so a hundred draws show which parts can come up at all.
        std::set<int> indexes;
        for (int draw = 0; draw < 100; ++draw)
            indexes.insert(parts().getRandomParts(category, PartsType::Head, gradeMin, gradeMax));
        return indexes;
    };
    // Overlapping grades are enough: a body of 3 to 4 fits 4 to 5. The range 0 to 0 sets no limit.
    EXPECT_THAT(drawn(PartsCategory::Castle, 1, 5), ElementsAre(1));
    EXPECT_THAT(drawn(PartsCategory::Hero, 4, 5), ElementsAre(3));
    EXPECT_THAT(drawn(PartsCategory::OneType, 3, 3), ElementsAre(2));
    EXPECT_THAT(drawn(PartsCategory::All, 0, 0), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(drawn(PartsCategory::Hero, 5, 5), ElementsAre(NO_PART));
    EXPECT_THAT(drawn(PartsCategory::None, 1, 5), ElementsAre(NO_PART));
}

TEST_F(Upgrades, PartsPricesFollowTheTypesOfTheHeader)
{
    // substr(1) drops the leading line break, making the type names the header. A grade takes four
    // columns, so grade 2 of top starts at 22 + 4 = 26.
    setTable("upgrade_parts_price", line({{2, "other"}, {22, "top"}}).substr(1) + line({{26, "30"}}) +
                                        line({{0, "100"}, {26, "1,2,3,4"}}) + line({{0, "101"}, {26, "9"}}));
    startGame();
    EXPECT_EQ(parts().getMaxUpgradePartsLevel(PartsType::Top, 2), 30);
    EXPECT_EQ(parts().getUpgradePartsAsset(PartsType::Top, 2, 100), qnGameResourceData(1, 3, 4, 2));
    // Level 101 has a cell in the sheet and still costs nothing, because prices end at level 100.
    for (const int outside : {INT_MIN, 0, 101}) {
        EXPECT_EQ(parts().getUpgradePartsAsset(PartsType::Top, 2, outside), qnGameResourceData());
        EXPECT_EQ(parts().getMaxUpgradePartsLevel(outside, outside), 0);
    }
}

} // namespace
