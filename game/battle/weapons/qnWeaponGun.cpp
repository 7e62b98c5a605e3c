/*
 * Fires the castle's turret in volleys and keeps its magazine, reload and special arrows. update()
 * runs the clocks and, under auto attack, works the trigger through setClick() and cancelClick()
 * just as a finger would. doSendDamage() is one volley from start to end: it rolls for special
 * arrows, builds the shot from the upgrades, fires, and then counts the volley off the special
 * shots and the magazine. The loaded arrow changes only in updateProjectileDataByAttribute(), and
 * m_reloadRemain, which holds a value only during a reload, decides the rate of fire.
 */
#include "game/battle/weapons/qnWeaponGun.h"

#include "engine/sprite/qnSprite.h"
#include "engine/util/qnGeometry.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/hero/qnTowerSweep.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/Heading.h"
#include "game/battle/projectiles/qnProjectile.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/GunArrows.h"
#include "game/data/hub/qnGame.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgrade.h"

namespace {

constexpr rt::Vec2 FIRST_AIM{100, 0}; ///< From the turret.
constexpr float MUZZLE_LENGTH = 30;
constexpr float ARROW_AIM_DISTANCE = 1000;
constexpr float TURRET_ANIMATION_SECONDS = 0.5f;
constexpr float TURRET_FIRING_SCALE = 1.2f;

constexpr float AUTO_TARGET_DELAY = 0.2f;
constexpr float AUTO_TARGET_RADIUS = 9999;
constexpr float AUTO_ATTACK_STRENGTH = 0.7f;

constexpr float SPECIAL_ARROW_PAUSE = 3;
constexpr float SPECIAL_ARROW_ROLL_SECONDS = 1;

constexpr int Z_FLAME = 1;
constexpr int Z_REFUSAL = 999999999;

// Degrees off the aim. The count is odd, so fireVolley() takes the middle 0 as the main arrow.
constexpr float MISSILE_ANGLES[] = {12, 0, -12};

/// The castle's own stat, if one adds to it, plus the upgrade. Aiming by hand is rewarded.
float getStrength(int upgradeType, std::optional<int> stat = {})
{
    const qnSave& save = *qnSave::getInstance();
    const float own = stat ? save.getCurrentMaxTowerStat()[*stat] : 0;
    const float upgrade = qnUpgrade::getInstance()->getCurrentMainWeaponData(upgradeType).value;
    // The auto attack factor falls on the whole sum and on chances as well as damage: 20 of its
    // own plus 80 from the upgrade give 100 by hand and 70 under auto attack.
    return (own + upgrade) * (save.isAutoAttack() ? AUTO_ATTACK_STRENGTH : 1);
}

} // namespace

void qnWeaponGun::initWeapon(const qnWeaponData& row, int level, qnDefaultObject* owner)
{
    qnWeapon::initWeapon(row, level, owner);
    m_ammo = qnUpgrade::getInstance()->getCurrentMaxAmmo();
    // Plain arrows need no owner, as only the flame branch reaches for one, so this can run before
    // the check below.
    updateProjectileDataByAttribute(WeaponSkill::None);
    if (!owner)
        return;
    m_aimPos = getTurretPos() + FIRST_AIM;
    // Speeds the animation up to fit a short cooldown but never slows it: 0.25 s gives a ratio of
    // 2, while 1 s would give 0.5 and is raised to 1. A cooldown of 0 is left out because it is
    // the divisor.
    if (qnSprite* turret = getTurret(); turret && getCooltime() > 0)
        turret->setAnimationRatio(std::max(1.0f, TURRET_ANIMATION_SECONDS / getCooltime()));
    setTurretBusy(false);
}

qnSprite* qnWeaponGun::getTurret() const
{
    return getOwner()->getDefaultObjectSprite(UnitSpriteSlot::Gun);
}

rt::Vec2 qnWeaponGun::getTurretPos() const
{
    // The sprite's position is an offset from the owner. Without a turret sprite, shots leave from
    // the owner's own position.
    const qnSprite* turret = getTurret();
    return getOwner()->getPos() + (turret ? turret->getPosition() : rt::Vec2());
}

void qnWeaponGun::setTurretBusy(bool busy)
{
    qnSprite* turret = getTurret();
    if (!turret)
        return;
    // Set only once a turret is found; update() relies on this when it uses getTurret() without a
    // null check.
    m_turretBusy = busy;
    turret->setSpriteState(busy ? "attack" : "wait");
    turret->setScale(busy ? TURRET_FIRING_SCALE : 1);
}

float qnWeaponGun::getCooltime() const
{
    const qnUpgrade& upgrade = *qnUpgrade::getInstance();
    // An empty optional compares as not greater than 0, so the normal rate holds whenever no
    // reload is running.
    return m_reloadRemain > 0 ? upgrade.getCurrentReloadAttackSpeed() : upgrade.getCurrentAttackSpeed();
}

float qnWeaponGun::getRemainAmmoRatio() const
{
    // The cast keeps the fraction: 3 arrows left of 10 give 0.3, where whole numbers would give 0.
    return m_ammo > 0 ? static_cast<float>(m_ammo) / qnUpgrade::getInstance()->getCurrentMaxAmmo() : 0;
}

