#pragma once

#include "game/data/save/qnGameResourceData.h"

#include <string>

class qnTableRow;

/// The worth and the prices of something that is bought and then raised level by level.
struct qnUpgradeData {
    float value = 0;
    float value1 = 0; ///< Of a magic: the attribute value of its hits.
    float value2 = 0; ///< Of a magic: the attribute chance of its hits.
    float value3 = 0;
    float value4 = 0;
    std::string id;
    int save_index = -1;
    int default_value = 0;
    int value_per_level = 0;
    int max_upgrade_level = 1;
    qnGameResourceData buyPrice;
    qnGameResourceData upgradePrice;
    qnGameResourceData upgradePricePerLevel; ///< Percent of upgradePrice.

    qnGameResourceData getBuyAsset() const { return buyPrice; }
    /// The price of rising to a level. That of level 2 is upgradePrice itself.
    qnGameResourceData getUpgradeAsset(int level) const;

    /// Reads the columns that the weapon table and the castle-upgrade table share.
    void readPriceColumns(const qnTableRow& row);
};

/// One level of a MainWeaponType.
struct qnUpgradeDataMainWeapon : qnUpgradeData {
    float ratio = 0;      ///< Of multishot: the damage factor of a split arrow.
    int count = 0;        ///< Of multishot: the level that the five other types must reach.
    float reloadTime = 0; ///< Of reload, in seconds.
    int maxAmmo = 0;      ///< Of reload.
};

/// One level of a WeaponSkill. Its value is the attribute value of a hit.
struct qnUpgradeDataMainWeaponSkill : qnUpgradeData {
    float attributeChance = 0; ///< Percent.
    float castChance = 0;      ///< Percent that the gun switches to the skill's arrows.
    int arrowCount = 0;        ///< The shots that they last for.
    int requiredLevel = 0;     ///< Of flame: the level that the five other skills must reach.
};

/// One level of a Magic. Its value is the damage, and the upgradePrice of level 1 is the price of learning it.
struct qnUpgradeDataMagic : qnUpgradeData {
    float mana = 0;
    float coolTime = 0; ///< Seconds.
};
