// Where a unit goes when it is not closing in on a target: wandering, after an attack, falling and knocked back.

#include "engine/util/qnStringHelper.h"
#include "game/battle/ai/qnAiBase.h"
#include "game/battle/components/qnMoveComponent.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/SpawnPos.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"
#include "game/data/parts/EffectSprite.h"

#include <glm/geometric.hpp>

namespace {

// Gives the unit a goal or a distance to cover, and checks in each update whether it is done.
// Wandering and walking to a position set a heading and leave the walking to the move component,
// while falling and knockback shift the unit directly. Wandering and falling keep their goal in
// the unit's target position, a walk to a position in m_movePos. After an attack the action bits
// choose between such a walk, a transformation and a return to waiting for the next blow.
constexpr int WANDER_PAUSE_PERCENT = 10;
constexpr IntRange WANDER_PAUSE_TENTHS{10, 30};
constexpr float WANDER_MARGIN = 10;
constexpr float WANDER_SKY_FLOOR = GROUND_Y_MAX + 25;
constexpr float WANDER_SKY_MARGIN = 50;
constexpr float WANDER_FAR_BODY_WIDTHS = 1.5f;

constexpr IntRange RUNAWAY_DISTANCE{100, 200};
constexpr IntRange OUT_DISTANCE{150, 500};

constexpr float FALL_ACCELERATION = 150;
constexpr const char* KNOCKBACK_EFFECT = "effect_69";

// Standing on the goal counts as passed. Heading left with goal 50, x = 48 has passed and x = 52
// has not. A zero direction would be taken for left, so callers rule it out first.
bool hasPassed(float x, float goalX, float directionX)
{
    return directionX > 0 ? x >= goalX : x <= goalX;
}

} // namespace

// Zero when the unit is already there. For a horizontal mover y is dropped after normalizing: a
// way of (30, 40) gives (0.6, 0), and a point straight above gives zero.
rt::Vec2 qnAiBase::getDirectionTo(rt::Vec2 pos) const
{
    rt::Vec2 direction = normalizeOrZero(pos - unit().getPos());
    if (unit().hasMoveType(MoveType::Horz))
        direction.y = 0;
    return direction;
}

void qnAiBase::turnTo(rt::Vec2 direction)
{
    unit().setSeeDir(direction);
    unit().setMoveDir(direction);
}

void qnAiBase::setMovePosition(rt::Vec2 pos)
{
    // Stored first, because entering the state reads it to work out the heading.
    m_movePos = pos;
    setAiState(AI_STATE_MOVE_POSITION);
}

void qnAiBase::updateMovePosition()
{
    // The heading was fixed on entering the state, so the way left turns against it once the goal
    // is passed: heading (1, 0) with (-3, 0) left gives -3.
    const rt::Vec2 direction = unit().getMoveDir();
    if (direction.x != 0) {
        // Not by x alone: on a heading all but upright x never gets there, and the unit would go on for good.
        if (glm::dot(m_movePos - unit().getPos(), direction) > 0)
            return;
        if (unit().hasMoveType(MoveType::Horz))
            unit().setPos({m_movePos.x, unit().getPos().y});
    }
    // Sent before the change to WAIT; it is also what ends the faster pace of a unit that was
    // leaving.
    unit().setMessage(qnMessage(UnitCommand::ReachedMovePosition));
    setAiState(AI_STATE_WAIT);
}

void qnAiBase::updateWander(float dt)
{
    const float directionX = unit().getMoveDir().x;
    if (directionX == 0) {
        unit().setMessage(qnMessage(UnitCommand::Wait));
        return;
    }
    const bool arrived = hasPassed(unit().getPos().x, unit().getTargetPos().x, directionX);
    if (arrived)
        unit().setPos(unit().getTargetPos());
    // An enemy found here has already changed the state, so no wandering step may follow.
    if ((isTimeToThink() && checkCloseEnemyAndMove()) || unit().isDead())
        return;

    // Tested before arrival, since a pausing unit still stands on its goal and would otherwise
    // roll for a new pause in every update.
    if (m_wanderPause > 0) {
        m_wanderPause -= dt;
        if (m_wanderPause <= 0)
            setNewWanderPosition();
    } else if (arrived && qnLib::isMatchProbability(WANDER_PAUSE_PERCENT)) {
        m_wanderPause = WANDER_PAUSE_TENTHS.drawTenths();
        standAs(unit().getWaitState());
    } else if (arrived) {
        setNewWanderPosition();
    }
}

void qnAiBase::setNewWanderPosition()
{
    unit().setTargetPos(getNewWanderPosition());
    const rt::Vec2 direction = getDirectionTo(unit().getTargetPos());
    // Also the way out for a unit that neither walks nor flies, whose new position is its own.
    if (direction.x == 0) {
        unit().setMessage(qnMessage(UnitCommand::Wait));
        return;
    }
    turnTo(direction);
    startRunning();
}

