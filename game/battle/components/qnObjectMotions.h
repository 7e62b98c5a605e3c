#pragma once

#include "game/battle/components/qnUnitComponent.h"

/// Throws a unit into the air, out of everyone's reach, and hurts it when it lands.
class qnFlyComponent : public qnUnitComponent {
public:
    static constexpr std::string_view NAME = "fly_away";

    qnFlyComponent() : qnUnitComponent(NAME, UpdateQueue::Move) {}

    void init(rt::Vec2 direction, float speed, float gravity, const qnDamageData& damage);
    void update(float dt) override;

private:
    void land();

    rt::Vec2 m_velocity{};
    float m_gravity = 0;
    qnDamageData m_damage;
};

/// Steers an object to a point, ever faster.
class qnMoveToComponent : public qnObjectComponent {
public:
    qnMoveToComponent() : qnObjectComponent("move_to", UpdateQueue::Move) {}

    void init(rt::Vec2 target, bool removeOnArrival, float speed, float acceleration);
    void update(float dt) override;

private:
    rt::Vec2 m_target{};
    bool m_removeOnArrival = false;
    float m_speed = 0;
    float m_acceleration = 0;
};

/// Bounces an object, lower each time, on the height at which it was dropped.
class qnDropItemJumpComponent : public qnObjectComponent {
public:
    qnDropItemJumpComponent(rt::Vec2 spawnPos, rt::Vec2 firstSpeed, int jumpCount);

    void update(float dt) override;

private:
    float m_groundY;
    rt::Vec2 m_speed;
    float m_bounceSpeed; ///< Upward, of the last bounce.
    int m_bouncesLeft;
};
