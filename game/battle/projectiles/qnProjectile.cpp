/*
 * Flies a shot and turns what it meets into damage and effects. Making one runs init and then
 * launch, which relies on the data and position that init stored. Each update moves the shot,
 * tests its new place and then the stretch it has just crossed, and only then looks at the ground
 * and the screen edges. A hit ends in a laser, a pierce that lets the shot fly on, or a boom that
 * removes it. The shot has its own copy of the projectile data, which piercing weakens.
 */
#include "game/battle/projectiles/qnProjectile.h"

#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnGeometry.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/effects/qnSpriteEffectObject.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/Heading.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitCommand.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/qnWeaponLaser.h"
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"

#include <algorithm>

namespace {

constexpr int SWEEP_STEP = 24; ///< A fast shot is tested at about this distance, so that it skips over no unit.
constexpr float PIERCE_DAMAGE_RATIO = 0.8f;
constexpr float WEAK_BOOM = 0.75f;
constexpr float STRONG_BOOM = 1.25f;

/// Weak and strong hits are exaggerated, so that the player sees the difference.
float getBoomScale(const qnProjectileData& data)
{
    if (data.boomEffectScale)
        return *data.boomEffectScale;
    // A shot with area damage keeps the effect at its plain size.
    if (data.damageRange > 0)
        return 1;
    // 0.5 shrinks to 0.375, 1 stays 1, and 1.5 grows to 1.875.
    const float scale = data.scale * data.damage.ratio;
    if (scale < WEAK_BOOM)
        return scale * WEAK_BOOM;
    return scale > STRONG_BOOM ? scale * STRONG_BOOM : scale;
}

} // namespace

qnProjectile::qnProjectile()
{
    setObjectType(BattleObjectType::Projectile);
    qnBattle::getAppObjectManager()->addObject(this);
}

qnProjectile* qnProjectile::make(rt::Node* parent, const qnDefaultObject* owner, qnFactionForSearch filter,
                                 rt::Vec2 start, rt::Vec2 aim, const qnProjectileData& data, float gravity,
                                 bool rotateWithFlight)
{
    auto* shot = rt::make<qnProjectile>();
    shot->init(parent, owner, filter, start, data);
    shot->launch(owner, aim, gravity, rotateWithFlight);
    return shot;
}

void qnProjectile::init(rt::Node* parent, const qnDefaultObject* owner, qnFactionForSearch filter, rt::Vec2 start,
                        const qnProjectileData& data)
{
    m_data = data;
    m_filter = filter;
    // The owner is kept as an id and looked up at each use, so the shot holds no pointer to a unit
    // that may be gone before it lands.
    m_parentId = owner->getUniqueId();
    m_startPos = m_prevPos = start;
    m_firstAngleRemain = data.firstAngleTime;
    m_holdsFirstAngle = data.firstAngleTime > 0;
    m_remainPierce = data.piercingCount;
    setPos(start);
    setSprite(qnSpriteManager::makeResourceSprite(data.spriteId));
    setDrawPriority(data.drawPriority.value_or(owner->getDrawPriority() - 1));
    parent->addChild(this);
    qnGame::getInstance()->addSpriteForRemoveAfterStageEnd(data.spriteId);
}

void qnProjectile::launch(const qnDefaultObject* owner, rt::Vec2 aim, float gravity, bool rotateWithFlight)
{
    m_targetPos = aim;
    m_gravity = gravity;
    m_rotateWithFlight = rotateWithFlight;
    // Either setting makes the shot ignore the aim for its heading.
    if (m_holdsFirstAngle || m_data.useFirstAngle) {
        headAlongFirstAngle(owner);
        return;
    }
    setHeading(getAngleRad(getPos(), aim));
    // A sprite that rotates already points left by its angle, so only one that doesn't is flipped.
    // The boom effect takes over the same flip.
    m_flipped = !rotateWithFlight && aim.x < getPos().x;
    if (rotateWithFlight)
        turnSprite(m_rad);
    else if (getSprite())
        getSprite()->setFlipX(m_flipped);
}

void qnProjectile::headAlongFirstAngle(const qnDefaultObject* owner)
{
    // An owner facing left fires the mirror image: 30 degrees becomes 150, which reverses the
    // horizontal part and keeps the vertical one.
    setHeading(glm::radians(owner->getMoveDir().x < 0 ? mirrorDegrees(m_data.firstAngle) : m_data.firstAngle));
    turnSprite(m_rad);
}

