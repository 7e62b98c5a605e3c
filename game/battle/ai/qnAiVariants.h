#pragma once

// The AIs that run the base's state machine with a twist.

#include "game/battle/ai/qnAiBase.h"

// What marks these out lies in their rows and skills.
using qnAiUfo = qnAiBase;
using qnAiBuild = qnAiBase;
using qnAiLadderUp = qnAiBase;
using qnAiAssaultHeal = qnAiBase;
using qnAiAssaultNormal = qnAiBase;

/// Never waits and never chases.
class qnAiWander : public qnAiBase {
public:
    void setAiState(AiState state) override;

private:
    bool m_startingToWander = false;
};

/// A wanderer under the ground, where the factory makes it invulnerable.
using qnAiCaveWander = qnAiWander;

/// Burrows toward its target, and turns into another unit when it surfaces.
class qnAiCave : public qnAiBase {
public:
    void setAiState(AiState state) override;
};

/// Throws up a rope and climbs it.
class qnAiRescue : public qnAiBase {
public:
    void update(float dt) override;
    void handleMessage(const qnMessage& message) override;
    void setAiState(AiState state) override;

private:
    void throwRope();

    qnScopedNode<qnSprite> m_rope;
    bool m_ropeThrown = false;
};

/// Sinks to a height of the ground band, lands there and turns into another unit.
class qnAiFallDown : public qnAiBase {
public:
    qnAiFallDown();

    void update(float dt) override;
    void setEvent(AiEvent event) override;

private:
    float m_landingY;
};

/// Carries a shield that only touches break, and goes on as another unit without it.
class qnAiTagetShielder : public qnAiBase {
public:
    void handleMessage(const qnMessage& message) override;

private:
    bool m_transforms = true;
};

/// Crosses the screen without stopping or turning, and attacks what lies ahead.
class qnAiOnlyMoveAndAttack : public qnAiBase {
public:
    void setAiState(AiState state) override;

protected:
    void updateMove(float dt) override;
    void endAttackAnimation() override { setAiState(AI_STATE_WAIT); }
};
