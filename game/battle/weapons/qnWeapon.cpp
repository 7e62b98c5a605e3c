/*
 * Carries a shot from touch to damage. A touch is turned into a map point, clickAction looks for
 * an enemy there, and doFire pays, calls the virtual doSendDamage, plays the sound and starts the
 * cool-down. A held finger leaves its aim in m_aimPos and m_held, from which update fires again
 * for weapons that allow it. Costs are tested in isCanFire and taken later without a second test,
 * so each paid shot has to pass that test first. The damage and projectile data are built from the
 * weapon's own copy of its row and its level.
 */
#include "game/battle/weapons/qnWeapon.h"

#include "engine/core/qnLogger.h"
#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/battle/ai/qnAiBase.h"
#include "game/battle/drops/qnDropItem.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/Heading.h"
#include "game/battle/projectiles/qnProjectileData.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/hub/qnGame.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgrade.h"

#include <algorithm>

// Both the test in isCanFire and the payment in doFire look at this flag. They must agree, or
// shots would be charged without a test.
bool g_isUseAmmo = true;

namespace {

constexpr float TOUCH_REACH = 50;
constexpr float SHOT_RADIUS = 10;
constexpr float ALWAYS = 100;
constexpr float second_prisoner_ratio = 0.3f;

} // namespace

// The row is copied, so later changes to the caller's row don't reach the weapon. The owner is
// only watched, which is why it is tested for null before use. The weapon starts with no
// cool-down.
void qnWeapon::initWeapon(const qnWeaponData& row, int level, qnDefaultObject* owner)
{
    m_data = row;
    m_level = level;
    m_owner = owner;
    m_remainCooltime = 0;
}

void qnWeapon::update(float dt)
{
    if (m_stopUpdate)
        return;
    // The cool-down is lowered before the held fire is tried, so a shot can leave in the same
    // update in which the wait ends. Time left over is dropped: 0.1 remaining and a dt of 0.25
    // give 0.
    m_remainCooltime = std::max(m_remainCooltime - dt, 0.0f);
    updateAutoAttack();
}

// Repeats the shot at the last aim while the finger stays down, at most once per update.
void qnWeapon::updateAutoAttack()
{
    if (m_data.click_continue && m_held && isOwnerReady() && isCanFire(true, true))
        clickAction();
}

bool qnWeapon::isOwnerReady() const
{
    return m_owner && !m_owner->isDead() && !m_owner->isBerserk() && !qnBattle::getCurrentStageProgress()->isEndStage();
}

// The owner is required whatever the flags say. A cost of zero or less counts as no cost, and with
// both costs set the player must be able to pay both.
bool qnWeapon::isCanFire(bool payCheck, bool cooltimeCheck) const
{
    if (!m_owner || (cooltimeCheck && m_remainCooltime > 0))
        return false;
    if (!payCheck || !g_isUseAmmo)
        return true;
    const qnSave& save = *qnSave::getInstance();
    return (m_data.require_prisoner <= 0 || save.isCanUseAsset(Resource::Prisoner, m_data.require_prisoner)) &&
           (m_data.require_mana <= 0 || save.getGameProgressData().castleMana >= m_data.require_mana);
}

// Takes the costs without testing them; mana is simply subtracted here.
void qnWeapon::useRequireAmmo() const
{
    qnSave& save = *qnSave::getInstance();
    save.useAsset(Resource::Prisoner, m_data.require_prisoner);
    save.getGameProgressDataRef().castleMana -= m_data.require_mana;
}

rt::Vec2 qnWeapon::getTouchPos(const rt::Touch& touch) const
{
    const qnGameMap& map = *qnBattle::getCurrentGameMap();
    const rt::Vec2 pos = map.getMapPosByTouch(touch);
    if (!m_owner || !m_owner->isMirrorTouchEnabled())
        return pos;
    // Mirrored within the part of the field that is in view, above the near edge of the ground.
    const rt::Vec2 screen = map.getScreenSize();
    // The touch is reflected about the middle of the view. With the left edge at 200 and a width
    // of 800, a touch at 300 lands at 900, as far from the right edge as it was from the left.
    const float left = map.getMapPosByScreenPos({0, 0}).x;
    return {left + screen.x - (pos.x - left), screen.y + GROUND_Y_MIN - pos.y - map.getPosition().y};
}

