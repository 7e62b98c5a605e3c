#pragma once

#include "engine/object/qnObject.h"

/// Life drained from an enemy, on its way to heal the castle.
class qnLifeFlingBag : public qnObject {
public:
    /// Enters the object manager of the running battle.
    qnLifeFlingBag();

    /// Needs a castle.
    void init(rt::Node* parent, rt::Vec2 pos, bool small, float amount);
    void update(float dt) override;

private:
    void checkHitWithTowerAndHeal();

    float m_amount = 0;
    float m_hitDistance = 0;
};
