/*
 * Runs units that follow a fixed script in place of the base's state machine. The first
 * AI_STATE_INIT leads to start(), and from then on update does the work each frame, with
 * handleMessage added for the defender and the bunker. Troops run or patrol and strike at an
 * interval, bombs wait for the ground line, the defender is pinned to the tower, and the bunker
 * collects units and lets them go when it falls or changes.
 */
#include "game/battle/ai/qnAiScripted.h"

#include "game/battle/components/qnMoveComponent.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"
#include "game/data/tables/AppConst.h"

namespace {

constexpr float PATROL_LEFT_X = -150;
constexpr float PATROL_RIGHT_X = 1110;
constexpr IntRange PATROL_WAIT_HUNDREDTHS{250, 300};

constexpr const char* BUNKER_CREW_ID = "npc_4";
constexpr float BUNKER_CHECK_INTERVAL = 0.1f;

/// Puts a living unit that has come down to the ground line on it.
bool touchesDown(qnDefaultObject& unit)
{
    // The unit falls toward smaller y and may pass the line within one frame, so the test is for
    // at or below it and the position is then corrected.
    if (unit.isDead() || unit.getPos().y > GROUND_Y_MIN)
        return false;
    unit.setPos({unit.getPos().x, GROUND_Y_MIN});
    return true;
}

} // namespace

// Requests for other states are dropped, and a repeated AI_STATE_INIT does not call start() again.
void qnAiScripted::setAiState(AiState state)
{
    if (state == AI_STATE_INIT && !std::exchange(m_started, true))
        start();
}

void qnAiTimeStop::start()
{
    unit().getMoveComponent()->stop();
}

void qnAiAssault::update(float dt)
{
    if (unit().isDead() || qnBattle::getCurrentStageProgress()->isEndStage())
        return;
    // The timer holds back the off-screen check as well as the strike, so with an interval of 2 a
    // troop may stay up to two seconds past the edge before it is removed. It starts at 0, which
    // makes the first update act at once.
    if (m_checkTimer > 0) {
        m_checkTimer -= dt;
        return;
    }
    if (qnBattle::getCurrentGameMap()->isOutOfScreen(&unit())) {
        unit().flagForRemoval();
        return;
    }
    m_checkTimer = row().skill.interval;
    qnGameObjectSkill* skill = getCurrentCastSkill();
    if (!skill)
        return;
    // Skills other than a bomb are fired with no named target. A bomb is not cast here: the unit
    // sends itself a Collide message with the enemy's id, once the two bodies touch.
    if (skill->getSkillType() != SkillId::Bomb)
        skill->attackTarget(nullptr);
    else if (const qnDefaultObject* enemy = unit().getCloseEnemy(skill); enemy && unit().isCollidedWith(*enemy))
        unit().setMessage(qnMessage(UnitCommand::Collide, enemy->getUniqueId()));
}

void qnAiAssault_npc_126::update(float dt)
{
    qnMoveComponent& move = *unit().getMoveComponent();
    const bool rightward = unit().getMoveDir().x > 0;
    if (move.isMoving()) {
        qnAiAssault::update(dt);
        // Only the end that lies ahead is tested. A unit that stopped at x = 1112 and turned left
        // is now measured against -150, so it does not stop again on the spot. While it waits, the
        // base update is not called and it does not strike.
        if (rightward ? unit().getPos().x > PATROL_RIGHT_X : unit().getPos().x < PATROL_LEFT_X) {
            move.stop();
            m_waitSeconds = PATROL_WAIT_HUNDREDTHS.drawHundredths();
        }
    } else if ((m_waitSeconds -= dt) <= 0 && !unit().isDead()) {
        turnTo({rightward ? -1 : 1, 0});
        move.move();
    }
}

void qnAiAssaultBomb::update(float)
{
    if (!touchesDown(unit()))
        return;
    const float x = unit().getPos().x;
    // A damage_range of 120.7 is cut to 120, so a burst at x = 500 reaches from 380 to 620.
    const float reach = std::trunc(row().skill.damage_range);
    unit().boom(qnRect<float>{x - reach, GROUND_Y_MIN, x + reach, GROUND_Y_MIN + qnField::getScreenSize().y});
    unit().flagForRemoval();
}

void qnAiRainBomb::start()
{
    startRunning();
    unit().setSeeDir({1, 0});
    unit().setMoveDir({0, -1});
}

