#pragma once

#include "game/battle/ai/AiState.h"
#include "game/battle/components/qnUnitComponent.h"

#include <optional>

/// The state machine that makes a unit act: it finds an opponent, walks to where its skill reaches, attacks, reels
/// from hits and wanders when it sees no one. The move component does the walking, and the skill the hitting.
class qnAiBase : public qnUnitComponent {
public:
    qnAiBase() : qnUnitComponent("ai", UpdateQueue::Behaviour) {}

    void update(float dt) override;
    void handleMessage(const qnMessage& message) override;

    virtual void setEvent(AiEvent event);
    /// Every change of state passes through here.
    virtual void setAiState(AiState state);
    AiState getAiState() const { return m_state; }

    /// Null drops the target.
    void setTarget(qnDefaultObject* target);
    /// Null once it is dead or gone.
    qnDefaultObject* getTarget() const;
    /// Sends the unit to that point.
    void setMovePosition(rt::Vec2 pos);
    rt::Vec2 getCurrentValidAttackPos() const { return m_attackPos; }
    int getTouchMeCount() const { return m_touchCount; }

protected:
    virtual void updateMove(float dt);
    virtual void updateDisappear(float /*dt*/) {}
    virtual void endAttackAnimation();

    qnGameObjectSkill* getCurrentCastSkill() const { return unit().getGameObjectSkill(); }
    const qnGameObjectData& row() const { return unit().getGameObjectData(); }
    bool isAnimationOver() const;

    /// Makes it the current state and tells the skill, without the state's entry actions.
    void switchState(AiState state);
    void castAtTarget();
    void startRunning();
    /// Faces and heads that way.
    void turnTo(rt::Vec2 direction);
    /// Does the first behaviour that the AiAction bits name; with none, the unit stays and attacks again.
    void doAiActionTypeEndAttackAnimation(int bits);
    /// Sets the speed of both its walk and its animation.
    void setPace(float ratio);
    /// Turns into the unit of ai_transform_to, with its present health.
    void appearToGround();
    /// While on, the unit keeps its distance to the castle, or an ally to its target, as that travels.
    void setValidateAttackPosFromUserTower(bool on);

private:
    void enterState();
    void enterInit();
    void enterAttack();
    void enterAttackWaiting();
    void enterKnockback();
    void enterUnderGround();
    void standAs(std::string_view spriteState);

    void updateState(float dt);
    void updateWait();
    void updateWander(float dt);
    void updateMovePosition();
    void updateAttackWaiting();
    void updateFall(float dt);
    void updateUnderGround();
    void updateKnockback(float dt);
    void updateGlobalDebuff(float dt);
    bool isTimeToThink();

    void handleTaunt(const qnMessage& message);
    void handleTouch();

    bool checkCloseEnemyAndMove();
    void checkReachAttackablePositionAndAttack();
    bool mustReachAttackPos() const;
    bool hasReachedAttackPos() const;
    bool canAttack(const qnDefaultObject& target) const;
    void loseTarget();

    rt::Vec2 getDirectionTo(rt::Vec2 pos) const;
    void chooseAttackPos(const qnDefaultObject& target);
    bool setSeeAndMoveToTarget();
    void followTarget(const qnDefaultObject& target);
    void setNewWanderPosition();
    rt::Vec2 getNewWanderPosition() const;
    void moveOut(float distanceFromTower);
    void leaveAfterEnoughHits();
    void armOutCounter();
    void validateAttackPosFromUserTower();

    AiState m_state = AI_STATE_NONE;
    AiState m_previousState = AI_STATE_NONE;
    std::int64_t m_targetId = NO_OBJECT_ID;
    rt::Vec2 m_attackPos{};
    rt::Vec2 m_movePos{};
    bool m_attackPosStale = false;
    bool m_firstThink = true;
    bool m_holdHit = false; ///< In the air, the hit state does not end.
    int m_touchCount = 0;
    int m_hitsBeforeLeaving = 0;
    float m_knockbackLeft = 0;
    float m_fallSpeed = 0;
    std::optional<float> m_keptOffset; ///< From the unit to the castle, or from an ally to its target.

    // In seconds.
    float m_thinkTimer = 0;
    float m_wanderPause = 0;
    std::optional<float> m_globalDebuffTimer;
};

/// How often a unit looks around, in seconds.
inline constexpr float AI_THINK_INTERVAL = 0.7f;
