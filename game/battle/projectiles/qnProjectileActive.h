#pragma once

#include "game/battle/projectiles/qnProjectile.h"

#include <deque>

/// A homing shot. It weaves toward one unit and hits no other.
class qnProjectileActive : public qnProjectile {
public:
    /// With `searchAgain` it takes the nearest unit when its target is gone; otherwise it bursts where it is.
    static qnProjectileActive* make(rt::Node* parent, const qnDefaultObject* owner, qnFactionForSearch filter,
                                    rt::Vec2 start, const qnDefaultObject* target, const qnProjectileData& data,
                                    bool searchAgain);

protected:
    void fly(float dt) override;

private:
    qnDefaultObject* keepOrFindTarget();
    void layWaypoints(rt::Vec2 goal);
    void steer(const qnDefaultObject& target, float dt);

    std::int64_t m_targetId = NO_OBJECT_ID;
    bool m_searchAgain = false;
    std::deque<rt::Vec2> m_waypoints;
};
