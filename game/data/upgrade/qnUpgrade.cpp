/*
 * Reads three sheets of upgrade levels and answers what an upgrade line costs and gives at a
 * level. The fixed lines at the top of a sheet are taken first, in order, because one of them
 * holds the maximum levels by which readLevels decides which blocks of the later rows to keep.
 * Lookups by type and level end in findLevel, and the getCurrent ones first ask progress() for the
 * player's level. init has to run before them, or they find only defaults.
 */
#include "game/data/upgrade/qnUpgrade.h"

#include "game/data/Checked.h"
#include "game/data/reader/qnTableFile.h"
#include "game/data/save/CurrentSave.h"

#include <algorithm>

namespace {

// A sheet has a level in its first column and then, side by side, one block of columns for each upgrade line.
constexpr std::size_t SHEET_LINE_LIMIT = 4095;
constexpr int FIRST_BLOCK_COLUMN = 5;
constexpr int MAIN_WEAPON_BLOCK_WIDTH = 7;
constexpr int WEAPON_SKILL_BLOCK_WIDTH = 8;
constexpr int MAGIC_BLOCK_WIDTH = 11;

// Of the main-weapon sheet's line of maximum levels.
constexpr int ATTACK_SPEED_COLUMN = 20;
// Both speeds lie in columns 19 to 25, which are block 2 of this sheet. Column 19 itself is still
// read as that block's maximum level.
constexpr int RELOAD_ATTACK_SPEED_COLUMN = 22;

// The columns of a block. All sheets begin theirs alike.
enum : int { VALUE, GOLD, LIFESTONES, STONES, PRISONERS, FIRST_OWN_COLUMN };
// Each sheet's own columns start again at 5, so RATIO, ATTRIBUTE_CHANCE and MANA are the same
// number and must be used only with their own sheet. They fill the block to its width: 5 + 2 = 7,
// 5 + 3 = 8 and 5 + 6 = 11.
enum : int { RATIO = FIRST_OWN_COLUMN, COUNT };
enum : int { ATTRIBUTE_CHANCE = FIRST_OWN_COLUMN, CAST_CHANCE, ARROWS_OR_REQUIRED_LEVEL };
enum : int { MANA = FIRST_OWN_COLUMN, COOL_TIME, VALUE_1, VALUE_2, VALUE_3, VALUE_4 };

/// The cells of one upgrade line within a line of a sheet.
struct Block {
    // Only a reference, so a block must not outlive its row.
    const qnTableRow& row;
    int index;
    int width;