rt::Vec2 qnAiBase::getNewWanderPosition() const
{
    const qnDefaultObject& self = unit();
    const bool walks = self.hasMoveType(MoveType::Ground | MoveType::Water | MoveType::Spring);
    if (!walks && !self.hasMoveType(MoveType::Fly | MoveType::Bee))
        return self.getPos();

    const float towerX = qnField::getTowerPos().x;
    rt::Vec2 farCorner = qnField::getScreenSize() + rt::Vec2{towerX, 0};
    // The coin is tossed only for units that may wander far. The extra is added to both axes: a
    // body 41 wide gives 61.5, cut to 61.
    if (self.hasAiActionType(AiAction::WanderFar) && flipCoin())
        farCorner += std::trunc(self.getBodySize().x * WANDER_FAR_BODY_WIDTHS);
    else
        farCorner -= rt::Vec2{TOWER_SCREEN_X + WANDER_MARGIN, WANDER_SKY_MARGIN};

    // Walkers and horizontal movers change only x; the others also draw a height above the ground.
    const bool keepsHeight = walks || self.hasMoveType(MoveType::Horz);
    return {randomBetween(towerX + WANDER_MARGIN, farCorner.x),
            keepsHeight ? self.getPos().y : randomBetween(WANDER_SKY_FLOOR, farCorner.y)};
}

void qnAiBase::endAttackAnimation()
{
    doAiActionTypeEndAttackAnimation(row().ai_action_type);
}

// The order of the tests is the priority when several bits are set. On a screen 1000 wide the
// distances from the tower are 500 to 1000 for HitAndMoveFar, 1100 to 1200 for HitAndRunaway, 650
// to 1000 for HitAndRun and 1150 to 1500 for HitAndOut.
void qnAiBase::doAiActionTypeEndAttackAnimation(int bits)
{
    const float screenWidth = qnField::getScreenSize().x;
    const qnDefaultObject* target = getTarget();
    // Must stay first, because HitAndMove dereferences the target.
    if (!target && (bits & (AiAction::HitAndMove | AiAction::HitAndMoveFar)))
        loseTarget();
    else if (bits & AiAction::HitAndMove)
        setMovePosition(getCurrentCastSkill()->getValidAttackPos(*target));
    else if (bits & AiAction::HitAndMoveFar)
        moveOut(randomBetween(screenWidth / 2, screenWidth));
    else if (bits & AiAction::HitAndRunaway)
        moveOut(screenWidth + RUNAWAY_DISTANCE.drawFloat());
    else if (bits & AiAction::HitAndRun)
        moveOut(screenWidth / 2 + OUT_DISTANCE.drawFloat());
    else if (bits & AiAction::HitAndOut)
        moveOut(screenWidth + OUT_DISTANCE.drawFloat());
    else if (bits & AiAction::HitTimesAndFastOut)
        leaveAfterEnoughHits();
    else if (bits & AiAction::WanderAndAttack)
        setMovePosition(getNewWanderPosition());
    else if (bits & AiAction::HitAndTransformTo)
        appearToGround();
    else
        setEvent(AI_EVENT_END_ATTACK_MOTION);
}

void qnAiBase::moveOut(float distanceFromTower)
{
    const bool keepsHeight = unit().hasMoveType(MoveType::Horz);
    const float y = keepsHeight ? unit().getPos().y : getRandomSpawnPos(row(), 0, SpawnSide::Right).y;
    setMovePosition({qnField::getTowerPos().x + distanceFromTower, y});
}

void qnAiBase::leaveAfterEnoughHits()
{
    // A counter of 3 lets two attacks pass and leaves after the third.
    if (--m_hitsBeforeLeaving >= 1) {
        setEvent(AI_EVENT_END_ATTACK_MOTION);
        return;
    }
    doAiActionTypeEndAttackAnimation(AiAction::HitAndOut);
    armOutCounter();
    const std::vector<std::string> pace = unit().getAiActionParam2();
    setPace(pace.size() == 1 ? qnStringHelper::parseFloat(pace[0]) : 1);
}

void qnAiBase::armOutCounter()
{
    const std::vector<std::string> hits = unit().getAiActionParam1();
    // Two parameters are the bounds of the draw. Any other number of them gives 1, so the unit
    // leaves after every attack.
    m_hitsBeforeLeaving =
        hits.size() == 2 ? qnLib::nextRandom(qnStringHelper::parseInt(hits[0]), qnStringHelper::parseInt(hits[1])) : 1;
}

void qnAiBase::updateFall(float dt)
{
    const rt::Vec2 way = unit().getTargetPos() - unit().getPos();
    // The goal lies below while this is negative. A step that overshoots is put right in the next
    // update, which sets the unit on the goal.
    if (way.y < 0) {
        unit().setPos(unit().getPos() + glm::normalize(way) * dt * m_fallSpeed);
        m_fallSpeed += dt * FALL_ACCELERATION;
        return;
    }
    unit().setPos(unit().getTargetPos());
    setAiState(AI_STATE_WAIT);
}

void qnAiBase::enterKnockback()
{
    standAs("hit");
    // With no speed it would never be over.
    m_knockbackLeft = row().knockback_speed > 0 ? row().knock_distance : 0;
    playEffectSprite(qnBattle::getCurrentGameMap(), KNOCKBACK_EFFECT, unit().getPos() + unit().getHeadPos(),
                     unit().getLocalZOrder() + 1);
}

void qnAiBase::updateKnockback(float dt)
{
    if (m_knockbackLeft > 0) {
        // Capped at what is left, so the steps add up to the full distance: 50 at speed 100 and a
        // dt of 0.3 goes 30, then 20.
        const float step = std::min(row().knockback_speed * dt, m_knockbackLeft);
        m_knockbackLeft -= step;
        // Pushed against its heading; one without a horizontal heading goes right.
        unit().setPos(unit().getPos() + rt::Vec2{unit().getMoveDir().x > 0 ? -step : step, 0});
    }
    if (m_knockbackLeft <= 0)
        setEvent(AI_EVENT_END_KNOCKBACK);
}
