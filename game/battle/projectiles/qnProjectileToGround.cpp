/*
 * Brings a shot down to the height of its aim and bursts it there, with no hit test on the way.
 * The landing either strikes the area at once or leaves a floor effect that carries the damage on.
 */
#include "game/battle/projectiles/qnProjectileToGround.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/qnFloorEffect.h"
#include "game/battle/stage/qnBattle.h"

qnProjectileToGround* qnProjectileToGround::make(rt::Node* parent, const qnDefaultObject* owner,
                                                 qnFactionForSearch filter, rt::Vec2 start, rt::Vec2 aim,
                                                 const qnProjectileData& data, float gravity, bool rotateWithFlight)
{
    auto* shot = rt::make<qnProjectileToGround>();
    shot->init(parent, owner, filter, start, data);
    shot->launch(owner, aim, gravity, rotateWithFlight);
    return shot;
}

void qnProjectileToGround::fly(float dt)
{
    move(dt);
    if (getPos().y > m_targetPos.y)
        return;
    // A frame can carry the shot past the aim: at 181 with an aim of 185 it is put back to 185,
    // and keeps its x.
    setPos({getPos().x, m_targetPos.y});
    if (m_data.boomSkill != "floor") {
        boom(getPos(), strike(nullptr, getPos(), false));
        return;
    }
    qnBattle::getCurrentGameMap()->addChild(qnFloorEffect::make(
        getPos(), m_data.damageRange, m_data.damage.debuffDuration, m_data.boomEffect, "", m_data.damage, m_filter));
    // This branch does not go through boom, so it removes the shot itself.
    removeMe();
}
