#pragma once

#include "game/battle/components/qnUnitComponent.h"
#include "game/battle/stage/qnIntervalTimer.h"

#include <array>

/// Sets fires on the castle as it loses health.
class qnTowerHealth : public qnUnitComponent {
public:
    static constexpr int MAX_HEALTH_STATE = 3;

    qnTowerHealth() : qnUnitComponent("tower_health", UpdateQueue::Behaviour) {}

    /// How many fires burn at that share of the castle's health.
    static int getHealthState(float ratio);

    void handleMessage(const qnMessage& message) override;

private:
    void updateTowerBurnEffect();

    std::array<qnScopedNode<qnSprite>, MAX_HEALTH_STATE> m_fires;
};

/// Gives the castle its mana back.
class qnTowerBuffComponent : public qnUnitComponent {
public:
    qnTowerBuffComponent() : qnUnitComponent("tower_buff", UpdateQueue::TowerBuff) {}

    void update(float dt) override;

private:
    qnIntervalTimer m_manaTimer;
};
