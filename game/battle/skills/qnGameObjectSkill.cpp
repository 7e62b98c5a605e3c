/*
 * Runs a unit's attack cycle: wait out the interval, cast at a target, strike at the listed
 * animation frames, wait again. The AI reports its state through setAiState and starts a cast with
 * castSkill; update then moves the cycle on, and a lost or unreachable target goes back to the
 * owner as a message. Each strike looks the target up by id and hands it to the subclass's
 * doSendDamage, which may use sendDamageToTarget to hurt or throw units. The rest decides who may
 * be attacked and draws spots to attack from.
 */
#include "game/battle/skills/qnGameObjectSkill.h"

#include "engine/sprite/qnAnimationSprite.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"
#include "game/data/hub/qnGame.h"
#include "game/data/tables/AppConst.h"

namespace {

/// A walker attacks only what stands this close to the castle's line.
constexpr float GROUND_LINE_TOLERANCE = 5;
constexpr float ALLY_LOWEST_TARGET_Y = 175;

constexpr int ATTACK_POS_TRIES = 19;
constexpr IntRange ATTACK_DISTANCE_PERCENT{80, 100};
constexpr float ATTACK_BODY_SHARE = 0.8f;
// How far above the target's feet a walker may stand, by the length of its reach.
constexpr float LONG_REACH = 80;
constexpr float SHORT_REACH_MARGIN = 25;
constexpr float LONG_REACH_MARGIN = 50;

constexpr IntRange THROW_SPEED{250, 300};
constexpr float THROW_GRAVITY = 200;

/// Keeps a debuff that is renewed at every attack from lapsing between two.
constexpr float LASTING_DEBUFF_MARGIN = 2.5f;

// Used both to choose targets for a throwing skill and to filter the units around the hit, so the
// two agree on who can fly.
bool canBeThrown(const qnDefaultObject& unit)
{
    const qnGameObjectData& row = unit.getGameObjectData();
    return unit.isReceiveDamage() && !unit.isBoss() && row.knock_distance > 0 && row.move_speed > 0;
}

float getAnimationSeconds(qnSprite& sprite)
{
    const auto* animation = dynamic_cast<const qnAnimationSprite*>(sprite.getCurrentSprite());
    return animation ? animation->getEndFrame() : 0;
}

} // namespace

// The request for an attack position is dropped for the player's side and for units that fall. The
// skill data is held by reference, so the owner must outlive the skill.
qnGameObjectSkill::qnGameObjectSkill(qnDefaultObject& owner, bool needsAttackPos)
    : m_owner(owner), m_data(owner.getGameObjectData().skill),
      m_needsAttackPos(needsAttackPos && owner.getFaction() != Faction::Player && !owner.hasMoveType(MoveType::Fall))
{}

void qnGameObjectSkill::update(float dt)
{
    if (m_state == State::Waiting)
        updateSkillWaiting(dt);
    else if (m_state == State::Casting)
        updateSkillCast(dt);
}

// Each call with a state of the first group restarts the wait from zero, so this is for changes of
// state, not for every frame. States not listed leave the cycle alone, so a cast can run on.
void qnGameObjectSkill::setAiState(AiState state)
{
    switch (state) {
    case AI_STATE_WAIT:
    case AI_STATE_INIT:
    case AI_STATE_WANDER:
    case AI_STATE_MOVE:
    case AI_STATE_MOVE_POSITION:
    case AI_STATE_APPEAR:
    case AI_STATE_DISAPPEAR:
        setSkillState(State::Waiting);
        break;
    case AI_STATE_KNOCKBACK:
    case AI_STATE_HIT:
    case AI_STATE_LANDING:
        setSkillState(State::Suspended);
        break;
    default:
        break;
    }
}

void qnGameObjectSkill::setSkillState(State state)
{
    m_state = state;
    m_waitedSeconds = 0;
    // A suspended skill keeps a wait that is already over; going back to waiting starts a new one.
    if (state != State::Suspended)
        m_waitingEnded = false;
    if (state == State::Casting) {
        m_strikesDone = 0;
        m_castingEnded = false;
    }
}

