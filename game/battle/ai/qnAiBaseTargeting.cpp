// Finding a target and closing in on it.

#include "game/battle/ai/qnAiBase.h"
#include "game/battle/components/qnMoveComponent.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"

#include <glm/geometric.hpp>

namespace {

// On one axis, a unit this close to its attack position, or this slow, has as good as arrived.
constexpr float ARRIVAL_DISTANCE = 2;
// A slow axis counts as arrived, so a horizontal mover, whose y speed is 0, is judged by x alone.
constexpr float ARRIVAL_SPEED = 0.5f;

// True on the goal or beyond it in the direction of travel: at 10 with goal 8, yes when heading up
// the axis, no when heading down. With direction 0 only an exact match counts.
bool hasReached(float pos, float goal, float direction)
{
    return pos == goal || (direction > 0 && pos > goal) || (direction < 0 && pos < goal);
}

bool hasNearlyReached(float pos, float goal, float velocity)
{
    return hasReached(pos, goal, velocity) || std::abs(pos - goal) <= ARRIVAL_DISTANCE ||
           std::abs(velocity) <= ARRIVAL_SPEED;
}

// A tower does not count even while it travels, so following it does not choose a new attack
// position at each think.
bool isWalking(const qnDefaultObject& unit)
{
    return !unit.isTower() && unit.getMoveSpeed() > 0 && unit.getMoveComponent()->isMoving();
}

} // namespace

// Looked up by id each time, so no pointer to a removed unit is kept. Callers must expect null
// even right after an attack.
qnDefaultObject* qnAiBase::getTarget() const
{
    return qnField::getAliveUnit(m_targetId);
}

// Keeps both sides in step: the old target, if still alive, forgets this unit before the new one
// learns of it.
void qnAiBase::setTarget(qnDefaultObject* target)
{
    if (qnDefaultObject* old = getTarget())
        old->removeTargetMe(unit());
    m_targetId = target ? target->getUniqueId() : NO_OBJECT_ID;
    if (target)
        target->setTargetMe(unit());
}

// The target goes first, since the event can enter a state that looks for one. From MOVE it leads
// to WAIT, from WAIT to WANDER.
void qnAiBase::loseTarget()
{
    setTarget(nullptr);
    setEvent(AI_EVENT_ENEMY_NOT_EXIST);
}

bool qnAiBase::canAttack(const qnDefaultObject& target) const
{
    const qnGameObjectSkill* skill = getCurrentCastSkill();
    return skill && skill->isCanAttack(target);
}

bool qnAiBase::checkCloseEnemyAndMove()
{
    // The first miss may have set the unit wandering, which turns it round and so changes what it can reach.
    for (int tries = 0; tries < 2; ++tries) {
        if (qnDefaultObject* enemy = unit().getCloseEnemy(getCurrentCastSkill())) {
            setTarget(enemy);
            setEvent(AI_EVENT_SEE_ENEMY);
            return true;
        }
        loseTarget();
    }
    return false;
}

void qnAiBase::handleTaunt(const qnMessage& message)
{
    const float chance =
        randomBetween(message.getMessageFloat(TauntItem::LeastChance), message.getMessageFloat(TauntItem::MostChance));
    if (!rollWholePercent(chance))
        return;
    qnDefaultObject* taunter = qnField::getAliveUnit(message.getMessageLong(TauntItem::TaunterId));
    const qnDefaultObject* target = getTarget();
    // A unit already held by one taunter is not drawn away by another.
    if (!taunter || taunter == target || !unit().isAttackableTarget(*taunter) || (target && target->isTaunter()))
        return;
    if (getCurrentCastSkill() && !getCurrentCastSkill()->isValidTargetPosition(*taunter))
        return;
    // The target changes in any state, but the event has no row for ATTACK: there the unit
    // finishes its blow and then has the new target.
    setTarget(taunter);
    setEvent(AI_EVENT_FORCE_SEE_ENEMY);
}

void qnAiBase::checkReachAttackablePositionAndAttack()
{
    const qnDefaultObject* target = getTarget();
    const qnGameObjectSkill* skill = getCurrentCastSkill();
    if (!target || (skill && !skill->isValidTargetPosition(*target))) {
        // Tested first, as the other branches need a target. The last one handles a unit that
        // touches its target but cannot attack it yet.
        loseTarget();
    } else if (canAttack(*target) && (!mustReachAttackPos() || hasReachedAttackPos())) {
        // Measures the distance where the unit now stands. Entering WAIT, WANDER, MOVE,
        // MOVE_POSITION or UNDER_GROUND drops it again.
        setValidateAttackPosFromUserTower(true);
        setEvent(AI_EVENT_ATTACK_TARGET);
    } else if (unit().isCollidedWith(*target)) {
        setValidateAttackPosFromUserTower(true);
        unit().setMessage(qnMessage(UnitCommand::Collide, m_targetId));
    }
}

// Needs a skill. The caller asks canAttack first, which is false without one.
bool qnAiBase::mustReachAttackPos() const
{
    if (!getCurrentCastSkill()->isNeedToMoveAttackPos() || unit().getMoveSpeed() <= 0 || unit().isInBunker())
        return false;
    // While the castle travels there is no spot to stand on.
    return qnField::isLand() || qnBattle::getCurrentStageProgress()->isBossZone();
}

