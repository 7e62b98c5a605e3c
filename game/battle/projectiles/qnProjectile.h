#pragma once

#include "engine/object/qnObject.h"
#include "game/battle/projectiles/qnProjectileData.h"
#include "game/battle/qnBattleTypes.h"

class qnDefaultObject;

/// A shot that flies straight or in an arc and hits the first unit that it touches.
class qnProjectile : public qnObject {
public:
    qnProjectile();

    /// `gravity` is in map units a second squared. A shot that does not rotate with its flight only flips.
    static qnProjectile* make(rt::Node* parent, const qnDefaultObject* owner, qnFactionForSearch filter, rt::Vec2 start,
                              rt::Vec2 aim, const qnProjectileData& data, float gravity = 0,
                              bool rotateWithFlight = true);

    void update(float dt) final;
    void setMessage(const qnMessage& message) override;

    /// With `rightOnly` the shot may fly beyond the other edges, so that it can come in from there.
    void setCheckOutOfScreen(bool check, bool rightOnly = false);
    /// How many touches break it.
    void setRemainHitCnt(int count) { m_remainTouch = count; }
    void removeMe() { flagForRemoval(); }
    /// The unit that fired it, while that exists.
    qnDefaultObject* getParents() const;
    const qnProjectileData& getProjectileData() const { return m_data; }

protected:
    /// One frame of a shot that is still in the air.
    virtual void fly(float dt);

    void init(rt::Node* parent, const qnDefaultObject* owner, qnFactionForSearch filter, rt::Vec2 start,
              const qnProjectileData& data);
    void launch(const qnDefaultObject* owner, rt::Vec2 aim, float gravity, bool rotateWithFlight);
    void headAlongFirstAngle(const qnDefaultObject* owner);
    void setHeading(float rad);
    void turnSprite(float rad);
    /// True in the frame in which the first angle is let go.
    bool updateFirstAngle(float dt);
    void move(float dt);

    qnDamageData getDamageAt(rt::Vec2 point) const;
    /// Sets off the beam if the shot carries one, and says so.
    bool strikeAsLaser(rt::Vec2 point);
    /// Hurts the target, if any, and the area around the point. Gives the front-most unit that was struck.
    qnDefaultObject* strike(qnDefaultObject* target, rt::Vec2 point, bool showBoom);
    void showBoomEffect(rt::Vec2 point, const qnDefaultObject* unit) const;
    void boom(rt::Vec2 point, const qnDefaultObject* unit);

    qnProjectileData m_data;
    qnFactionForSearch m_filter;
    rt::Vec2 m_targetPos{};
    rt::Vec2 m_velocity{};
    float m_rad = 0; ///< The heading, clockwise. Under gravity it stays that of the launch.
    bool m_holdsFirstAngle = false;
    bool m_rotateBoom = false;

private:
    bool checkHit(rt::Vec2 point);
    bool checkHitSinceLastFrame();
    void pierce(rt::Vec2 point, const qnDefaultObject& unit);
    bool isGoneFromScreen() const;

    std::int64_t m_parentId = NO_OBJECT_ID;
    std::int64_t m_lastHitId = NO_OBJECT_ID; ///< The unit that it is passing through.
    rt::Vec2 m_startPos{};
    rt::Vec2 m_prevPos{};
    float m_firstAngleRemain = 0;
    float m_gravity = 0;
    float m_flightTime = 0; ///< Since the first angle was let go.
    int m_remainPierce = 0;
    int m_remainTouch = 0;
    bool m_rotateWithFlight = true;
    bool m_flipped = false;
    bool m_checkOffScreen = true;
    bool m_checkOffScreenRight = false;
};
