#pragma once

#include "game/battle/components/qnUnitComponent.h"

#include <optional>

/// Carries a unit along its move direction. The AI steers it, and starts and stops it.
class qnMoveComponent : public qnUnitComponent {
public:
    qnMoveComponent() : qnUnitComponent("move", UpdateQueue::Move) {}

    /// Called once it is attached.
    virtual void firstInit() {}
    void update(float dt) override;

    float getSpeed() const { return unit().getMoveSpeed(); }
    virtual void move() { m_moving = true; }
    void stop() { m_moving = false; }
    bool isMoving() const { return m_moving; }
    /// Turns the sprite along the path.
    void setNeedUpdateSpriteAngle(bool rotate) { m_rotateSprite = rotate; }

protected:
    virtual void updateMove(float dt);

private:
    bool m_moving = true;
    bool m_rotateSprite = false;
};

/// Sinks at the unit's speed, and shakes as it does.
class qnMoveComponentFall : public qnMoveComponent {
protected:
    void updateMove(float dt) override;
};

/// Hops along the height at which the unit appeared.
class qnMoveComponentSpring : public qnMoveComponent {
public:
    qnMoveComponentSpring();

    void move() override;

protected:
    void updateMove(float dt) override;

private:
    void showJump();

    float m_jumpSpeed;
    float m_verticalSpeed;
};

/// Zig-zags about the height at which the unit appeared, and darts at its attack position from close by.
class qnMoveComponentBee : public qnMoveComponent {
public:
    void firstInit() override;

protected:
    void updateMove(float dt) override;

private:
    /// One swing from the spawn height the current way, if it stays above the ground.
    std::optional<float> drawSwingY() const;
    float pickSwingY();
    void pickNextTargetY();
    void headFor(float targetY);
    bool isChasing() const;

    float m_targetY = 0;
    float m_verticalRate = 0;
    bool m_down = false; ///< The way of the next swing.
    rt::Vec2 m_direction{};
    std::optional<rt::Vec2> m_attackPos;
};
