/*
 * Maps a damage type to the effect name that marks the unit hit; dark and ultimate share one, and
 * types without a case get "effect_0".
 */
#include "game/battle/unit/qnDamageData.h"

const char* getBoomEffectByDamageType(qnDamageType type)
{
    switch (type) {
    case DAMAGE_TYPE_NORMAL:
        return "effect_58";
    case DAMAGE_TYPE_FIRE:
        return "effect_41";
    case DAMAGE_TYPE_ICE:
        return "effect_40";
    case DAMAGE_TYPE_DARK:
    case DAMAGE_TYPE_ULTIMATE:
        return "effect_42";
    case DAMAGE_TYPE_KNOCKBACK:
        return "effect_44";
    case DAMAGE_TYPE_DISABLE:
        return "effect_43";
    default:
        return "effect_0";
    }
}