void qnWeapon::onTouchBegan(const rt::Touch& touch)
{
    if (!isOwnerReady())
        return;
    const rt::Vec2 pos = getTouchPos(touch);
    // Drops and marked enemies answer a tap even during the cool-down and under auto attack, so
    // they come before both tests.
    eatItem(pos);
    touchMarkedEnemy(pos);
    if (qnSave::getInstance()->isAutoAttack())
        return;
    // The hold is noted even if the weapon can't fire yet, so that a weapon with click_continue
    // starts as soon as it can.
    m_held = true;
    m_aimPos = pos;
    if (isCanFire(true, true))
        clickAction();
}

void qnWeapon::onTouchMoved(const rt::Touch& touch)
{
    if (qnSave::getInstance()->isAutoAttack())
        return;
    // Moving fires nothing itself; it only shifts the aim that updateAutoAttack uses.
    m_aimPos = getTouchPos(touch);
    m_held = true;
    qnLogger::log(LogLevel::Debug, "qnWeapon::onTouchMoved");
}

void qnWeapon::onTouchEnded(const rt::Touch& touch)
{
    if (qnSave::getInstance()->isAutoAttack())
        return;
    m_aimPos = getTouchPos(touch);
    m_held = false;
}

void qnWeapon::eatItem(rt::Vec2 pos)
{
    if (qnDropItem* item = qnBattle::getAppObjectManager()->findItem(pos, TOUCH_REACH))
        item->eatItem();
}

void qnWeapon::touchMarkedEnemy(rt::Vec2 pos)
{
    // Such a unit may well be hidden, or proof against damage, until it has been tapped.
    const qnUnitList enemies = qnBattle::getAppObjectManager()->findCloseBaseObjectListInSquare(
        pos, TOUCH_REACH, {.filter = getTargetFaction(), .receiveDamageOnly = false, .visibleOnly = false});
    // Looks for a living unit that still wants taps: with up_cave_cnt at 3, counts 0 to 2 qualify.
    // The AI is tested before its count is read, as a unit may have none. Only the first match
    // gets the message.
    const auto marked = std::ranges::find_if(enemies, [](const qnDefaultObject* unit) {
        return unit->isNeedShowouchMe() && !unit->isDead() && unit->getAiBase() &&
               unit->getAiBase()->getTouchMeCount() < unit->getGameObjectData().up_cave_cnt;
    });
    if (marked == enemies.end())
        return;
    (*marked)->setMessage(qnMessage(UnitCommand::Touched));
    playEffectSprite(qnBattle::getCurrentGameMap(), "effect_79", pos, DrawPriority::EFFECT);
}

void qnWeapon::clickAction()
{
    const qnUnitList enemies = qnBattle::getAppObjectManager()->findCloseBaseObjectListInSquare(
        m_aimPos, TOUCH_REACH, {.filter = getTargetFaction(), .visibleOnly = !m_data.can_see_invisible});
    // Units that can't be touched are skipped as targets. If no one is left the shot still goes to
    // the point, and is still paid for.
    const auto target = std::ranges::find_if_not(enemies, &qnDefaultObject::isTouchDisabled);
    doFire(target != enemies.end() ? *target : nullptr, m_aimPos, true);
}

// Neither way asks isCanFire, so the shot leaves even during a cool-down or when the costs
// couldn't be met.
void qnWeapon::attackEnemy(rt::Vec2 pos, qnDefaultObject* target, bool direct)
{
    if (direct)
        doSendDamage(target, pos);
    else
        doFire(target, pos, false);
}

void qnWeapon::doFire(qnDefaultObject* target, rt::Vec2 pos, bool pay)
{
    if (pay && g_isUseAmmo)
        useRequireAmmo();
    // This is the step that subclasses replace; payment, sound and cool-down stay the same for
    // them.
    doSendDamage(target, pos);
    qnGame::getInstance()->playSound(m_data.use_sound);
    if (m_usesCooltime)
        useCooltime();
}

