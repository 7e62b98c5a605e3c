#pragma once

#include <string_view>

/// The attribute of a hit.
enum qnDamageType : int {
    DAMAGE_TYPE_NORMAL,
    DAMAGE_TYPE_FIRE,
    DAMAGE_TYPE_ICE,
    DAMAGE_TYPE_DARK,
    DAMAGE_TYPE_KNOCKBACK,
    DAMAGE_TYPE_DISABLE,
    DAMAGE_TYPE_ULTIMATE, ///< Dark and ice at once.
    DAMAGE_TYPE_HEAL,
};

// Each answers DAMAGE_TYPE_NORMAL for what has no attribute.
qnDamageType getDamageTypeByString(std::string_view word);
qnDamageType getDamageTypeByWeaponSkill(int skill);
qnDamageType getDamageTypeByMagicSkill(int magic);