void qnGameObjectSkill::updateSkillWaiting(float dt)
{
    if (!m_waitingEnded)
        m_waitingEnded = (m_waitedSeconds += dt) >= m_data.interval;
}

void qnGameObjectSkill::castSkill(std::int64_t targetId)
{
    m_targetId = targetId;
    const qnDefaultObject* target = qnField::getAliveUnit(targetId);
    // A refused cast leaves the cycle as it was, so a finished wait still counts for the next try.
    if (!target || !isCanAttack(*target)) {
        m_owner.setMessage(qnMessage(target ? UnitCommand::TargetOutOfReach : UnitCommand::TargetGone));
        return;
    }
    m_owner.setSpriteState(m_data.attack_id);
    // Strikes are timed by frame id, so the attack has to start from its first frame.
    m_owner.getSprite()->resetAnimation();
    showIfHidden(true);
    setSkillState(State::Casting);
}

void qnGameObjectSkill::showIfHidden(bool shown) const
{
    if (!m_owner.isVisibleToEnemy())
        m_owner.getSprite()->setAlpha(shown ? 1 : 0);
}

void qnGameObjectSkill::updateSkillCast(float)
{
    // A row that lists no frame strikes once, at the start.
    const std::vector<int>& frames = m_data.attack_frame;
    if (m_strikesDone < std::max<std::size_t>(frames.size(), 1)) {
        // At most one strike an update. With frames 6 and 12, an update that finds frame 7 still
        // makes the first strike, and the second waits for 12 or later. The frames must be in
        // rising order and within the animation, whose end is looked at only after the last
        // strike.
        if (frames.empty() || m_owner.getSprite()->getFrameId() >= frames[m_strikesDone])
            doSkill();
    } else if (m_owner.getSprite()->isEndAnimation()) {
        finishCast();
        endAttackAnimation();
        showIfHidden(false);
    }
}

void qnGameObjectSkill::finishCast()
{
    m_castingEnded = true;
    setSkillState(State::Waiting);
}

void qnGameObjectSkill::doSkill()
{
    qnDefaultObject* target = qnField::getAliveUnit(m_targetId);
    if (!target) {
        m_owner.setMessage(qnMessage(UnitCommand::TargetGone));
        return;
    }
    // Counted before the check for a dead owner, so that the cast still runs to its end without
    // hitting anyone.
    ++m_strikesDone;
    if (m_owner.isDead())
        return;
    doSendDamage(target);
    castGlobalDebuff();
    qnGame::getInstance()->playSound(m_data.attack_sound);
}

void qnGameObjectSkill::castGlobalDebuff() const
{
    qnAppObjectManager& objects = *qnBattle::getAppObjectManager();
    if (m_data.skill_1_param1 == "global_debuff_23") {
        if (rollWholePercent(npc_23_debuff_probability))
            objects.addGlobalDebuff(&m_owner, m_data.skill_1_param2, npc_23_debuff_duration);
    } else if (m_data.skill_1_param1 == "global_debuff_114") {
        // With an interval of 3 and an animation of 1 the debuff lasts 6.5 seconds, while the
        // attacks come about 4 apart.
        const float duration = m_data.interval + getAnimationSeconds(*m_owner.getSprite()) + LASTING_DEBUFF_MARGIN;
        objects.addGlobalDebuff(&m_owner, m_data.skill_1_param2, duration);
    }
}

// Stays outside the cycle: it neither counts a strike nor restarts the wait, and casts no global
// debuff.
void qnGameObjectSkill::attackTarget(qnDefaultObject* target)
{
    if (doSendDamage(target))
        qnGame::getInstance()->playSound(m_data.attack_sound);
}

