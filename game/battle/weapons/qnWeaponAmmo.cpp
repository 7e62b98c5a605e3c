/*
 * Turns one shot into a batch of projectiles. doFireProjectile prepares the common data, getPath
 * gives each projectile its start and aim from param1 and its index, and fireProjectile picks the
 * kind of projectile to create. Flood and nuclear weapons strike the area first and then use the
 * same route. The owner is used without a null test, so a shot needs a living owner object.
 */
#include "game/battle/weapons/qnWeaponAmmo.h"

#include "engine/util/qnGeometry.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/Heading.h"
#include "game/battle/projectiles/qnProjectileActive.h"
#include "game/battle/projectiles/qnProjectileToGround.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/Saturate.h"
#include "game/data/tables/AppConst.h"

namespace {

// Values of param1.
constexpr std::string_view FROM_SKY = "magic_target";
constexpr std::string_view FAN = "angle_5";
constexpr std::string_view TO_GROUND = "to_ground";

constexpr int ONE_FOR_EACH_ENEMY = -1; ///< As ammo_fire_size.
constexpr int MAX_SPREAD_DEGREES = 15;
constexpr float SKY_START_BEHIND_TOWER = 150;
constexpr float FAN_START_DISTANCE = 20;
constexpr float FAR_AWAY = 1000;
constexpr int FULL_TURN = 360;
constexpr int QUARTER_TURN = 90;

float getDegreesTo(rt::Vec2 from, const qnDefaultObject& target)
{
    return glm::degrees(getAngleRad(from, target.getPos()));
}

} // namespace

void qnWeaponAmmo::doSendDamage(qnDefaultObject* target, rt::Vec2 pos)
{
    doFireProjectile(target, pos);
    showUseEffect(pos);
}

// The data is built once and then passed by value, so that each projectile can change its angle
// without affecting the next.
void qnWeaponAmmo::doFireProjectile(const qnDefaultObject* target, rt::Vec2 pos, float damageRatio) const
{
    qnProjectileData shot = makeProjectileData(makeDamageData(pos));
    shot.damage.damage *= damageRatio;
    shot.drawPriority = getShotPriority();
    if (m_data.ammo_fire_size == ONE_FOR_EACH_ENEMY)
        fireAtEveryEnemy(shot, pos);
    const int count = limitBatch(m_data.ammo_fire_size);
    for (int i = 0; i < count; ++i)
        fireProjectile(target, shot, pos, count, i);
}

// Main weapons draw at the effect level, skills just in front of the owner and other weapons just
// behind it.
int qnWeaponAmmo::getShotPriority() const
{
    if (m_data.equip_type == EquipType::Main)
        return DrawPriority::EFFECT;
    return getOwner()->getDrawPriority() + (m_data.equip_type == EquipType::Skill ? 1 : -1);
}

void qnWeaponAmmo::fireAtEveryEnemy(qnProjectileData shot, rt::Vec2 pos) const
{
    const qnUnitList enemies = qnBattle::getAppObjectManager()->findCloseBaseObjectList(
        pos, m_data.eye_sight, {.filter = getTargetFaction(), .visibleOnly = shot.visibleOnly});
    const int count = static_cast<int>(enemies.size());
    for (int i = 0; i < count; ++i) {
        const int spread = qnLib::nextRandom(0, MAX_SPREAD_DEGREES);
        // The random spread leans to the side where the enemy stands. With a first angle of 30 and
        // a spread of 10, an enemy to the left gives 20 and one to the right 40.
        shot.firstAngle = m_data.first_angle + (enemies[i]->getPos().x < pos.x ? -spread : spread);
        fireProjectile(enemies[i], shot, pos, count, i);
    }
}

