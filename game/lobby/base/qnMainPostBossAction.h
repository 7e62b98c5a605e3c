#pragma once

#include "engine/core/qnTypes.h"
#include "runtime/scene/Node.h"

class qnSprite;
struct qnGameObjectData;

/// The boss of a pending invasion, which prowls about the home base until the player taps it.
class qnMainPostBossAction : public rt::Node {
public:
    /// Gives the place at which the boss starts. A stage with no boss shows nothing.
    rt::Vec2 initBossAction(int stageNumber);
    bool isClickedBossAction(rt::Vec2 mapPosition) const;
    /// While held it waits where it stands, so that what is shown beside it need not follow it about; let go, it
    /// prowls again.
    void setHeld(bool held);
    void update(float dt) override;

private:
    enum class State { Wait, Run, Attack };

    void setBossState(State state);
    void updateBossState(float dt);
    bool canAttack() const;

    rt::Ref<qnSprite> m_sprite;
    qnRect<int> m_area;
    State m_state = State::Wait;
    float m_waitTime = 0; ///< Seconds left.
    float m_speed = 0;    ///< Points a second.
    rt::Vec2 m_target{};
    bool m_held = false;
};

/// The row of a stage's first boss; null when the stage has none.
const qnGameObjectData* findFirstBoss(int stageNumber);
