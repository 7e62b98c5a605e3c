/*
 * Works out a weapon's figures at a level from its base columns, and compares its episode with the
 * player's progress.
 */
#include "game/data/tables/battle/qnWeaponData.h"

#include "game/data/save/ProgressQueries.h"
#include "game/data/upgrade/LevelGrowth.h"

float qnWeaponData::getDamage(int level) const
{
    return damage + growthAtLevel(damage, damage_per_level, level);
}

float qnWeaponData::getHealth(int level) const
{
    return health + growthAtLevel(health, health_per_level, level);
}

float qnWeaponData::getDebuffDuration(int level) const
{
    // Seconds are added, not a percentage: 2 with 0.5 per level gives 3 at level 3.
    return debuff_duration + debuff_duration_per_level * (static_cast<float>(level) - 1);
}

bool qnWeaponData::isLockedCurrentProgress() const
{
    return open_episode > getCurrentEpisodeModeByCurrentProgress();
}
