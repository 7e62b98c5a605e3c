/*
 * Picks firing positions for ranged skills and delivers their hits, either by a projectile or at
 * once along a drawn line. For projectiles, the row's move type steers the whole path: where the
 * owner goes, whether height matters, and how fireProjectile sets aim, angle and gravity. The line
 * and lightning skills draw a sprite and damage the target in the same call, so their hit doesn't
 * depend on the sprite. The lightning bomb skips casting and strikes the castle from its own
 * timer.
 */
#include "game/battle/skills/qnRangedSkills.h"

#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnGeometry.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/qnProjectileActive.h"
#include "game/battle/projectiles/qnProjectileToGround.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"
#include "game/data/parts/EffectSprite.h"

#include <glm/trigonometric.hpp>

namespace {

constexpr float PROJECTILE_RADIUS = 5;
// An owner with neither of these move types is treated as a flyer when a position or a lob is
// chosen.
constexpr int LEVEL_MOVERS = MoveType::Ground | MoveType::Horz;

/// How far beyond the target's centre a lob may come down, in widths of its body. A castle that travels needs a lead.
struct LobLead {
    float land;
    float travelling;
};
// Multiplied by body width and added to the target's x. For a body 100 wide, a level mover's lob
// is meant to land 10 to 80 past the centre on land, and 30 to 80 when the castle travels.
constexpr LobLead LEVEL_MOVER_MIN_LEAD{0.1f, 0.3f};
constexpr LobLead FLYER_MIN_LEAD{0.2f, 0.45f};
constexpr float MAX_LOB_LEAD = 0.8f;
// Keeps the division in drawLobGravity finite when the landing point lies right at the muzzle.
constexpr float MIN_LOB_DISTANCE = 1;

// The lowest that a flyer shoots from, as shares of the target's height.
constexpr float LOB_HEIGHT_SHARE = 0.5f;
constexpr float DOWN_SHOT_HEIGHT_SHARE = 0.4f;
constexpr float FIXED_ANGLE_HEIGHT_SHARE = 0.8f;

constexpr int FIXED_ANGLE_TRIES = 30;
constexpr float FIXED_ANGLE_SIGHT = 1000;
constexpr float SKY_MARGIN = 100;

constexpr float VERTICAL_LINE_REACH = 0.45f; ///< In widths of the target's body.
constexpr float MAX_BOLT_THICKNESS = 1.5f;

float aboveGround(float y)
{
    return std::max(y, float{GROUND_Y_MIN});
}

float getAngleDegrees(rt::Vec2 from, rt::Vec2 to)
{
    return glm::degrees(getAngleRad(from, to));
}

} // namespace

bool qnGameObjectSkillRange::isCanAttack(const qnDefaultObject& target) const
{
    // A bunker waives range and height alike.
    return m_owner.isInBunker() ||
           (qnGameObjectSkill::isCanAttack(target) && isValidAttackHeight(target, m_owner.getPos()));
}

bool qnGameObjectSkillRange::isValidAttackHeight(const qnDefaultObject& target, rt::Vec2 ownerPos) const
{
    // Only a level shot has to start at body height, as the other moves can bend, drop or aim at
    // the target.
    return getProjectileFlyType() != ProjectileMove::Level || isFireHeightOnBody(target, ownerPos);
}

