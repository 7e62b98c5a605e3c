/*
 * Builds each row from a local copy of the weapon table's entry and overwrites the values that the
 * player's upgrades change, so the result can be altered without touching the table. A negative
 * index marks an empty magic or troop slot, while the two hero functions return a row in every
 * case.
 */
#include "game/scenes/hud/Loadout.h"

#include "engine/util/qnNumbers.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsData.h"

namespace {

/// Above this average grade of the hero's parts, the cost of the hero skill grows with its square.
constexpr float LINEAR_COST_GRADE = 2;

} // namespace

std::optional<qnWeaponData> getMagicRow()
{
    const int magic = progress().equippedMagic;
    if (magic < 0)
        return std::nullopt;
    qnWeaponData row = qnWeaponManager::getInstance()->getMagicWeaponData(magic);
    const qnUpgradeDataMagic& level = qnUpgrade::getInstance()->getCurrentMagicSkillData(magic);
    row.damage = level.value;
    row.require_mana = truncateToInt(level.mana);
    row.cooltime = level.coolTime;
    return row;
}

std::optional<qnWeaponData> getTroopRow()
{
    if (progress().equippedTroop < 0)
        return std::nullopt;
    qnWeaponData row = qnWeaponManager::getInstance()->getTroopWeaponData(progress().equippedTroop);
    // The level is looked up by the row's weapon_index and not by the equipped index that found
    // the row.
    const int level = progress().getTroopLevel(row.weapon_index);
    row.damage = row.getDamage(level);
    row.health = row.getHealth(level);
    return row;
}

qnWeaponData getHeroSkillRow()
{
    const qnSave& save = *qnSave::getInstance();
    qnWeaponData row = qnWeaponManager::getInstance()->getWeaponData(
        "hero_skill_" + std::to_string(save.getCurrentEquippedHeroSkill()));
    const float grade = save.getEquippedAverageHeroPartsGradeFloat();
    // The two formulas meet at grade 2, where both give 2, so the cost does not jump. A base cost
    // of 10 becomes 15 at grade 1.5 and 60 at grade 3, from 2 * 3 * 10.
    const float factor = grade > LINEAR_COST_GRADE ? (grade - 1) * grade : grade;
    row.require_mana = truncateToInt(factor * static_cast<float>(row.require_mana));
    return row;
}

qnWeaponData getHeroWeaponRow()
{
    const qnUpgradePartsData part =
        progress().getUpgradePartsDataInInventory(progress().heroPartsSlot[HeroSlot::Weapon]);
    // The equipped part only names the weapon, through param1. The numbers are the hero's overall
    // stats, and piercing travels in boomEffectChance.
    const qnUpgradePartsStat& stats = qnSave::getInstance()->getCurrentMaxHeroStat();
    qnWeaponData row = qnWeaponManager::getInstance()->getWeaponData(part.param1);
    row.damage = stats[Stat::Damage];
    row.criticalChance = stats[Stat::Critical];
    row.boomEffectChance = stats[Stat::Piercing];
    row.price.max_upgrade_level = 1;
    return row;
}