bool qnAiBase::hasReachedAttackPos() const
{
    const rt::Vec2 pos = unit().getPos();
    const rt::Vec2 direction = unit().getMoveDir();
    // A unit that is all but level with the spot climbs too slowly ever to pass it, and would pace to and fro for good.
    const bool level = unit().hasMoveType(MoveType::Horz) || std::abs(pos.y - m_attackPos.y) <= ARRIVAL_DISTANCE;
    // Height matters only to a unit that is not level with the spot; x must always be reached or
    // passed.
    return hasReached(pos.x, m_attackPos.x, direction.x) && (level || hasReached(pos.y, m_attackPos.y, direction.y));
}

void qnAiBase::chooseAttackPos(const qnDefaultObject& target)
{
    const qnGameObjectSkill* skill = getCurrentCastSkill();
    m_attackPos = skill ? skill->getValidAttackPos(target) : target.getPos();
    m_attackPosStale = false;
}

// Returns false without touching anything when there is no target, and leaves it to the caller to
// choose another state. A unit that cannot move still turns towards the spot.
bool qnAiBase::setSeeAndMoveToTarget()
{
    const qnDefaultObject* target = getTarget();
    if (!target)
        return false;
    chooseAttackPos(*target);
    if (getCurrentCastSkill())
        turnTo(getDirectionTo(m_attackPos));
    if (unit().getMoveSpeed() > 0)
        startRunning();
    return true;
}

void qnAiBase::updateMove(float)
{
    // Runs in every update, so that an attack does not wait for the next think. If it loses the
    // target, WAIT fills the think timer, so the rest still runs and sends a unit that can move on
    // to WANDER.
    checkReachAttackablePositionAndAttack();
    if (unit().isDead() || !isTimeToThink())
        return;
    const qnDefaultObject* target = getTarget();
    if (!target || qnBattle::getCurrentGameMap()->isOutOfScreen(target))
        loseTarget();
    else if (unit().hasMoveType(MoveType::Fall))
        unit().setSeeDir({target->getPos().x < unit().getPos().x ? -1 : 1, 0});
    else
        followTarget(*target);
}

void qnAiBase::followTarget(const qnDefaultObject& target)
{
    // A target that stands still keeps its chosen position until that proves useless.
    if (m_attackPosStale || isWalking(target))
        chooseAttackPos(target);

    const rt::Vec2 pos = unit().getPos();
    const rt::Vec2 velocity = unit().getMoveDir() * unit().getMoveSpeed();
    const bool arrivedX = hasNearlyReached(pos.x, m_attackPos.x, velocity.x);
    // On the spot but still unable to attack: the position is marked for a new choice, and the
    // full timer brings that in the next update rather than 0.7 seconds later.
    if (arrivedX && hasNearlyReached(pos.y, m_attackPos.y, velocity.y) && !canAttack(target)) {
        m_attackPosStale = true;
        m_thinkTimer = AI_THINK_INTERVAL;
    }

    const rt::Vec2 direction = getDirectionTo(m_attackPos);
    if (arrivedX)
        unit().setSeeDir(direction);
    unit().setMoveDir(direction);
}

/// Only the way in aims a digger. One that passes its spot without surfacing there, thrown aside or left behind by
/// its target, looks again: else it would dig on past the castle, and the stage could never be cleared.
void qnAiBase::updateUnderGround()
{
    checkReachAttackablePositionAndAttack();
    // The check above may have replaced the unit or changed its state, and then the position no
    // longer matters.
    const bool surfaced = m_state != AI_STATE_UNDER_GROUND || unit().isFlaggedForRemoval();
    if (!surfaced && getTarget() && glm::dot(m_attackPos - unit().getPos(), unit().getMoveDir()) <= 0)
        setEvent(AI_EVENT_ENEMY_NOT_EXIST);
}

void qnAiBase::enterUnderGround()
{
    setValidateAttackPosFromUserTower(false);
    // WAIT has already been entered when this returns, so the digging actions below must not run
    // on top of it.
    if (!setSeeAndMoveToTarget()) {
        setAiState(AI_STATE_WAIT);
        return;
    }
    startRunning();
    unit().setReceiveDamageRatio(0);
}

void qnAiBase::setValidateAttackPosFromUserTower(bool on)
{
    m_keptOffset.reset();
    if (!on)
        return;
    // Taken afresh at each call. A player's unit without a target keeps no offset and is not
    // carried along.
    if (unit().getFaction() != Faction::Player)
        m_keptOffset = qnField::getTowerPos().x - unit().getPos().x;
    else if (const qnDefaultObject* target = getTarget())
        m_keptOffset = target->getPos().x - unit().getPos().x;
}

void qnAiBase::validateAttackPosFromUserTower()
{
    if (!m_keptOffset || unit().isDead() || unit().isBoss())
        return;
    const qnDefaultObject* tower = qnBattle::getTower();
    if (!tower || tower->isBerserk() || !tower->getMoveComponent()->isMoving())
        return;

    const qnDefaultObject* anchor = tower;
    // A player's unit is tied to its target only while it fights; the others follow the castle.
    if (unit().getFaction() == Faction::Player)
        anchor = m_state == AI_STATE_ATTACK || m_state == AI_STATE_ATTACK_WAITING ? getTarget() : nullptr;
    // With the castle at 200 and the unit at 500 the offset is -300, so when the castle reaches
    // 210 the unit is put at 510.
    if (anchor)
        unit().setPos({anchor->getPos().x - *m_keptOffset, unit().getPos().y});
}
