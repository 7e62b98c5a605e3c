#pragma once

#include "engine/core/qnTypes.h"
#include "game/battle/qnBattleTypes.h"
#include "game/data/ids/DamageTypes.h"

class qnDefaultObject;

/// One hit, as the weapon, skill or projectile that deals it describes it. Chances are in percent.
struct qnDamageData {
    std::int64_t attackerId = NO_OBJECT_ID;
    float damage = 0; ///< For DAMAGE_TYPE_HEAL, the amount healed.
    CVector2<float> sourcePos{};
    CVector2<float> hitPos{}; ///< Also the centre of an area hit.
    float hitRatio = 0;       ///< Percent of the target's own chance to flinch.
    float criticalChance = 0;
    float stunChance = 0;
    qnDamageType damageType = DAMAGE_TYPE_NORMAL;
    float ratio = 1;             ///< Multiplies the damage and the stun chance.
    bool smallHit = false;       ///< A side arrow of a volley: a smaller critical mark, and a tenth of the life drain.
    bool forceAttribute = false; ///< The attribute always takes effect, while the ratio is above 0.
    float freezeChance = 0;
    float prisonerChance = 0;
    float debuffDuration = -1; ///< Seconds of a stun or freeze; a stun without any takes the default.
    float attributeChance = 0; ///< DAMAGE_TYPE_ULTIMATE always takes effect, and reads this as seconds of freeze.
    float attributeValue = 0;  ///< Fire: extra damage. Ice and disable: seconds. Dark: percent of the damage drained.
};

/// What one hit did to one unit.
struct qnDamageResult {
    float damage = 0; ///< Negative for healing.
    bool critical = false;
};

/// One unit that an area hit reached. The pointer is good for the current frame.
struct qnSendDamageResult {
    qnDefaultObject* target = nullptr;
    float damage = 0;
    bool critical = false;
};

/// The sprite that marks a unit hit by this kind of damage.
const char* getBoomEffectByDamageType(qnDamageType type);
