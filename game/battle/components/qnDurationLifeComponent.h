/*
 * Counts seconds down and then removes the whole object, not just itself.
 */
#pragma once

#include "game/battle/components/qnUnitComponent.h"

/// Removes its object when its time is up.
class qnDurationLifeComponent : public qnObjectComponent {
public:
    qnDurationLifeComponent() : qnObjectComponent("duration_life", UpdateQueue::Lifetime) {}

    // Without this call the first update already removes the object.
    void init(float seconds) { m_remaining = seconds; }

    void update(float dt) override
    {
        m_remaining -= dt;
        if (m_remaining <= 0)
            removeParents();
    }

private:
    float m_remaining = 0;
};
