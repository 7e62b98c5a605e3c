// The commands that the AI answers.

#include "game/battle/ai/qnAiBase.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/data/hub/qnGame.h"

// Turns messages from the rest of the battle into state changes, and ignores them once the unit is
// dead. Hits and a vanished target go through setEvent, so the transition table may refuse them,
// while waiting and flying set the state directly from wherever the unit is. Touches are counted
// until the unit surfaces or dies. A unit without a hit state neither reels from a hit nor takes
// the hit pose in flight.
void qnAiBase::handleMessage(const qnMessage& message)
{
    if (unit().isDead())
        return;
    switch (getUnitCommand(message)) {
    case UnitCommand::Wait:
        // A falling unit must first land, so only ForceWait can break off a fall.
        if (m_state != AI_STATE_WAIT && m_state != AI_STATE_FALL)
            setAiState(AI_STATE_WAIT);
        break;
    case UnitCommand::ForceWait:
        if (m_state != AI_STATE_WAIT)
            setAiState(AI_STATE_WAIT);
        break;
    case UnitCommand::Hit:
        if (!row().hit_state.empty())
            setEvent(rollWholePercent(message.getMessageFloat(1)) ? AI_EVENT_KNOCKBACK : AI_EVENT_HIT);
        break;
    case UnitCommand::FlyStart:
        // Holds the hit state until FlyEnd, even if its animation is over sooner.
        m_holdHit = !row().hit_state.empty();
        if (m_holdHit)
            setAiState(AI_STATE_HIT);
        break;
    case UnitCommand::FlyEnd:
        m_holdHit = false;
        break;
    case UnitCommand::TargetGone:
        setEvent(AI_EVENT_ENEMY_NOT_EXIST);
        break;
    case UnitCommand::TargetOutOfReach:
        setAiState(AI_STATE_WAIT);
        break;
    case UnitCommand::Taunt:
        handleTaunt(message);
        break;
    case UnitCommand::Touched:
        handleTouch();
        break;
    case UnitCommand::KeepTowerOffset:
        setValidateAttackPosFromUserTower(true);
        break;
    case UnitCommand::ReachedMovePosition:
        if (unit().hasAiActionType(AiAction::HitTimesAndFastOut))
            setPace(1);
        break;
    default:
        break;
    }
}

void qnAiBase::handleTouch()
{
    const bool surfaces = row().touch_by_action == "appear";
    if (!surfaces && row().touch_by_action != "shield_break")
        return;
    ++m_touchCount;
    qnGame::getInstance()->playSound("sound/snd_wpoint_click");
    // With up_cave_cnt 3, two touches only click and the third acts.
    if (m_touchCount < row().up_cave_cnt)
        return;
    if (surfaces)
        appearToGround();
    else
        unit().setMessage(qnMessage(UnitCommand::Dead));
}

void qnAiBase::appearToGround()
{
    unit().setMessage(qnMessage(UnitCommand::Transform, row().ai_transform_to, KEEP_HEALTH));
}