qnDamageData qnGameObjectSkill::makeDamageData(const qnDefaultObject* target) const
{
    return {.attackerId = m_owner.getUniqueId(),
            .damage = m_data.damage,
            .sourcePos = m_owner.getPos(),
            .hitPos = target ? target->getPos() + target->getRandomHitPos() : rt::Vec2{},
            .criticalChance = qnDefaultObject::getCriticalProbability()};
}

void qnGameObjectSkill::sendDamageToTarget(qnDefaultObject* target, const std::optional<rt::Vec2>& hitPos)
{
    qnDamageData damage = makeDamageData(target);
    // A given position replaces the random spot on the target. With neither a target nor a
    // position, the hit would land at the map's origin.
    damage.hitPos = hitPos.value_or(damage.hitPos);

    const bool struck =
        m_data.fly_ratio > 0
            ? throwUnits(target, damage)
            : !qnDefaultObject::sendDamageToTarget(target, damage, m_data.damage_range, m_data.damage_target_count,
                                                   &m_owner, getTargetFaction(), &m_owner, false)
                   .empty();
    if (struck && !m_data.skill_effect.empty()) {
        const int priority = target ? target->getLocalZOrder() + 1 : DrawPriority::EFFECT;
        showMapEffect(m_data.skill_effect, damage.hitPos, priority, m_owner.isFacingRight());
    }
    qnGame::getInstance()->playSound(m_data.attack_sound);
}

bool qnGameObjectSkill::throwUnits(qnDefaultObject* target, const qnDamageData& damage) const
{
    qnUnitList units = qnBattle::getAppObjectManager()->findCloseBaseObjectList(damage.hitPos, m_data.damage_range,
                                                                                {.filter = getTargetFaction()});
    // Put first so that the cut to the target count below cannot drop it.
    if (target)
        units.insert(units.begin(), target);
    // The cut comes before the check for who can be thrown, so a boss among the first units takes
    // up a place though it stays put.
    if (m_data.damage_target_count > 0 && std::ssize(units) > m_data.damage_target_count)
        units.resize(static_cast<std::size_t>(m_data.damage_target_count));

    const rt::Vec2 direction{m_owner.getPos().x > damage.hitPos.x ? -1 : 1, 1};
    for (qnDefaultObject* unit : units) {
        if (canBeThrown(*unit) && unit->isVisibleToEnemy())
            unit->flyAway(direction, THROW_SPEED.drawFloat(), THROW_GRAVITY, damage);
    }
    // Tells whether units were found, even if none of them could be thrown.
    return !units.empty();
}

bool qnGameObjectSkill::isValidAttackTarget(const qnDefaultObject& target) const
{
    return &target != &m_owner && m_owner.isAttackableTarget(target) && (m_data.fly_ratio <= 0 || canBeThrown(target));
}

bool qnGameObjectSkill::isValidTargetPosition(const qnDefaultObject& target) const
{
    const rt::Vec2 pos = target.getPos();
    // Walkers accept targets from 180 to 190 only, that is, 5 to either side of the castle's line.
    if (m_owner.hasMoveType(MoveType::Ground) && std::abs(pos.y - GROUND_LINE_Y) > GROUND_LINE_TOLERANCE)
        return false;
    if (pos.y < GROUND_Y_MIN || pos.x < qnField::getTowerPos().x)
        return false;
    return m_owner.getFaction() != Faction::Player ||
           (pos.y >= ALLY_LOWEST_TARGET_Y && pos.y < qnField::getScreenSize().y);
}

bool qnGameObjectSkill::isCanAttack(const qnDefaultObject& target) const
{
    return isValidTargetPosition(target) && isValidAttackTarget(target) && isInRange(target);
}

bool qnGameObjectSkill::isInRange(const qnDefaultObject& target) const
{
    // Half the owner's width turns the gap from its edge into one from its centre, where the fire
    // offset starts. With a gap of 60, a width of 40 and an offset of 30, the shot has 60 + 20 -
    // 30 = 50 to cover.
    const float fromCentre = m_owner.getDistanceFromEdge(target) + m_owner.getBodySize().x / 2;
    return fromCentre - std::abs(getFireOffset().x) <= m_data.skill_range;
}