void qnWeapon::doSendDamage(qnDefaultObject* target, rt::Vec2 pos)
{
    sendDamageToTarget(target, pos);
    showUseEffect(pos);
}

std::vector<qnSendDamageResult> qnWeapon::sendDamageToTarget(qnDefaultObject* target, rt::Vec2 pos) const
{
    return qnDefaultObject::sendDamageToTarget(target, makeDamageData(pos), m_data.damage_range,
                                               m_data.damage_target_count, m_owner, getTargetFaction(), nullptr, false);
}

void qnWeapon::showUseEffect(rt::Vec2 pos) const
{
    if (!m_data.use_effect.empty())
        showMapEffect(m_data.use_effect, pos, DrawPriority::USE_EFFECT);
}

qnDamageData qnWeapon::makeDamageData(rt::Vec2 pos) const
{
    qnDamageData damage{.damage = m_data.getDamage(m_level),
                        .sourcePos = pos,
                        .hitPos = pos,
                        .hitRatio = m_data.hit_ratio,
                        .criticalChance = m_data.criticalChance,
                        .debuffDuration = m_data.getDebuffDuration(m_level)};
    // A row with an attribute other than the normal one applies it on every hit, since its chance
    // is set to ALWAYS.
    if (m_data.ammo_attribute != DAMAGE_TYPE_NORMAL) {
        damage.damageType = m_data.ammo_attribute;
        damage.attributeChance = ALWAYS;
        damage.attributeValue = m_data.ammo_attribute_value;
    }
    if (m_data.boom_skill == "freeze")
        damage.freezeChance = m_data.effect_probability;
    // Prison weapons add their effect chance to the usual one before scaling. A row with 10 and 20
    // gives 30 on a first play and 9 on a later one.
    damage.prisonerChance = scalePrisonerChance(m_data.prisoner_probability +
                                                (m_data.weapon_type == "prison" ? m_data.effect_probability : 0));
    return damage;
}

qnDamageData qnWeapon::makeDamageDataForMagic(qnDamageData damage) const
{
    const int magic = qnStringHelper::parseInt(m_data.param3);
    // The magic's type replaces whatever attribute the row gave. Ice, dark and ultimate also take
    // their value and chance from the player's upgrade; other types keep those already in the
    // data.
    const qnDamageType type = damage.damageType = getDamageTypeByMagicSkill(magic);
    if (type == DAMAGE_TYPE_ICE || type == DAMAGE_TYPE_DARK || type == DAMAGE_TYPE_ULTIMATE) {
        const qnUpgradeDataMagic& upgrade = qnUpgrade::getInstance()->getCurrentMagicSkillData(magic);
        damage.attributeValue = upgrade.value1;
        damage.attributeChance = upgrade.value2;
    }
    return damage;
}

float qnWeapon::scalePrisonerChance(float chance)
{
    return qnBattle::getCurrentStageProgress()->isFirstPlay() ? chance : chance * second_prisoner_ratio;
}

// Projectiles carry the finished damage data with them, so the level and upgrades that count are
// those at the time of the shot. The damage range loses its fraction, and the first angle is
// mirrored unless a hero carries the weapon.
qnProjectileData qnWeapon::makeProjectileData(const qnDamageData& damage) const
{
    return {.spriteId = m_data.ammo,
            .boomEffect = m_data.ammo_boom_effect,
            .boomSkill = m_data.boom_skill,
            .boomSound = m_data.ammo_sound,
            .boomOption = m_data.weapon_type == "laser" ? "laser" : "",
            .param1 = m_data.param1,
            .radius = SHOT_RADIUS,
            .speed = m_data.ammo_speed,
            .piercingCount = m_data.piercing,
            .boomEffectChance = m_data.boomEffectChance,
            .damageRange = truncateToInt(m_data.damage_range),
            .damageTargetCount = m_data.damage_target_count,
            .firstAngle = m_carriedByHero ? m_data.first_angle : mirrorDegrees(m_data.first_angle),
            .firstAngleTime = m_data.angle_maintance_time,
            .visibleOnly = !m_data.can_see_invisible,
            .damage = damage};
}
