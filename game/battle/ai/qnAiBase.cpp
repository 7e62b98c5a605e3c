// The states, and the events that lead from one to the next.

#include "game/battle/ai/qnAiBase.h"

#include "engine/sprite/qnSpriteList.h"
#include "game/battle/components/qnDebuff.h"
#include "game/battle/components/qnMoveComponent.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"

namespace {

/// How far into the interval a newcomer's second think starts, so that a group does not think in step.
constexpr IntRange FIRST_THINK_PERCENT{80, 100};
// In seconds. The timer also starts at this value, so the first debuff goes out in the first
// update in which the unit can act.
constexpr float GLOBAL_DEBUFF_INTERVAL = 1;
// Half a second longer than the interval, so a renewal comes before the previous debuff has run
// out.
constexpr float GLOBAL_DEBUFF_DURATION = 1.5f;
constexpr float FALL_START_SPEED = 120;
/// Has an "appear" state that is not for entering the battle.
constexpr std::string_view NO_ENTRANCE_ID = "npc_215";

// Packs the values into a set of bits: the values 1 and 3 give 2 | 8 = 10. Each value must be
// smaller than the number of bits in an unsigned.
template <typename... Values>
constexpr unsigned anyOf(Values... values)
{
    return ((1u << values) | ...);
}

// A row applies when the current state is in its first set and the event in its second.
struct Transition {
    unsigned states;
    unsigned events;
    AiState next;
};

// The states that a hit or a knockback can interrupt. A unit in ATTACK or ATTACK_WAITING has no
// row for either event, so it keeps fighting.
constexpr unsigned FREE_STATES = anyOf(AI_STATE_WAIT, AI_STATE_WANDER, AI_STATE_MOVE);

// Searched from the top, and the first row that fits decides. A pair of state and event without a
// row changes nothing.
constexpr Transition TRANSITIONS[] = {
    {anyOf(AI_STATE_WAIT, AI_STATE_WANDER), anyOf(AI_EVENT_SEE_ENEMY), AI_STATE_MOVE},
    {FREE_STATES | anyOf(AI_STATE_ATTACK_WAITING), anyOf(AI_EVENT_FORCE_SEE_ENEMY), AI_STATE_MOVE},
    {anyOf(AI_STATE_WAIT), anyOf(AI_EVENT_ENEMY_NOT_EXIST), AI_STATE_WANDER},
    {FREE_STATES, anyOf(AI_EVENT_ATTACK_TARGET), AI_STATE_ATTACK_WAITING},
    {FREE_STATES, anyOf(AI_EVENT_HIT), AI_STATE_HIT},
    {FREE_STATES, anyOf(AI_EVENT_KNOCKBACK), AI_STATE_KNOCKBACK},
    {anyOf(AI_STATE_MOVE, AI_STATE_ATTACK, AI_STATE_ATTACK_WAITING),
     anyOf(AI_EVENT_ENEMY_NOT_EXIST, AI_EVENT_OUT_OF_SIGHT), AI_STATE_WAIT},
    {anyOf(AI_STATE_ATTACK), anyOf(AI_EVENT_END_ATTACK_MOTION), AI_STATE_ATTACK_WAITING},
    {anyOf(AI_STATE_ATTACK_WAITING), anyOf(AI_EVENT_DO_ATTACK), AI_STATE_ATTACK},
    {anyOf(AI_STATE_KNOCKBACK), anyOf(AI_EVENT_END_KNOCKBACK), AI_STATE_WAIT},
    {anyOf(AI_STATE_HIT), anyOf(AI_EVENT_END_HIT), AI_STATE_WAIT},
    {anyOf(AI_STATE_UNDER_GROUND), anyOf(AI_EVENT_ENEMY_NOT_EXIST), AI_STATE_WAIT},
};

// The result AI_STATE_NONE means that the event is ignored in this state, not that the unit should
// enter AI_STATE_NONE.
AiState findNextState(AiState state, AiEvent event)
{
    if (state == AI_STATE_NONE)
        return AI_STATE_NONE;
    for (const Transition& transition : TRANSITIONS) {
        if ((transition.states & anyOf(state)) && (transition.events & anyOf(event)))
            return transition.next;
    }
    return AI_STATE_NONE;
}

} // namespace

void qnAiBase::setEvent(AiEvent event)
{
    // The unit may have blown itself up earlier in this very update.
    if (unit().isDead())
        return;
    // These two cases replace the table: the unit gets a message to act on, and its state is not
    // changed here.
    if (event == AI_EVENT_ENEMY_NOT_EXIST && unit().hasAiActionType(AiAction::BoomWhenNoEnemy)) {
        unit().setMessage(qnMessage(UnitCommand::Collide, NO_OBJECT_ID));
    } else if (m_state == AI_STATE_UNDER_GROUND && event == AI_EVENT_ATTACK_TARGET) {
        appearToGround();
    } else {
        const AiState next = findNextState(m_state, event);
        // A unit that cannot move stays in its state rather than wander, and keeps looking for
        // enemies from there.
        if (next != AI_STATE_NONE && (next != AI_STATE_WANDER || unit().getMoveSpeed() > 0))
            setAiState(next);
    }
}

