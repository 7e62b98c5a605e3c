/*
 * Moves objects step by step until their motion is over. A thrown unit flies under its own gravity
 * and takes its stored damage on landing, a steered object heads straight for a fixed point, and a
 * dropped item bounces on its drop height. The flight and the bounce end by removing only their
 * component, while the steered object is removed whole if that was asked for.
 */
#include "game/battle/components/qnObjectMotions.h"

#include "game/battle/unit/qnField.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 20;
constexpr float DROP_GRAVITY = 800;
constexpr float BOUNCE_FACTOR = 0.8f;

} // namespace

void qnFlyComponent::init(rt::Vec2 direction, float speed, float gravity, const qnDamageData& damage)
{
    m_velocity = normalizeOrZero(direction) * speed;
    m_gravity = gravity;
    m_damage = damage;
    unit().setReceiveDamage(false);
    unit().setMessage(qnMessage(UnitCommand::FlyStart));
}

void qnFlyComponent::update(float dt)
{
    // A unit that dies in the air is moved no further and does not land.
    if (unit().isDead())
        return;
    unit().setPos(unit().getPos() + m_velocity * dt);
    m_velocity.y -= m_gravity * dt;
    if (unit().getPos().y <= GROUND_Y_MIN)
        land();
}

void qnFlyComponent::land()
{
    qnDefaultObject& flyer = unit();
    // Undoes the switch made in init, and must come before the landing damage is dealt below.
    flyer.setReceiveDamage(true);
    flyer.setPos({flyer.getPos().x, GROUND_Y_MIN});
    flyer.setMessage(qnMessage(UnitCommand::FlyEnd));
    m_damage.hitPos = flyer.getPos() + flyer.getRandomHitPos();
    // The attacker is looked up by id only now, since it may have died during the flight.
    flyer.setDamageAndGetDamageResult(qnField::getAliveUnit(m_damage.attackerId), m_damage);
    removeMeFromParents();
}

void qnMoveToComponent::init(rt::Vec2 target, bool removeOnArrival, float speed, float acceleration)
{
    m_target = target;
    m_removeOnArrival = removeOnArrival;
    m_speed = speed;
    m_acceleration = acceleration;
}

void qnMoveToComponent::update(float dt)
{
    qnObject& object = *getParents();
    const rt::Vec2 way = m_target - object.getPos();
    // Stopping 20 short also keeps a zero vector from being normalized.
    if (glm::length(way) > ARRIVAL_DISTANCE) {
        object.setPos(object.getPos() + glm::normalize(way) * m_speed * dt);
        m_speed += m_acceleration * dt;
    } else if (m_removeOnArrival) {
        removeParents();
    }
}

qnDropItemJumpComponent::qnDropItemJumpComponent(rt::Vec2 spawnPos, rt::Vec2 firstSpeed, int jumpCount)
    : qnObjectComponent("item_jump", UpdateQueue::Move), m_groundY(spawnPos.y), m_speed(firstSpeed),
      m_bounceSpeed(firstSpeed.y), m_bouncesLeft(jumpCount)
{}

void qnDropItemJumpComponent::update(float dt)
{
    qnObject& object = *getParents();
    m_speed.y -= DROP_GRAVITY * dt;
    rt::Vec2 pos = object.getPos() + m_speed * dt;
    if (pos.y < m_groundY) {
        // With 2 bounces and a first speed of 300, it leaves the ground at 240, then at 192, and
        // the third touch ends the motion at the last position above the ground.
        if (m_bouncesLeft-- <= 0) {
            removeMeFromParents();
            return;
        }
        pos.y = m_groundY;
        m_bounceSpeed *= BOUNCE_FACTOR;
        m_speed.y = m_bounceSpeed;
    }
    object.setPos(pos);
}