// The angle is kept beside the velocity because move works out the velocity of a falling shot from
// it again and again.
void qnProjectile::setHeading(float rad)
{
    m_rad = rad;
    m_velocity = getHeadingVector(rad) * m_data.speed;
}

void qnProjectile::turnSprite(float rad)
{
    if (getSprite())
        getSprite()->setRotation(glm::degrees(rad));
}

// The second flag matters only if the first is set.
void qnProjectile::setCheckOutOfScreen(bool check, bool rightOnly)
{
    m_checkOffScreen = check;
    m_checkOffScreenRight = rightOnly;
}

qnDefaultObject* qnProjectile::getParents() const
{
    return qnBattle::getAppObjectManager()->getUnit(m_parentId);
}

void qnProjectile::setMessage(const qnMessage& message)
{
    // The order of the tests matters: a touch is counted only while the shot is still in play, so
    // it can't boom twice. The boom here deals no damage.
    if (getUnitCommand(message) == UnitCommand::Touched && !isFlaggedForRemoval() && --m_remainTouch <= 0)
        boom(getPos(), nullptr);
}

void qnProjectile::update(float dt)
{
    if (isFlaggedForRemoval())
        return;
    qnObject::update(dt);
    fly(dt);
}

void qnProjectile::fly(float dt)
{
    move(dt);
    // Any hit ends this frame's checks, even a pierce, so a shot that reaches a unit and the
    // ground together counts as hitting the unit.
    if (checkHit(getPos()) || checkHitSinceLastFrame())
        return;
    if (getPos().y <= GROUND_Y_MIN)
        boom(getPos(), nullptr);
    else if (isGoneFromScreen())
        removeMe();
}

// True only in the one update in which the hold runs out, and false both before and after it.
bool qnProjectile::updateFirstAngle(float dt)
{
    if (!m_holdsFirstAngle)
        return false;
    m_firstAngleRemain -= dt;
    m_holdsFirstAngle = m_firstAngleRemain > 0;
    return !m_holdsFirstAngle;
}

void qnProjectile::move(float dt)
{
    updateFirstAngle(dt);
    // Must be saved before the move, since checkHitSinceLastFrame searches from here to the new
    // position.
    m_prevPos = getPos();
    setPos(m_prevPos + m_velocity * dt);
    if (m_gravity == 0)
        return; // Its sprite has pointed the right way since the launch.

    // Without movement there is no direction to turn to.
    if (m_rotateWithFlight && getPos() != m_prevPos)
        turnSprite(getAngleRad(m_prevPos, getPos()));
    // Gravity starts to count only when the hold is over. The velocity is worked out from the
    // launch heading, not added up: at speed 300 straight right and gravity 100, it is (300, -200)
    // after 2 seconds.
    if (!m_holdsFirstAngle) {
        m_flightTime += dt;
        m_velocity = getHeadingVector(m_rad) * m_data.speed - rt::Vec2(0, m_gravity * m_flightTime);
    }
}

bool qnProjectile::isGoneFromScreen() const
{
    const qnGameMap& map = *qnBattle::getCurrentGameMap();
    return m_checkOffScreen && (m_checkOffScreenRight ? map.isBeyondRightEdge(this) : map.isOutOfScreen(this));
}

bool qnProjectile::checkHitSinceLastFrame()
{
    const rt::Vec2 path = getPos() - m_prevPos;
    const int distance = truncateToInt(glm::length(path));
    // A path of 100 gives 4 steps of 25 and tests at 25, 50 and 75; fly has already tested the
    // end. Below 48 there is nothing between to test, so the divisions in the loop never meet a
    // zero.
    const int steps = limitBatch(distance / SWEEP_STEP);
    for (int step = 1; step < steps; ++step) {
        const int along = step * (distance / steps);
        const rt::Vec2 point = m_prevPos + path * (static_cast<float>(along) / distance);
        if (checkHit(point)) {
            // The shot is moved back to where it hit, so a piercing one flies on from there.
            setPos(point);
            return true;
        }
    }
    return false;
}