// Takes the owner's position as an argument so that a spot can be tested before the owner walks
// there. Both ends of the body count as hits.
bool qnGameObjectSkill::isFireHeightOnBody(const qnDefaultObject& target, rt::Vec2 ownerPos) const
{
    const float height = ownerPos.y + getFireOffset().y - target.getPos().y;
    return height >= target.getBottomPos().y && height <= target.getHeadPos().y;
}

rt::Vec2 qnGameObjectSkill::getValidAttackPos(const qnDefaultObject& target) const
{
    return target.getPos() + target.getBottomPos();
}

rt::Vec2 qnGameObjectSkill::getCommonValidAttackPos(const qnDefaultObject& target, Lane lane) const
{
    for (int tries = 0; tries < ATTACK_POS_TRIES; ++tries) {
        const rt::Vec2 candidate{drawAttackX(target), drawAttackY(target, lane)};
        if (isValidAttackHeight(target, candidate))
            return candidate;
    }
    // Named with its class to bypass virtual dispatch: an override of getValidAttackPos that calls
    // this method would otherwise call itself without end.
    return qnGameObjectSkill::getValidAttackPos(target);
}

float qnGameObjectSkill::drawAttackDistance(const qnDefaultObject& target) const
{
    const float reach = m_data.skill_range + std::abs(getFireOffset().x) + target.getBodySize().x / 2;
    // A range of 100, a fire offset of 20 and half a body of 30 reach 150, so the draw lies
    // between 120 and 150.
    return reach * ATTACK_DISTANCE_PERCENT.drawHundredths();
}

float qnGameObjectSkill::drawAttackX(const qnDefaultObject& target) const
{
    const float ownX = m_owner.getPos().x;
    if (m_owner.getFaction() == Faction::Player && m_owner.getDistanceFromEdge(target) <= m_data.skill_range)
        return ownX;
    const float distance = drawAttackDistance(target);
    const float x = target.getPos().x + (target.getPos().x < ownX ? distance : -distance);
    // An owner still left of the castle would get a spot that may also lie there. With the target
    // at 400 and a distance of 150, 250 becomes 400, the target's own x.
    return ownX < qnField::getTowerPos().x ? x + distance : x;
}

float qnGameObjectSkill::drawAttackY(const qnDefaultObject& target, Lane lane) const
{
    if (m_owner.hasMoveType(MoveType::Horz))
        return m_owner.getPos().y;

    const rt::Vec2 fire = getFireOffset();
    const float targetY = target.getPos().y;
    const float feetY = targetY + target.getBottomPos().y;
    if (lane == Lane::WholeBody || m_owner.hasMoveType(MoveType::Fly)) {
        // With the target at 200, its feet at 0, its head at 100 and a fire height of 40, the
        // owner stands between 200 and 240. Its shots then leave 40 to 80 above the target's
        // position, below the top fifth of the body.
        return randomBetween(std::max({float{GROUND_Y_MIN}, targetY - fire.y, feetY}),
                             capForGround(targetY + ATTACK_BODY_SHARE * target.getHeadPos().y - fire.y));
    }
    if (!m_owner.hasMoveType(MoveType::Ground))
        return feetY;
    const float margin = std::abs(fire.x) < LONG_REACH ? SHORT_REACH_MARGIN : LONG_REACH_MARGIN;
    // With the feet at 185, a fire offset of 60 across and 10 up, the margin is 25 and the spot
    // lies between 185 and 200.
    return randomBetween(std::max(feetY - fire.y, feetY), capForGround(feetY + margin - fire.y));
}

// Limits only the far edge; the near one is left to the caller.
float qnGameObjectSkill::capForGround(float y) const
{
    return m_owner.hasMoveType(MoveType::Ground) ? std::min(y, float{GROUND_Y_MAX}) : y;
}