float qnWeaponGun::getReloatRemainRatio() const
{
    return m_reloadRemain > 0 ? *m_reloadRemain / qnUpgrade::getInstance()->getCurrentReloadTime() : 0;
}

void qnWeaponGun::setClick(rt::Vec2 pos)
{
    m_aimPos = pos;
    m_held = true;
}

void qnWeaponGun::update(float dt)
{
    if (m_stopUpdate || !getOwner())
        return;
    qnWeapon::update(dt);
    updateReloadtime(dt);
    updateAutoTarget(dt);
    m_sinceSpecial += dt;
    m_sinceRoll += dt;
    if (m_turretBusy && getTurret()->isEndAnimation())
        setTurretBusy(false);
}

void qnWeaponGun::updateReloadtime(float dt)
{
    if (!m_reloadRemain)
        return;
    *m_reloadRemain -= dt;
    if (*m_reloadRemain <= 0) {
        // Cleared before resetCooltime(), so that getCooltime() already gives the normal rate when
        // that runs.
        m_reloadRemain.reset();
        m_ammo = qnUpgrade::getInstance()->getCurrentMaxAmmo();
        resetCooltime();
    }
}

void qnWeaponGun::updateAutoTarget(float dt)
{
    if (!qnSave::getInstance()->isAutoAttack())
        return;
    m_autoTargetTime += dt;
    if (m_autoTargetTime < AUTO_TARGET_DELAY)
        return;
    // Looks only to the right, in keeping with doSendDamage(), which refuses an aim behind the
    // turret.
    const qnUnitList nearest = qnBattle::getAppObjectManager()->findCloseBaseObjectList(
        getOwner()->getPos(), AUTO_TARGET_RADIUS, {.filter = getTargetFaction(), .max = 1, .sides = SearchSide::Right});
    // With nobody to shoot at, the trigger is let go; otherwise the gun would stay held on the
    // last target's place.
    if (nearest.empty())
        cancelClick();
    else
        setClick(nearest.front()->getPos());
}

void qnWeaponGun::doSendDamage(qnDefaultObject* /*target*/, rt::Vec2 aim)
{
    // A refused shot returns before the roll and the spending, so it costs neither ammo nor a
    // special shot.
    if (aim.x < getTurretPos().x) {
        refuseShot(aim);
        return;
    }
    if (!m_turretBusy)
        setTurretBusy(true);
    // Must come before makeDamageData() and the sprite below, since both read the arrow type that
    // this may change.
    rollSpecialArrow();

    qnProjectileData shot = makeProjectileData(makeDamageData(aim));
    shot.spriteId = m_arrowSprite;
    shot.boomEffect = getBoomEffectByDamageType(shot.damage.damageType);
    shot.boomEffectChance = getStrength(MainWeaponType::Piercing, Stat::Piercing);
    const float arrows = qnUpgrade::getInstance()->getCurrentMainWeaponData(MainWeaponType::Multishot).value;
    const int multishotLevel = qnSave::getInstance()->getGameProgressData().multishotLevel;
    fireVolley(shot, aim, getShotAngles(truncateToInt(arrows)),
               getSeperateArrowDamageRatioByMultishotLevel(multishotLevel));

    // Spent after firing, so that the last special volley still flies with its special arrows.
    spendSpecialShot();
    spendAmmo();
}

/// The turret cannot shoot backwards.
void qnWeaponGun::refuseShot(rt::Vec2 aim) const
{
    if (getOwner()->isBerserk())
        return;
    playEffectSprite(qnBattle::getCurrentGameMap(), "effect_91", aim, Z_REFUSAL);
    qnGame::getInstance()->playSound("sound/snd_menu_disable");
}

void qnWeaponGun::rollSpecialArrow()
{
    // Two clocks must both have run: 3 s since special arrows were loaded or ran out, and 1 s
    // since the last roll. A roll that wins nothing restarts only the second, so the next one can
    // follow a second later.
    if (m_sinceSpecial < SPECIAL_ARROW_PAUSE || m_sinceRoll < SPECIAL_ARROW_ROLL_SECONDS)
        return;
    m_sinceRoll = 0;
    const int skill = getRandomCastArrowType();
    if (skill != WeaponSkill::None) {
        // The volley now being fired counts too: an arrowCount of 3 covers this one and the next
        // two.
        m_specialShots = qnUpgrade::getInstance()->getCurrentMainWeaponSkillData(skill).arrowCount;
        m_sinceSpecial = 0;
    }
    updateProjectileDataByAttribute(skill);
}

void qnWeaponGun::useFlame() const
{
    auto* flame = rt::make<qnTowerFlame>();
    getOwner()->addChild(flame, Z_FLAME);
    flame->initFlame();
}