    // With a width of 8, the GOLD cell of block 3 is in column 5 + 8 * 3 + 1 = 30.
    qnTableCell operator[](int column) const { return row.at(FIRST_BLOCK_COLUMN + width * index + column); }
};

void readOwnColumns(const Block& block, qnUpgradeDataMainWeapon& level)
{
    level.ratio = block[RATIO].real();
    level.count = block[COUNT].integer();
    // The reload line has its time in the value column and its ammunition in the count column. The
    // value is copied from the level, so the caller must have filled it before.
    if (block.index == MainWeaponType::Reload) {
        level.reloadTime = level.value;
        level.maxAmmo = level.count;
    }
}

void readOwnColumns(const Block& block, qnUpgradeDataMainWeaponSkill& level)
{
    level.attributeChance = block[ATTRIBUTE_CHANCE].real();
    level.castChance = block[CAST_CHANCE].real();
    // Flame has its required level where the others have their arrow count, and borrows that of chaos.
    const bool isFlame = block.index == WeaponSkill::Flame;
    // Only the block changes for flame; the row stays, so the arrow count is that of chaos in the
    // same row.
    const Block arrows{block.row, isFlame ? WeaponSkill::Chaos : block.index, block.width};
    level.arrowCount = arrows[ARROWS_OR_REQUIRED_LEVEL].integer();
    if (isFlame)
        level.requiredLevel = block[ARROWS_OR_REQUIRED_LEVEL].integer();
}

void readOwnColumns(const Block& block, qnUpgradeDataMagic& level)
{
    level.mana = block[MANA].real();
    level.coolTime = block[COOL_TIME].real();
    level.value1 = block[VALUE_1].real();
    level.value2 = block[VALUE_2].real();
    level.value3 = block[VALUE_3].real();
    level.value4 = block[VALUE_4].real();
}

// Adds one record per row to each line that reaches that row's level. The fixed lines must be used
// up and the vectors empty beforehand. Rows have to run from level 1 upwards without gaps or
// repeats, since findLevel takes a record's position for its level.
template <class Level, std::size_t Count>
void readLevels(qnTableFile& sheet, const qnTableRow& maxLevels, int width,
                std::array<std::vector<Level>, Count>& lines)
{
    while (const auto row = sheet.nextRow()) {
        const int number = row->at(0).integer();
        for (int index = 0; index < std::ssize(lines); ++index) {
            const int maxLevel = Block{maxLevels, index, width}[VALUE].integer();
            if (number < 1 || number > maxLevel)
                continue;
            const Block block{*row, index, width};
            Level& level = lines[static_cast<std::size_t>(index)].emplace_back();
            // Repeated in each record, so that findMaxLevel can take it from the first.
            level.max_upgrade_level = maxLevel;
            level.value = block[VALUE].real();
            // The arguments are not in the order of the columns: prisoners come second here but
            // last in the sheet.
            level.upgradePrice = qnGameResourceData(block[GOLD].integer(), block[PRISONERS].integer(),
                                                    block[LIFESTONES].integer(), block[STONES].integer());
            // Comes after the value is set, because the reload line copies it.
            readOwnColumns(block, level);
        }
    }
}

template <class Level, std::size_t Count>
const Level& findLevel(const std::array<std::vector<Level>, Count>& lines, int index, int level)
{
    // Static, because callers get a reference to it.
    static const Level NO_LEVEL;
    if (!isIndexOf(lines, index))
        return NO_LEVEL;
    const std::vector<Level>& levels = lines[static_cast<std::size_t>(index)];
    if (levels.empty())
        return NO_LEVEL;
    // The level is raised to 1 before the cast, as a negative one would turn into a huge size.
    // With 10 records, level 0 gives the first and level 14 the tenth.
    return levels[std::min(static_cast<std::size_t>(std::max(level, 1)), levels.size()) - 1];
}

template <class Level, std::size_t Count>
std::optional<int> findMaxLevel(const std::array<std::vector<Level>, Count>& lines, int index)
{
    if (!isIndexOf(lines, index) || lines[static_cast<std::size_t>(index)].empty())
        return std::nullopt;
    // This is the maximum that the sheet states, not the number of records read.
    return lines[static_cast<std::size_t>(index)].front().max_upgrade_level;
}

} // namespace

void qnUpgrade::init()
{
    readMainWeaponSheet();
    readWeaponSkillSheet();
    readMagicSheet();
}

void qnUpgrade::readMainWeaponSheet()
{
    m_mainWeapon = {};
    qnTableFile sheet("upgrade_main_weapon", SHEET_LINE_LIMIT);
    // The first line is passed over; the call is needed so that the next one gives the maximum
    // levels.
    sheet.nextFixedRow();
    const auto maxLevels = sheet.nextFixedRow();
    // Without that line both speeds go to 0 instead of keeping those of an earlier read.
    m_attackSpeed = maxLevels ? maxLevels->at(ATTACK_SPEED_COLUMN).real() : 0;
    m_reloadAttackSpeed = maxLevels ? maxLevels->at(RELOAD_ATTACK_SPEED_COLUMN).real() : 0;
    if (maxLevels)
        readLevels(sheet, *maxLevels, MAIN_WEAPON_BLOCK_WIDTH, m_mainWeapon);
}