// True means that something was struck here, not that the shot is gone.
bool qnProjectile::checkHit(rt::Vec2 point)
{
    const qnUnitList found = qnBattle::getAppObjectManager()->findBasisObjects(
        getSquareAround(point, m_data.radius), {.filter = m_filter, .max = 1, .visibleOnly = m_data.visibleOnly});
    if (found.empty() || found.front()->getUniqueId() == m_parentId) {
        // Once a tested point is clear of units, the shot has left the one it pierced and may
        // strike it again.
        m_lastHitId = NO_OBJECT_ID;
        return false;
    }
    qnDefaultObject* unit = found.front();
    // Still inside the unit it has just pierced; without this the shot would spend its pierces on
    // one target.
    if (unit->getUniqueId() == m_lastHitId)
        return false;
    // Comes before strike, as the laser deals the damage itself.
    if (strikeAsLaser(point))
        return true;

    strike(unit, point, m_data.showBoom);
    // The strike above still uses the full ratio, because pierce lowers it afterwards. A failed
    // chance ends the shot even if it has pierces left.
    if (m_remainPierce > 0 && qnLib::isMatchProbabilityFloat(m_data.boomEffectChance))
        pierce(point, *unit);
    else
        boom(point, unit);
    return true;
}

void qnProjectile::pierce(rt::Vec2 point, const qnDefaultObject& unit)
{
    m_lastHitId = unit.getUniqueId();
    showBoomEffect(point, &unit);
    --m_remainPierce;
    showMapEffect("effect_68", point, DrawPriority::PIERCE_EFFECT);
    // Lowered last, since the size of the boom effect depends on the ratio. Starting at 1, the
    // next targets take 0.8 and then 0.64.
    m_data.damage.ratio *= PIERCE_DAMAGE_RATIO;
}

// Works on a copy, so the shot's own data stays as it is. The source is the launch point, not
// where the owner stands now.
qnDamageData qnProjectile::getDamageAt(rt::Vec2 point) const
{
    qnDamageData damage = m_data.damage;
    damage.sourcePos = m_startPos;
    damage.hitPos = point;
    return damage;
}

bool qnProjectile::strikeAsLaser(rt::Vec2 point)
{
    if (m_data.boomOption != "laser")
        return false;
    qnWeaponLaser::doLaserEffect(
        point, getDamageAt(point),
        {.filter = m_filter, .max = m_data.damageTargetCount, .visibleOnly = m_data.visibleOnly}, m_data.param1,
        m_data.boomEffect, m_data.damageRange);
    removeMe();
    return true;
}

// Returns the struck unit that is drawn foremost, or null if none was struck.
qnDefaultObject* qnProjectile::strike(qnDefaultObject* target, rt::Vec2 point, bool showBoom)
{
    qnDamageData damage = getDamageAt(point);
    // Here the damage is a percentage of the target's full health: 2000 health at 5 percent gives
    // 100. Without a target the shot's own damage stands.
    if (target && m_data.param1 == "ratio")
        damage.damage = target->getMaxHealth() * target->getGameObjectData().tower_skill_receive / HUNDRED_PERCENT;

    const std::vector<qnSendDamageResult> results = qnDefaultObject::sendDamageToTarget(
        target, damage, m_data.damageRange, m_data.damageTargetCount, getParents(), m_filter, nullptr, showBoom);
    const auto front = std::ranges::max_element(
        results, {}, [](const qnSendDamageResult& result) { return result.target->getDrawPriority(); });
    return front != results.end() ? front->target : nullptr;
}

void qnProjectile::showBoomEffect(rt::Vec2 point, const qnDefaultObject* unit) const
{
    // Without an effect there is no sound either.
    if (m_data.boomEffect.empty())
        return;
    // One above the unit, or above the shot itself if there is none, so that the effect is drawn
    // over it.
    const int priority = (unit ? unit->getDrawPriority() : getDrawPriority()) + 1;
    qnSpriteEffectObject* effect = showMapEffect(m_data.boomEffect, point, priority, m_flipped);
    if (m_rotateBoom)
        effect->setRotation(glm::degrees(m_rad));
    // Multiplied, so that the scale the effect already has is kept.
    effect->setScale(effect->getScale() * getBoomScale(m_data));
    qnGame::getInstance()->playSound(m_data.boomSound);
}

// Only shows the effect and removes the shot; damage has to be dealt before. The unit serves for
// the drawing order and may be null.
void qnProjectile::boom(rt::Vec2 point, const qnDefaultObject* unit)
{
    showBoomEffect(point, unit);
    removeMe();
}
