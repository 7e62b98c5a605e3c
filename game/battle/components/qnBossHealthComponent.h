#pragma once

#include "game/battle/components/qnUnitComponent.h"

namespace rt {
class AtlasLabel;
class ProgressTimer;
} // namespace rt

/// A boss's health bar at the top of the screen, with the number of touches that a buried boss still needs.
class qnBossHealthComponent : public qnUnitComponent {
public:
    static constexpr std::string_view NAME = "boss_health";

    qnBossHealthComponent() : qnUnitComponent(NAME, UpdateQueue::Behaviour) {}

    void initComponent();
    void update(float dt) override;
    void handleMessage(const qnMessage& message) override;

private:
    void initUpCaveCnt();
    void updateTouchCounter();

    qnScopedNode<qnSprite> m_frame;
    rt::WeakRef<rt::ProgressTimer> m_fill;
    rt::WeakRef<rt::AtlasLabel> m_counter;
    int m_shownTouches = 0;
};