void qnUpgrade::readWeaponSkillSheet()
{
    m_weaponSkill = {};
    qnTableFile sheet("upgrade_main_weapon_skill", SHEET_LINE_LIMIT);
    sheet.nextFixedRow();
    if (const auto maxLevels = sheet.nextFixedRow())
        readLevels(sheet, *maxLevels, WEAPON_SKILL_BLOCK_WIDTH, m_weaponSkill);
}

void qnUpgrade::readMagicSheet()
{
    m_magic = {};
    qnTableFile sheet("upgrade_magic", SHEET_LINE_LIMIT);
    // Here the first line is used: it holds the minimum levels, at the place in each block where
    // the second line has the maximum.
    if (const auto minLevels = sheet.nextFixedRow()) {
        for (int magic = 0; magic < Magic::Count; ++magic)
            setElement(m_magicMinLevels, magic, Block{*minLevels, magic, MAGIC_BLOCK_WIDTH}[VALUE].integer());
    }
    if (const auto maxLevels = sheet.nextFixedRow())
        readLevels(sheet, *maxLevels, MAGIC_BLOCK_WIDTH, m_magic);
}

const qnUpgradeDataMainWeapon& qnUpgrade::getMainWeaponData(int type, int level) const
{
    return findLevel(m_mainWeapon, type, level);
}

const qnUpgradeDataMainWeaponSkill& qnUpgrade::getMainWeaponSkillData(int skill, int level) const
{
    return findLevel(m_weaponSkill, skill, level);
}

const qnUpgradeDataMagic& qnUpgrade::getMagicSkillData(int magic, int level) const
{
    return findLevel(m_magic, magic, level);
}

std::optional<int> qnUpgrade::getMaxMainWeaponLevel(int type) const
{
    return findMaxLevel(m_mainWeapon, type);
}

std::optional<int> qnUpgrade::getMaxMainWeaponSkillLevel(int skill) const
{
    return findMaxLevel(m_weaponSkill, skill);
}

std::optional<int> qnUpgrade::getMaxMagicLevel(int magic) const
{
    return findMaxLevel(m_magic, magic);
}

const qnUpgradeDataMainWeapon& qnUpgrade::getCurrentMainWeaponData(int type) const
{
    // A player's level below 1 gives the figures of level 1, through the limits in findLevel.
    return getMainWeaponData(type, progress().getMainWeaponLevel(type));
}

const qnUpgradeDataMainWeaponSkill& qnUpgrade::getCurrentMainWeaponSkillData(int skill) const
{
    return getMainWeaponSkillData(skill, progress().getWeaponSkillLevel(skill));
}

const qnUpgradeDataMagic& qnUpgrade::getCurrentMagicSkillData(int magic) const
{
    return getMagicSkillData(magic, progress().getMagicLevel(magic));
}

float qnUpgrade::getCurrentReloadTime() const
{
    // Only records of the reload line have reloadTime and maxAmmo filled from the sheet.
    return getCurrentMainWeaponData(MainWeaponType::Reload).reloadTime;
}

int qnUpgrade::getCurrentMaxAmmo() const
{
    return getCurrentMainWeaponData(MainWeaponType::Reload).maxAmmo;
}

int qnUpgrade::getMinUpgradeLevelForMagic(int magic) const
{
    return elementOr(m_magicMinLevels, magic);
}

int requireUpgradeLevelForMultishot(int level)
{
    // In the multishot line the count column holds the required level, where the reload line has
    // its ammunition.
    return qnUpgrade::getInstance()->getMainWeaponData(MainWeaponType::Multishot, level).count;
}

int requireUpgradeLevelForFlame(int level)
{
    // Only flame's records have requiredLevel filled from the sheet.
    return qnUpgrade::getInstance()->getMainWeaponSkillData(WeaponSkill::Flame, level).requiredLevel;
}

float getSeperateArrowDamageRatioByMultishotLevel(int level)
{
    // A level past the last one gives the last ratio, and one below 1 the first.
    return qnUpgrade::getInstance()->getMainWeaponData(MainWeaponType::Multishot, level).ratio;
}