rt::Vec2 qnGameObjectSkillRange::getValidAttackPos(const qnDefaultObject& target) const
{
    const ProjectileMove move = getProjectileFlyType();
    const float targetY = target.getPos().y;
    const float head = target.getHeadPos().y;
    const float fireY = getFireOffset().y;
    // Draws a random height between the two bounds after limiting them to the ground.
    const auto atHeights = [&](float low, float high) {
        return rt::Vec2{drawAttackX(target), randomBetween(aboveGround(low), capForGround(high))};
    };

    if (move == ProjectileMove::Level) {
        // Units other than enemies keep their own height and adjust only x.
        if (m_owner.getFaction() != Faction::Enemy)
            return {drawAttackX(target), m_owner.getPos().y};
        // Taking off the fire offset puts the muzzle, not the owner's origin, level with the body.
        // With the target at 200, bottom 0, head 100 and a fire offset of 30, the owner's y is
        // drawn from 170 to 270, before the ground limits.
        return atHeights(targetY + target.getBottomPos().y - fireY, targetY + head - fireY);
    }
    if (move == ProjectileMove::Lob && !m_owner.hasMoveType(LEVEL_MOVERS)) {
        // With the target at 200, head 100 and a fire offset of 30, the lowest height is 220,
        // which puts the muzzle at half the target's height.
        const float low = targetY + head * LOB_HEIGHT_SHARE - fireY;
        return atHeights(low, low + target.getBodySize().y);
    }
    if (move == ProjectileMove::LevelOrDown && !m_owner.hasMoveType(LEVEL_MOVERS)) {
        // The low end is raised to the ground before the body height is added, so the high end
        // rises with it and the span keeps its size.
        const float low = aboveGround(targetY + head * DOWN_SHOT_HEIGHT_SHARE);
        return atHeights(low, low + target.getBodySize().y);
    }
    if (move == ProjectileMove::FixedAngle)
        return getFixedAngleAttackPos(target);
    return getCommonValidAttackPos(target, Lane::Feet);
}

// Draws positions on the owner's present side until the fixed line of fire crosses the target,
// with a limit on tries so that an awkward angle can't hold up the frame.
rt::Vec2 qnGameObjectSkillRange::getFixedAngleAttackPos(const qnDefaultObject& target) const
{
    const rt::Vec2 targetPos = target.getPos();
    const rt::Vec2 feet{targetPos.x, aboveGround(targetPos.y)};
    const rt::Vec2 head{targetPos.x, capForGround(targetPos.y + target.getHeadPos().y)};
    const float side = m_owner.getPos().x > targetPos.x ? 1 : -1;
    const float angle = glm::radians(m_data.projectile_first_angle);
    // Points from the owner's side toward the target. A positive angle leads downward: 30 degrees
    // from the right gives about (-0.87, -0.5).
    const rt::Vec2 heading{-side * std::cos(angle), -std::sin(angle)};
    const float ceiling = qnField::getScreenSize().y - SKY_MARGIN;

    rt::Vec2 pos{};
    for (int tries = 0; tries < FIXED_ANGLE_TRIES; ++tries) {
        pos.x = targetPos.x + side * drawAttackDistance(target);
        // A rising shot draws its height between the target and 0, any other between the target
        // and the ceiling.
        pos.y = getFireOffset().y + randomBetween(targetPos.y, heading.y > 0 ? 0 : ceiling);
        // The target is reduced to an upright segment from feet to head at its x.
        if (lineOverlapPoint(pos, pos + heading * FIXED_ANGLE_SIGHT, feet, head))
            return pos;
    }
    // After the last miss, the last x is kept and a height from 80 percent of the target's head
    // height up to the ceiling is drawn, without testing the line again.
    return {pos.x, randomBetween(targetPos.y + FIXED_ANGLE_HEIGHT_SHARE * target.getHeadPos().y, ceiling)};
}

bool qnGameObjectSkillRange::doSendDamage(qnDefaultObject* target)
{
    if (m_data.projectile_id.empty())
        return false;
    fireProjectile(target, makeProjectileData(target))
        ->setDrawPriority(truncateToInt(double{m_data.projectile_draw_priority} + m_owner.getDrawPriority()));
    return true;
}

qnProjectileData qnGameObjectSkillRange::makeProjectileData(const qnDefaultObject* target) const
{
    return {.spriteId = m_data.projectile_id,
            .boomEffect = m_data.skill_effect,
            .boomSound = m_data.projectile_boom_sound,
            .boomOption = m_data.projectile_boom_option,
            .param1 = m_data.projectile_param1,
            .radius = PROJECTILE_RADIUS,
            .speed = m_data.projectile_speed,
            .damageRange = truncateToInt(m_data.damage_range),
            .damageTargetCount = m_data.damage_target_count,
            .firstAngle = m_data.projectile_first_angle,
            .firstAngleTime = m_data.projectile_first_angle_maintance,
            .damage = makeDamageData(target)};
}

