#pragma once

#include "game/data/ids/PartsTypes.h"
#include "game/data/save/qnGameResourceData.h"

#include <string>
#include <vector>

/// A part of the castle or of the hero, or the template that one is made from. The defaults are no part at all.
struct qnUpgradePartsData {
    int index = NO_PART; ///< Of the template.
    std::string sprite_id;
    int parts_type = 0; ///< A PartsType.
    int hero_skill = 0; ///< Negative for none.
    std::string param1; ///< Of a hero's weapon: its row of the weapon table.
    int grade_min = 0;
    int grade_max = 0;
    int grade = -1; ///< 0 in a template.
    int level = -1; ///< 0 in a template.
    std::vector<std::string> default_attribute;
    int random_attribute_size = 0; ///< How many further attributes a random part gets.
    qnUpgradePartsStat stats{};    ///< At level 1.
    float value_per_level = 0;     ///< Percent of each stat.

    qnUpgradePartsStat getStat(int atLevel) const;
    /// Only what the levels have added.
    qnUpgradePartsStat getAdditionalStat(int atLevel) const;
    /// The price of rising to a level.
    qnGameResourceData getUpgradeAsset(int toLevel) const;
};
