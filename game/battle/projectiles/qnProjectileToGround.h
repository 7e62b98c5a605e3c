#pragma once

#include "game/battle/projectiles/qnProjectile.h"

/// A shot that touches nothing on its way and bursts where it comes down to the height of its aim.
class qnProjectileToGround : public qnProjectile {
public:
    static qnProjectileToGround* make(rt::Node* parent, const qnDefaultObject* owner, qnFactionForSearch filter,
                                      rt::Vec2 start, rt::Vec2 aim, const qnProjectileData& data, float gravity = 0,
                                      bool rotateWithFlight = true);

protected:
    void fly(float dt) override;
};