// Takes the shot by value because lobs and fixed angles alter it. Homing and sky shots return
// early with projectiles of their own; the rest meet at the final make, where an unlisted move
// type keeps the centre aim and zero gravity.
qnProjectile* qnGameObjectSkillRange::fireProjectile(const qnDefaultObject* target, qnProjectileData shot) const
{
    qnGameMap* map = qnBattle::getCurrentGameMap();
    const rt::Vec2 start = m_owner.getFirePos();
    // A troop that fires blindly aims as far ahead as it reaches.
    const float ahead = std::max(m_data.skill_range, 1.f) * (m_owner.isFacingRight() ? 1 : -1);
    rt::Vec2 aim = target ? target->getPos() + target->getCenterPos() : start + rt::Vec2{ahead, 0};
    float gravity = 0;

    switch (getProjectileFlyType()) {
    case ProjectileMove::Level:
        aim.y = start.y;
        break;
    case ProjectileMove::Homing:
        return qnProjectileActive::make(map, &m_owner, getTargetFaction(), start, target, shot, true);
    case ProjectileMove::Falling:
        gravity = randomBetween(m_data.projectile_move_param1, m_data.projectile_move_param2);
        break;
    case ProjectileMove::FromSky:
        return dropFromSky(aim.x, shot);
    case ProjectileMove::Lob:
        // The parameter is a percentage of the angle: 5 turns 45 degrees into something between
        // 42.75 and 47.25. Gravity must be worked out after this, as it depends on the altered
        // angle.
        shot.firstAngle *= 1 + randomSpread(m_data.projectile_move_param1 * PERMILLE_PER_PERCENT) / PERMILLE;
        shot.useFirstAngle = true;
        shot.firstAngleTime = 0;
        gravity = drawLobGravity(shot.firstAngle, aim.x, target ? target->getBodySize().x : 0);
        break;
    case ProjectileMove::LevelOrDown:
        if (target) {
            const float headY = target->getPos().y + target->getHeadPos().y;
            // A muzzle below the head fires level; one at or above it aims down at a random point
            // of the body. With the head at 300, a start at 250 stays level and one at 400 slopes
            // down.
            aim.y = start.y < headY ? start.y : randomBetween(target->getPos().y + target->getBottomPos().y, headY);
        }
        break;
    case ProjectileMove::FixedAngle:
        shot.useFirstAngle = true;
        break;
    }
    return qnProjectile::make(map, &m_owner, getTargetFaction(), start, aim, shot, gravity);
}

qnProjectile* qnGameObjectSkillRange::dropFromSky(float x, const qnProjectileData& shot) const
{
    // Dividing by a float keeps the half: a band from 100 to 145 has its middle at 122.5.
    constexpr float BAND_MIDDLE = (GROUND_Y_MIN + GROUND_Y_MAX) / 2.f;
    qnProjectile* projectile = qnProjectileToGround::make(qnBattle::getCurrentGameMap(), &m_owner, getTargetFaction(),
                                                          {x, qnField::getScreenSize().y}, {x, BAND_MIDDLE}, shot);
    // Adds the flag to the type bits already set, then registers the projectile with the object
    // manager as touchable.
    projectile->setObjectType(projectile->getObjectType() | BattleObjectType::Touchable);
    projectile->setRemainHitCnt(m_owner.getGameObjectData().up_cave_cnt);
    qnBattle::getAppObjectManager()->addTouchableObject(projectile);
    return projectile;
}

// Solves the throwing range, speed² · sin(2 · angle) / gravity, for gravity. Speed 400 at 45
// degrees over a distance of 200 gives -800; the minus sign pulls down. The result is drawn
// between the gravities for the smallest and the largest lead.
float qnGameObjectSkillRange::drawLobGravity(float angle, float targetX, float targetWidth) const
{
    const float speed = m_data.projectile_speed;
    const auto gravityToLand = [&](float lead) {
        const float distance = std::abs(targetX + lead * targetWidth - m_owner.getFirePos().x);
        return -std::sin(2 * glm::radians(angle)) * speed * speed / std::max(distance, MIN_LOB_DISTANCE);
    };
    const LobLead& lead = m_owner.hasMoveType(LEVEL_MOVERS) ? LEVEL_MOVER_MIN_LEAD : FLYER_MIN_LEAD;
    return randomBetween(gravityToLand(qnField::isLand() ? lead.land : lead.travelling), gravityToLand(MAX_LOB_LEAD));
}

