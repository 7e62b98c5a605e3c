/*
 * Damages the units around its position at intervals until its time runs out. The constructor
 * registers it with the object manager, make fills in its values, and update then counts down the
 * lifetime and the time to the next strike.
 */
#include "game/battle/projectiles/qnFloorEffect.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/parts/EffectSprite.h"

namespace {

constexpr float STRIKE_SECONDS = 1;
constexpr int EVERY_UNIT = 0;
constexpr int Z_HIT_EFFECT = 1000;

} // namespace

qnFloorEffect::qnFloorEffect()
{
    setObjectType(BattleObjectType::FloorEffect);
    qnBattle::getAppObjectManager()->addObject(this);
}

qnFloorEffect* qnFloorEffect::make(rt::Vec2 pos, float radius, float duration, const std::string& spriteId,
                                   const std::string& hitEffect, const qnDamageData& damage, qnFactionForSearch filter)
{
    auto* floor = rt::make<qnFloorEffect>();
    floor->m_radius = radius;
    floor->m_endless = duration < 0;
    floor->m_remainDuration = duration;
    floor->m_hitEffect = hitEffect;
    floor->m_damage = damage;
    floor->m_filter = filter;
    floor->setPos(pos);
    floor->setDrawPriority(DrawPriority::FLOOR_EFFECT);
    floor->setSprite(qnSpriteManager::makeResourceSprite(spriteId));
    return floor;
}

void qnFloorEffect::update(float dt)
{
    qnObject::update(dt);
    m_remainDuration -= dt;
    // The strike below still happens in this update if it is due.
    if (!m_endless && m_remainDuration <= 0)
        flagForRemoval();
    m_tickRemain -= dt;
    if (m_tickRemain <= 0) {
        strike();
        // Time overrun is not carried over, so an update strikes at most once. With steps of 0.4 s
        // the strikes fall at 0.4 and 1.6 s.
        m_tickRemain = STRIKE_SECONDS;
    }
}

void qnFloorEffect::strike()
{
    // Taken afresh for each strike, so the damage stays with the patch if it is moved.
    m_damage.hitPos = getPos();
    const std::vector<qnSendDamageResult> results =
        qnDefaultObject::sendDamageToTarget(nullptr, m_damage, m_radius, EVERY_UNIT, nullptr, m_filter, nullptr, false);
    for (const qnSendDamageResult& result : results)
        playEffectSprite(result.target, m_hitEffect, {}, Z_HIT_EFFECT);
}