// Entry actions can call this again, as when MOVE finds no target and falls back to WAIT. After
// the call the unit may therefore be in another state than the one asked for.
void qnAiBase::setAiState(AiState state)
{
    // Read before switchState overwrites it, so this is the state before the one now being left.
    // On the way INIT, WAIT, WANDER it is true on entering WANDER.
    const bool newcomer = m_previousState == AI_STATE_INIT || m_previousState == AI_STATE_FALL;
    // Set before enterState, because WAIT replaces the value with a full interval. For a newcomer
    // 80 percent gives 0.8 * 0.7 = 0.56, so the next think is due after 0.14 seconds.
    m_thinkTimer = newcomer ? FIRST_THINK_PERCENT.drawHundredths() * AI_THINK_INTERVAL : 0;
    switchState(state);
    enterState();
}

void qnAiBase::switchState(AiState state)
{
    m_previousState = m_state;
    m_state = state;
    // Entering any other state clears the mark again, however the knockback ended.
    unit().setDoingKnockback(state == AI_STATE_KNOCKBACK);
    if (qnGameObjectSkill* skill = getCurrentCastSkill())
        skill->setAiState(state);
}

void qnAiBase::enterState()
{
    switch (m_state) {
    case AI_STATE_INIT:
        enterInit();
        break;
    case AI_STATE_WAIT:
        setValidateAttackPosFromUserTower(false);
        // A full timer makes the next updateWait look for an enemy at once.
        m_thinkTimer = AI_THINK_INTERVAL;
        setTarget(nullptr);
        standAs(unit().getWaitState());
        break;
    case AI_STATE_WANDER:
        setValidateAttackPosFromUserTower(false);
        setTarget(nullptr);
        startRunning();
        setNewWanderPosition();
        break;
    case AI_STATE_MOVE:
        setValidateAttackPosFromUserTower(false);
        // The target can be gone by now. MOVE without one would have no position to head for.
        if (!setSeeAndMoveToTarget())
            setAiState(AI_STATE_WAIT);
        break;
    case AI_STATE_MOVE_POSITION:
        setValidateAttackPosFromUserTower(false);
        // A ladder unit keeps both axes of its heading, while getDirectionTo drops y for a
        // horizontal mover.
        turnTo(unit().hasMoveType(MoveType::Ladder) ? normalizeOrZero(m_movePos - unit().getPos())
                                                    : getDirectionTo(m_movePos));
        startRunning();
        break;
    case AI_STATE_ATTACK:
        enterAttack();
        break;
    case AI_STATE_ATTACK_WAITING:
        enterAttackWaiting();
        break;
    case AI_STATE_KNOCKBACK:
        enterKnockback();
        break;
    case AI_STATE_HIT:
        if (unit().getHealth() > 0)
            standAs(row().hit_state);
        break;
    case AI_STATE_FALL:
        standAs(unit().getWaitState());
        m_fallSpeed = FALL_START_SPEED;
        break;
    case AI_STATE_UNDER_GROUND:
        enterUnderGround();
        break;
    case AI_STATE_LANDING:
        standAs("land");
        break;
    case AI_STATE_APPEAR:
    case AI_STATE_DISAPPEAR:
        setValidateAttackPosFromUserTower(true);
        standAs(m_state == AI_STATE_APPEAR ? "appear" : "disappear");
        break;
    case AI_STATE_NONE:
        break;
    }
}

void qnAiBase::enterInit()
{
    setTarget(nullptr);
    m_previousState = AI_STATE_INIT;
    if (row().ai_param1 == "global_debuff")
        m_globalDebuffTimer = GLOBAL_DEBUFF_INTERVAL;
    // Without this the counter would still be 0, and the very first attack would send the unit
    // out.
    if (unit().hasAiActionType(AiAction::HitTimesAndFastOut))
        armOutCounter();

    // A sprite that is not a list gives null here, and the unit starts in WAIT without an
    // entrance.
    const auto* states = dynamic_cast<const qnSpriteList*>(unit().getSprite());
    const bool makesEntrance = states && states->isExistSpriteState("appear") && row().id != NO_ENTRANCE_ID;
    setAiState(makesEntrance ? AI_STATE_APPEAR : AI_STATE_WAIT);
}

void qnAiBase::enterAttack()
{
    if (!row().move_when_attack)
        unit().getMoveComponent()->stop();
    // Aimed before the cast. A target that has died since leaves the old heading, and the skill is
    // still cast with the stored id.
    if (const qnDefaultObject* target = getTarget())
        unit().setMoveDir(getDirectionTo(target->getPos()));
    castAtTarget();
}

void qnAiBase::castAtTarget()
{
    if (qnGameObjectSkill* skill = getCurrentCastSkill())
        skill->castSkill(m_targetId);
}

