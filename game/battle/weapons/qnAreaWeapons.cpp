/*
 * Holds the weapons that strike an area and then do something more to the units they hurt.
 * qnWeaponFocus runs the strike and passes each hurt unit to afflict, which the stun and transform
 * weapons override with a roll of their own.
 */
#include "game/battle/weapons/qnAreaWeapons.h"

#include "engine/util/qnLib.h"
#include "game/battle/effects/qnActionSendMessage.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/hub/qnGame.h"

namespace {

constexpr float TRANSFORM_DELAY = 0.3f; ///< Seconds, for the puff of smoke to hide the change.

const char* getCry(const std::string& objectId)
{
    if (objectId == "npc_28")
        return "sound/snd_sheep";
    return objectId == "npc_29" ? "sound/snd_bird" : "";
}

} // namespace

void qnWeaponFocus::doSendDamage(qnDefaultObject* /*target*/, rt::Vec2 pos)
{
    // The target is left out on purpose: passing it on would strike it as a target in its own
    // right, even outside the area.
    for (const qnSendDamageResult& hit : sendDamageToTarget(nullptr, pos)) {
        // A hit that did no damage brings no stun or change.
        if (hit.damage > 0)
            afflict(*hit.target);
    }
    showUseEffect(pos);
}

void qnWeaponStun::afflict(qnDefaultObject& unit) const
{
    if (qnLib::isMatchProbabilityFloat(m_data.effect_probability))
        unit.setMessage(qnMessage(UnitCommand::Stun, m_data.getDebuffDuration(getWeaponLevel())));
}

void qnWeaponTransform::afflict(qnDefaultObject& unit) const
{
    const std::string& shape = unit.getGameObjectData().transform_to;
    // Bosses and units whose row names no other shape are passed over before the chance is rolled.
    if (shape.empty() || unit.isBoss() || !rollWholePercent(m_data.effect_probability))
        return;
    showMapEffect("effect_31", unit.getPos() + unit.getCenterPos(), unit.getDrawPriority() + 1);
    qnGame::getInstance()->playSound(getCry(shape));

    auto* change = rt::make<qnActionSendMessage>();
    qnBattle::getCurrentGameMap()->addChild(change);
    // The delayed message names the unit by id and holds no pointer, since the unit may be gone
    // before the delay is over.
    change->initSendMessage(unit.getUniqueId(), Faction::Any, TRANSFORM_DELAY,
                            qnMessage(UnitCommand::Transform, shape, KEEP_HEALTH));
}