void qnAiRainBomb::update(float)
{
    if (touchesDown(unit()))
        unit().boomForce(nullptr, false);
}

void qnAiDefender::start()
{
    // Taken once; update then places the unit at the tower plus this offset each frame, so a
    // position set by other code lasts only until the next update.
    m_towerOffset = unit().getPos() - qnField::getTowerPos();
}

void qnAiDefender::update(float)
{
    if (m_takingRevenge && !unit().isDead() && isAnimationOver()) {
        unit().setSpriteState("wait");
        m_takingRevenge = false;
    }
    unit().setPos(qnField::getTowerPos() + m_towerOffset);
}

void qnAiDefender::handleMessage(const qnMessage& message)
{
    const UnitCommand command = getUnitCommand(message);
    qnGameObjectSkill* skill = getCurrentCastSkill();
    if (command == UnitCommand::Damage && !unit().isDead() && unit().hasAiActionType(AiAction::Reflect))
        reflect(message);
    else if (command == UnitCommand::Dead && skill && skill->getSkillType() == SkillId::Rect)
        skill->attackTarget(nullptr);
}

void qnAiDefender::reflect(const qnMessage& damage)
{
    const float amount = damage.getMessageFloat(DamageItem::Amount);
    qnDefaultObject* attacker = qnField::getAliveUnit(damage.getMessageLong(DamageItem::AttackerId));
    // A blow that is itself thrown back is not thrown back again, or two defenders that face each other would
    // trade it without end.
    static bool reflecting = false;
    if (amount <= 0 || !attacker || reflecting)
        return;
    // A hit that lands while the attack animation is showing is still thrown back, but does not
    // restart the animation.
    if (!std::exchange(m_takingRevenge, true))
        unit().setSpriteState("attack");
    // The flag covers what happens inside the setDamage call. Being static, it is shared by the
    // defenders, which is how the second one sees that the first is already striking back.
    reflecting = true;
    attacker->setDamage(&unit(), {.sourcePos = unit().getPos(), .hitPos = attacker->getPos()},
                        {amount, damage.getMessageInt(DamageItem::Critical) == 1}, 1);
    reflecting = false;
}

void qnAiBunker::start()
{
    qnBattle::getCurrentStageProgress()->createNpc(BUNKER_CREW_ID, unit().getFaction(), qnStageSpawner::ROW_HEALTH,
                                                   unit().getPos(), false);
}

void qnAiBunker::update(float dt)
{
    // A full bunker stops checking for good: m_takenCount counts the units ever taken in and does
    // not go down when they are released.
    if (m_takenCount >= bunker_capacity || (m_checkTimer += dt) < BUNKER_CHECK_INTERVAL)
        return;
    m_checkTimer = 0;
    if (!unit().isDead() && !unit().isFlaggedForRemoval())
        takeInUnits();
}

void qnAiBunker::takeInUnits()
{
    const qnAppObjectManager& objects = *qnBattle::getAppObjectManager();
    // With a capacity of 5 and 3 already taken, the search returns at most 2 units, so the loop
    // below cannot overfill the bunker.
    const qnUnitSearch search{.filter = {unit().getFaction()},
                              .max = bunker_capacity - m_takenCount,
                              .list = &objects.getCanInBunkerObjectList()};
    for (qnDefaultObject* guest :
         objects.findCloseBaseObjectList(unit().getPos(), unit().getBodySize().x / 2, search)) {
        guest->setInBunker(true, unit(), m_takenCount++);
        // Ids are kept instead of pointers because a guest may be gone by the time it is released;
        // the lookup then finds nothing and skips it.
        m_sheltered.push_back(guest->getUniqueId());
    }
}

void qnAiBunker::handleMessage(const qnMessage& message)
{
    qnAiBase::handleMessage(message); // NOLINT(bugprone-parent-virtual-call): a bunker can be tapped open.
    const UnitCommand command = getUnitCommand(message);
    if (command == UnitCommand::Dead || command == UnitCommand::DeadEnd || command == UnitCommand::Transform ||
        command == UnitCommand::ToPrisoner)
        releaseUnits();
}

void qnAiBunker::releaseUnits()
{
    // The list is emptied before the loop, so a DeadEnd that follows Dead finds no guests to
    // release a second time.
    for (const std::int64_t id : std::exchange(m_sheltered, {})) {
        if (qnDefaultObject* guest = qnBattle::getAppObjectManager()->getAliveObject(id, false))
            guest->setInBunker(false, unit());
    }
}