void qnWeaponGun::updateProjectileDataByAttribute(int arrowType)
{
    // The flame is swapped for plain arrows before anything is stored, so m_arrowType is never
    // Flame and the save is told of plain arrows.
    if (arrowType == WeaponSkill::Flame) {
        useFlame();
        arrowType = WeaponSkill::None;
    }
    m_arrowType = arrowType;
    m_arrowSprite = getArrowSprite(arrowType);
    qnSave::getInstance()->selectArrowType(arrowType);
}

qnDamageData qnWeaponGun::makeDamageData(rt::Vec2 aim) const
{
    qnDamageData damage{.damage = getStrength(MainWeaponType::Power, Stat::Damage),
                        .sourcePos = aim,
                        .hitPos = aim,
                        .hitRatio = m_data.hit_ratio,
                        .criticalChance = getStrength(MainWeaponType::Critical, Stat::Critical),
                        .stunChance = getStrength(MainWeaponType::Stun),
                        .damageType = getDamageTypeByWeaponSkill(m_arrowType),
                        .prisonerChance = scalePrisonerChance(m_data.prisoner_probability),
                        .debuffDuration = 0};
    // Plain arrows have no skill row to look up, so their attribute fields keep their defaults.
    if (m_arrowType != WeaponSkill::None) {
        const qnUpgradeDataMainWeaponSkill& skill =
            qnUpgrade::getInstance()->getCurrentMainWeaponSkillData(m_arrowType);
        damage.attributeChance = skill.attributeChance;
        // Fire's value is a percentage of the arrow's damage: 20 with a damage of 150 gives 30.
        // The other skills use their value as it stands. fireVolley() later lowers only the damage
        // of side arrows, not this value.
        damage.attributeValue =
            m_arrowType == WeaponSkill::Fire ? skill.value * damage.damage / HUNDRED_PERCENT : skill.value;
    }
    return damage;
}

/// One arrow keeps its full damage: the middle one, or the first when there is no middle.
void qnWeaponGun::fireVolley(qnProjectileData shot, rt::Vec2 aim, std::span<const float> angles, float sideRatio)
{
    const float rad = getAngleRad(getTurretPos(), aim);
    if (qnSprite* turret = getTurret())
        turret->setRotation(glm::degrees(rad));
    if (m_data.ammo_move == AMMO_MOVE_HOMING)
        return;

    const rt::Vec2 muzzle = getTurretPos() + getHeadingVector(rad) * MUZZLE_LENGTH;
    // Three angles give index 1, the middle; four have no middle and give index 0.
    const std::size_t mainArrow = angles.size() % 2 == 1 ? angles.size() / 2 : 0;
    // Kept apart because the same shot is changed for each arrow, and scaling it in place would
    // add up. With 100 damage and a side ratio of 0.5, three arrows deal 50, 100 and 50.
    const float fullDamage = shot.damage.damage;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        shot.damage.smallHit = i != mainArrow;
        shot.damage.damage = i != mainArrow ? fullDamage * sideRatio : fullDamage;
        // Headed from the turret, not the muzzle: an aim between the two would turn the arrow around.
        const rt::Vec2 target = muzzle + getHeadingVector(rad + glm::radians(angles[i])) * ARROW_AIM_DISTANCE;
        qnProjectile::make(qnBattle::getCurrentGameMap(), getOwner(), getTargetFaction(), muzzle, target, shot);
    }
}

/// Counted by the volley, not by the arrow.
void qnWeaponGun::spendSpecialShot()
{
    // With 2 shots left, this volley leaves 1 and returns; the next reaches 0 and goes on to load
    // plain arrows. At 0 there is nothing to count.
    if (m_specialShots <= 0 || --m_specialShots > 0)
        return;
    // Restarts the pause, so that it runs from the last special volley and not from the loading.
    m_sinceSpecial = 0;
    updateProjectileDataByAttribute(WeaponSkill::None);
}

/// While it reloads the gun still fires, only more slowly.
void qnWeaponGun::spendAmmo()
{
    // During a reload the test stops at its first half, so the count stays put and the reload is
    // not started over.
    if (m_reloadRemain || --m_ammo > 0)
        return;
    // Set before useCooltime(), so that getCooltime() already gives the reload rate when that
    // runs.
    m_reloadRemain = qnUpgrade::getInstance()->getCurrentReloadTime();
    useCooltime();
    qnBattle::getListener().showReloadRemainEffect();
}

void qnWeaponGun::cast3Missile(const qnDamageData& damage)
{
    const qnProjectileData missile{.spriteId = "ammo_42",
                                   .boomEffect = "effect_1",
                                   .boomSound = "sound/snd_bomb",
                                   .radius = 16,
                                   .speed = 500,
                                   .damageRange = 160,
                                   .damage = damage};
    // The aim is a point of the map, which a warp or a voyage leaves behind.
    const rt::Vec2 turret = getTurretPos();
    // An aim behind the turret gives way to a point 100 to its right. The ratio of 1 leaves all
    // three missiles at full damage, and the caller's damage is used instead of the gun's own. No
    // ammo is spent.
    fireVolley(missile, m_aimPos.x < turret.x ? turret + FIRST_AIM : m_aimPos, MISSILE_ANGLES, 1);
}
