/*
 * Derives a part's stats at a level from its level 1 stats, and looks its upgrade price up by type
 * and grade.
 */
#include "game/data/upgrade/qnUpgradePartsData.h"

#include "game/data/upgrade/LevelGrowth.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"

qnUpgradePartsStat qnUpgradePartsData::getStat(int atLevel) const
{
    return addStats(stats, getAdditionalStat(atLevel));
}

qnUpgradePartsStat qnUpgradePartsData::getAdditionalStat(int atLevel) const
{
    // The copy supplies the base values; the loop replaces each with its growth alone.
    qnUpgradePartsStat growth = stats;
    for (float& stat : growth)
        stat = growthAtLevel(stat, value_per_level, atLevel);
    return growth;
}

qnGameResourceData qnUpgradePartsData::getUpgradeAsset(int toLevel) const
{
    return qnUpgradePartsManager::getInstance()->getUpgradePartsAsset(parts_type, grade, toLevel);
}
