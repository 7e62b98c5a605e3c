/*
 * Reads and changes the progress record through checked access, because a damaged save can hand
 * over an index of any value. Levels of multishot and flame have fields of their own, which the
 * getters and setters join to the arrays. Whether a magic is open is worked out from levels and
 * tables on each call rather than stored. The resource records need their two conversions in
 * pairs, one before saving and one after loading.
 */
#include "game/data/save/qnGameProgressData.h"

#include "game/data/Checked.h"
#include "game/data/Saturate.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgrade.h"

#include <algorithm>

namespace {

/// A magic opens once every magic that it needs has reached its own minimum level.
struct MagicNeed {
    int magic;
    int needs;
};

// Only direct needs are listed: FireStorm names FireBall, which in turn names Strong. Ultimate has
// three rows, and all of them must hold.
constexpr MagicNeed MAGIC_NEEDS[] = {
    {Magic::Strong, Magic::Default},     {Magic::Drain, Magic::Default},        {Magic::IceBall, Magic::Strong},
    {Magic::FireBall, Magic::Strong},    {Magic::BloodBall, Magic::Drain},      {Magic::IceStorm, Magic::IceBall},
    {Magic::FireStorm, Magic::FireBall}, {Magic::BloodStorm, Magic::BloodBall}, {Magic::Ultimate, Magic::BloodStorm},
    {Magic::Ultimate, Magic::IceStorm},  {Magic::Ultimate, Magic::FireStorm},
};

} // namespace

bool qnGameProgressData::isClearedRegion(int region) const
{
    // Region 1 is element 0 and region 512 the last, 511. The saturated subtraction keeps the
    // lowest int from overflowing before the index is checked.
    return elementOr(clearedRegion, saturatedSubtract(region, 1)) > 0;
}

void qnGameProgressData::setClearRegion(int region)
{
    setElement(clearedRegion, saturatedSubtract(region, 1), 1);
}

int qnGameProgressData::getMainWeaponLevel(int type) const
{
    // The array ends just before Multishot, so that type would be an index past its end.
    return type == MainWeaponType::Multishot ? multishotLevel : elementOr(mainWeaponLevel, type);
}

void qnGameProgressData::setMainWeaponLevel(int type, int level)
{
    if (type == MainWeaponType::Multishot)
        multishotLevel = level;
    else
        setElement(mainWeaponLevel, type, level);
}

int qnGameProgressData::getWeaponSkillLevel(int skill) const
{
    return skill == WeaponSkill::Flame ? flameLevel : elementOr(mainWeaponSkillLevel, skill);
}

void qnGameProgressData::setWeaponSkillLevel(int skill, int level)
{
    if (skill == WeaponSkill::Flame)
        flameLevel = level;
    else
        setElement(mainWeaponSkillLevel, skill, level);
}

int qnGameProgressData::getMagicLevel(int magic) const
{
    return elementOr(magicLevel, magic);
}

void qnGameProgressData::setMagicLevel(int magic, int level)
{
    setElement(magicLevel, magic, level);
}

bool qnGameProgressData::isMagicOpened(int magic) const
{
    // A learnt magic stays open whatever the tables or the other levels say.
    if (getMagicLevel(magic) > 0)
        return true;
    // The index is checked first, so the weapon table is asked only about magics that exist.
    if (!isIndexOf(magicLevel, magic) ||
        qnWeaponManager::getInstance()->getMagicWeaponData(magic).isLockedCurrentProgress())
        return false;
    // Rows of other magics pass, so a magic without a row, such as Default, needs nothing more.
    return std::ranges::all_of(MAGIC_NEEDS, [&](const MagicNeed& need) {
        return need.magic != magic ||
               getMagicLevel(need.needs) >= qnUpgrade::getInstance()->getMinUpgradeLevelForMagic(need.needs);
    });
}

int qnGameProgressData::getTroopLevel(int troop) const
{
    // An unknown troop counts as level 1, the level that every troop starts with.
    return elementOr(troopLevel, troop, 1);
}

void qnGameProgressData::setTroopLevel(int troop, int level)
{
    setElement(troopLevel, troop, level);
}

bool qnGameProgressData::isTroopOpened(int troop) const
{
    return elementOr(troopOpened, troop) != 0;
}

void qnGameProgressData::openTroop(int troop)
{
    setElement(troopOpened, troop, 1);
    // Opening a troop again also puts its level back to 1.
    setTroopLevel(troop, 1);
}

int qnGameProgressData::getItemCount(int battleItem) const
{
    return elementOr(battleItems, battleItem).count;
}

bool qnGameProgressData::addItem(int battleItem, int count)
{
    if (!isIndexOf(battleItems, battleItem))
        return false;
    int& held = battleItems[static_cast<std::size_t>(battleItem)].count;
    // Held 9990 and given 20, the count stops at 9999. The saturated sum keeps a huge count from
    // wrapping to a negative one, which the upper limit would let through.
    held = std::min(saturatedAdd(held, count), MAX_ITEM_COUNT);
    return true;
}

void qnGameProgressData::toValueForSave()
{
    // Pointers, so that the records are converted in place and not as copies.
    for (qnGameResourceData* record : {&playerAsset, &earnedTotal, &spentTotal, &boughtTotal})
        record->toValueForSave();
}

void qnGameProgressData::toValueAfterLoad()
{
    // The list must match the one in toValueForSave, or a record would be converted one way only.
    for (qnGameResourceData* record : {&playerAsset, &earnedTotal, &spentTotal, &boughtTotal})
        record->toValueAfterLoad();
}