qnWeaponAmmo::Path qnWeaponAmmo::getPath(const qnDefaultObject* target, rt::Vec2 pos, int count, int index) const
{
    if (m_data.param1 == FROM_SKY) {
        // The start is as high as it is far from the point sideways, which makes a slope of 45
        // degrees. With the owner at x 200 and the point at x 450, the shot starts at (50, 400).
        const float startX = getOwner()->getPos().x - SKY_START_BEHIND_TOWER;
        return {{startX, std::abs(startX - pos.x)}, pos};
    }
    if (m_data.param1 == FAN) {
        // With nothing under the finger, the fan opens toward the enemy's side.
        const float middle = target ? getDegreesTo(pos, *target) : 0;
        // Five projectiles give steps -2 to 2, so with param2 at 10 they turn from -20 to 20
        // degrees around the middle.
        const int stepsFromMiddle = index - (count - 1) / 2;
        const float degrees = middle + qnStringHelper::parseFloat(m_data.param2) * stepsFromMiddle;
        const rt::Vec2 direction = getHeadingVector(glm::radians(degrees));
        const rt::Vec2 start = pos + direction * FAN_START_DISTANCE;
        return {start, start + direction * FAR_AWAY};
    }
    if (target)
        return {pos, target->getPos() + target->getCenterPos()};

    // Without a target the batch forms a ring in whole degrees: four projectiles stand at 0, 90,
    // 180 and 270. Shots to the ground start a quarter turn back. The count is at least 1 here, as
    // the callers' loops don't run otherwise.
    const int anticlockwise = FULL_TURN * index / count - (m_data.param1 == TO_GROUND ? QUARTER_TURN : 0);
    return {pos, pos + getHeadingVector(-glm::radians<float>(anticlockwise)) * FAR_AWAY};
}

void qnWeaponAmmo::fireProjectile(const qnDefaultObject* target, qnProjectileData shot, rt::Vec2 pos, int count,
                                  int index) const
{
    const Path path = getPath(target, pos, count, index);
    // For a weapon that isn't a skill, a timed first angle is replaced by the direction to the
    // target, including any spread set by fireAtEveryEnemy.
    if (shot.firstAngleTime > 0 && target && m_data.equip_type != EquipType::Skill)
        shot.firstAngle = getDegreesTo(pos, *target);

    qnGameMap* map = qnBattle::getCurrentGameMap();
    // Homing is tested first and so wins over param1. It takes only the start of the path and
    // follows the target instead of the aim.
    if (m_data.ammo_move == AMMO_MOVE_HOMING) {
        qnProjectileActive::make(map, getOwner(), getTargetFaction(), path.start, target, shot, true);
    } else if (m_data.param1 == FROM_SKY || m_data.param1 == TO_GROUND) {
        // Only the aim's x is kept; the depth on the ground is random, so a batch doesn't land on
        // one spot.
        const rt::Vec2 ground(path.aim.x, qnLib::nextRandom(GROUND_Y_MIN, GROUND_Y_MAX));
        qnProjectileToGround::make(map, getOwner(), getTargetFaction(), path.start, ground, shot);
    } else {
        qnProjectile::make(map, getOwner(), getTargetFaction(), path.start, path.aim, shot);
    }
}

void qnWeaponFlood::doSendDamage(qnDefaultObject* target, rt::Vec2 pos)
{
    // The area strike gets no target, so the unit under the finger is hit by it only if it stands
    // in the area.
    sendDamageToTarget(nullptr, pos);
    qnWeaponAmmo::doSendDamage(target, pos);
}

void qnWeaponNuclear::doSendDamage(qnDefaultObject* target, rt::Vec2 pos)
{
    sendDamageToTarget(nullptr, pos);
    // The projectiles are sent directly and not through the base doSendDamage, which would show
    // the use effect a second time. Their strength is nuke_damage as a percentage of the row's
    // damage.
    if (qnLib::isMatchProbabilityFloat(m_data.effect_probability))
        doFireProjectile(target, pos, nuke_damage / HUNDRED_PERCENT);
    showUseEffect(pos);
}