void qnAiBase::enterAttackWaiting()
{
    unit().setSpriteState(unit().getWaitState());
    unit().getSprite()->resetAnimation();
    if (!row().move_when_attack)
        unit().getMoveComponent()->stop();

    const qnDefaultObject* target = getTarget();
    if (!target)
        return;
    // loseTarget sends an event, so by the time this returns the unit may already be in WAIT.
    if (canAttack(*target))
        turnTo(getDirectionTo(target->getPos()));
    else
        loseTarget();
}

void qnAiBase::standAs(std::string_view spriteState)
{
    unit().setSpriteState(spriteState);
    unit().getMoveComponent()->stop();
}

void qnAiBase::startRunning()
{
    unit().setSpriteState("run");
    unit().getMoveComponent()->move();
}

void qnAiBase::update(float dt)
{
    // A unit that cannot act stands still in time as well: its think timer, skill and global
    // debuff do not advance. Only a frozen or stunned one is still carried along with its anchor.
    if (!unit().isCanAction()) {
        if (unit().getDebuffUserType() & (DebuffKind::Freeze | DebuffKind::Stun))
            validateAttackPosFromUserTower();
        return;
    }
    m_thinkTimer += dt;
    // The skill goes first, so that updateState sees in this same update that a cast or a wait has
    // ended.
    if (qnGameObjectSkill* skill = getCurrentCastSkill())
        skill->update(dt);
    // Its own blow, thrown back, can kill it.
    if (unit().isDead())
        return;
    updateState(dt);
    validateAttackPosFromUserTower();
    updateGlobalDebuff(dt);
}

void qnAiBase::updateState(float dt)
{
    switch (m_state) {
    case AI_STATE_WAIT:
        updateWait();
        break;
    case AI_STATE_WANDER:
        updateWander(dt);
        break;
    case AI_STATE_MOVE:
        updateMove(dt);
        break;
    case AI_STATE_MOVE_POSITION:
        updateMovePosition();
        break;
    case AI_STATE_ATTACK:
        if (getCurrentCastSkill() && getCurrentCastSkill()->isEndCasting())
            endAttackAnimation();
        break;
    case AI_STATE_ATTACK_WAITING:
        updateAttackWaiting();
        break;
    case AI_STATE_KNOCKBACK:
        updateKnockback(dt);
        break;
    case AI_STATE_HIT:
        if (!m_holdHit && isAnimationOver())
            setEvent(AI_EVENT_END_HIT);
        break;
    case AI_STATE_FALL:
        updateFall(dt);
        break;
    case AI_STATE_UNDER_GROUND:
        updateUnderGround();
        break;
    case AI_STATE_LANDING:
        if (isAnimationOver())
            setEvent(AI_EVENT_END_LANDING_ANIMATION);
        break;
    case AI_STATE_APPEAR:
        if (isAnimationOver())
            setAiState(AI_STATE_WAIT);
        break;
    case AI_STATE_DISAPPEAR:
        updateDisappear(dt);
        break;
    case AI_STATE_INIT:
    case AI_STATE_NONE:
        break;
    }
}

// Asking uses up the turn: a true answer restarts the interval. Ask only where the answer is acted
// on, and after the other conditions.
bool qnAiBase::isTimeToThink()
{
    if (m_thinkTimer < AI_THINK_INTERVAL)
        return false;
    m_thinkTimer = 0;
    return true;
}

bool qnAiBase::isAnimationOver() const
{
    return unit().getSprite()->isEndAnimation();
}

void qnAiBase::updateWait()
{
    if (!isTimeToThink())
        return;
    checkCloseEnemyAndMove();
    // The flag is cleared at the first think of any unit. One with WanderAndAttack then walks to a
    // random spot even if it has just found an enemy; the search may also have made it blow itself
    // up, hence the last test.
    if (std::exchange(m_firstThink, false) && unit().hasAiActionType(AiAction::WanderAndAttack) && !unit().isDead())
        setMovePosition(getNewWanderPosition());
}

void qnAiBase::updateAttackWaiting()
{
    // A skill that is ready strikes without another look at the range. Until then each think
    // checks the target, and one out of reach is approached without leaving this state.
    if (getCurrentCastSkill() && getCurrentCastSkill()->isEndSkillWaiting()) {
        setEvent(AI_EVENT_DO_ATTACK);
    } else if (isTimeToThink()) {
        const qnDefaultObject* target = getTarget();
        if (!target)
            loseTarget();
        else if (!canAttack(*target))
            setSeeAndMoveToTarget();
    }
}

void qnAiBase::updateGlobalDebuff(float dt)
{
    // The excess is carried over: a timer at 1.02 goes on from 0.02. One update sends at most one
    // debuff, even after a long dt.
    if (!m_globalDebuffTimer || (*m_globalDebuffTimer += dt) < GLOBAL_DEBUFF_INTERVAL)
        return;
    *m_globalDebuffTimer -= GLOBAL_DEBUFF_INTERVAL;
    qnBattle::getAppObjectManager()->addGlobalDebuff(&unit(), row().ai_param2, GLOBAL_DEBUFF_DURATION);
}

void qnAiBase::setPace(float ratio)
{
    unit().setMoveSpeedRatio(ratio);
    unit().getSprite()->setAnimationRatio(ratio);
}