bool qnGameObjectSkillLineAttack::isCanAttack(const qnDefaultObject& target) const
{
    const float aside = std::abs(target.getPos().x - m_owner.getPos().x);
    // A body 100 wide lets an upright line strike from up to 45 to either side.
    return qnGameObjectSkill::isCanAttack(target) &&
           (!m_vertical || aside <= VERTICAL_LINE_REACH * target.getBodySize().x);
}

rt::Vec2 qnGameObjectSkillLineAttack::getValidAttackPos(const qnDefaultObject& target) const
{
    if (!m_vertical)
        return target.getPos();
    // Spreads over the same reach that isCanAttack accepts, so a drawn x passes its sideways test
    // while the target stays put.
    return {target.getPos().x + randomSpread(VERTICAL_LINE_REACH * target.getBodySize().x), m_owner.getPos().y};
}

bool qnGameObjectSkillLineAttack::doSendDamage(qnDefaultObject* target)
{
    if (!target)
        return false;
    const rt::Vec2 end = m_vertical ? rt::Vec2{m_owner.getPos().x, target->getPos().y}
                                    : rt::Vec2{target->getPos().x + target->getRandomHitPos().x, m_owner.getPos().y};
    // A missing sprite costs only the picture; the damage below is still dealt.
    if (qnSprite* line = qnSpriteManager::makeResourceSprite(m_data.projectile_id)) {
        line->setPosition(m_owner.getFirePos());
        line->setRotation(getAngleDegrees(m_owner.getFirePos(), end));
        line->setSelfRemoveWhenEndAnimation(true);
        qnBattle::getCurrentGameMap()->addChild(line, DrawPriority::EFFECT);
    }
    sendDamageToTarget(target);
    return true;
}

rt::Vec2 qnGameObjectSkillLightning::getValidAttackPos(const qnDefaultObject& target) const
{
    return getCommonValidAttackPos(target, Lane::WholeBody);
}

bool qnGameObjectSkillLightning::doSendDamage(qnDefaultObject* target)
{
    if (!target)
        return false;
    const rt::Vec2 start = m_owner.getFirePos();
    const rt::Vec2 end = target->getPos() + target->getRandomHitPos();
    // The bolt is the owner's child, so the owner's scale is taken out of its place and length.
    const float scale = m_owner.getScale() > 0 ? m_owner.getScale() : 1;
    if (qnSprite* bolt =
            playEffectSprite(&m_owner, m_data.projectile_id, getFireOffset() / scale, DrawPriority::EFFECT)) {
        bolt->setScale(1);
        // A distance of 300 under an owner's scale of 1.5, with a bolt 100 wide, gives a stretch
        // of 2. The floor of 1 on the width prevents a division by zero.
        const float stretch = glm::distance(start, end) / scale / std::max(bolt->getSpriteRect({}).width(), 1.f);
        // Thickness follows the stretch only from 1 to 1.5, so a short bolt doesn't thin out and a
        // long one doesn't swell.
        bolt->setScaleXY({stretch, std::clamp(stretch, 1.f, MAX_BOLT_THICKNESS)});
        bolt->setRotation(getAngleDegrees(start, end));
    }
    sendDamageToTarget(target);
    return true;
}

void qnGameObjectSkillLightningBomb::update(float dt)
{
    qnGameObjectSkillLightning::update(dt);
    qnDefaultObject* tower = qnBattle::getTower();
    // The timer is tested first, so it advances even while there is no living castle to hit.
    // Calling doSendDamage directly bypasses the cast, which isCanAttack refuses.
    if (m_lightningTimer.tick(dt, m_data.interval) && tower && !tower->isDead())
        doSendDamage(tower);
}
