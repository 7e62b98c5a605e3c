// From a damage record to lost health, side effects and the numbers on screen.

#include "engine/core/qnLogger.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/components/qnObjectMotions.h"
#include "game/battle/drops/qnLifeFlingBag.h"
#include "game/battle/effects/qnSpriteEffectObject.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/unit/qnField.h"
#include "game/data/hub/qnGame.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "runtime/Director.h"
#include "runtime/action/Actions.h"
#include "runtime/text/Label.h"

namespace {

// Serves both as the chance of a forced attribute and as the knockback chance sent with Hit.
constexpr float CERTAIN = 100;
constexpr float CRITICAL_FACTOR = 1.5f;
constexpr float OFF_SCREEN_FACTOR = 0.1f;
constexpr float SMALL_HIT_DRAIN_FACTOR = 0.1f;

constexpr const char* CRITICAL_EFFECT = "effect_67";
constexpr float SMALL_CRITICAL_SCALE = 0.7f;
constexpr const char* HEAL_EFFECT = "effect_66";
constexpr rt::Vec2 HEAL_EFFECT_POS{0, 20};
constexpr int ON_UNIT_EFFECT_Z = 1000;
constexpr float HIT_EFFECT_MIN_SCALE = 0.9f;
constexpr float HIT_EFFECT_MAX_SCALE = 1.1f;

constexpr rt::Vec2 DIGIT_SIZE{18, 20};
constexpr float NUMBER_CRITICAL_SCALE = 1.5f;
constexpr float NUMBER_BOSS_SCALE = 1.3f;
constexpr float NUMBER_END_SCALE = 0.8f;
constexpr float NUMBER_DRIFT = 30;
constexpr float NUMBER_SECONDS = 1;

// An ultimate hit is forced because its attributeChance holds seconds of freeze, not a chance.
// With a ratio of 0, forceAttribute is ignored and the plain chance applies.
float getAttributeChance(const qnDamageData& data)
{
    const bool forced = data.damageType == DAMAGE_TYPE_ULTIMATE || (data.ratio > 0 && data.forceAttribute);
    return forced ? CERTAIN : data.attributeChance;
}

bool isRightOfScreen(rt::Vec2 mapPos)
{
    return qnBattle::getCurrentGameMap()->getScreenPosByMapPos(mapPos).x > rt::director().windowSize().x;
}

void drainLife(const qnDamageData& data, float damage)
{
    const qnDefaultObject* tower = qnBattle::getTower();
    if (!tower)
        return;
    // 200 damage at an attributeValue of 10 drains 20, or 2 for a small hit. The bag gets at least
    // 1, even when the damage was 0.
    const float amount = damage * data.attributeValue * 0.01f * (data.smallHit ? SMALL_HIT_DRAIN_FACTOR : 1);
    auto* bag = rt::make<qnLifeFlingBag>();
    bag->init(qnBattle::getCurrentGameMap(), data.hitPos, data.smallHit, std::max(amount, 1.f));
    // One below the castle's priority, so the bag is drawn behind it.
    bag->setDrawPriority(tower->getDrawPriority() - 1);
}

void showBoomEffects(const qnDefaultObject::DamageResults& results, qnDamageType type)
{
    // The sprite becomes a child of the unit, so it takes the centre as an offset and moves along
    // with the unit.
    for (const qnSendDamageResult& hit : results)
        playEffectSprite(hit.target, getBoomEffectByDamageType(type), hit.target->getCenterPos(), ON_UNIT_EFFECT_Z);
}

// The record is taken by value because its hitPos is rewritten for each unit; the caller's copy
// keeps the original position. Results are appended after those already in the list.
void hitEach(const qnDefaultObject* skip, std::span<qnDefaultObject* const> units, qnDamageData data,
             const qnDefaultObject* attacker, qnDefaultObject::DamageResults& results)
{
    for (qnDefaultObject* unit : units) {
        if (unit == skip)
            continue;
        data.hitPos = unit->getPos() + unit->getCenterPos();
        const qnDamageResult result = unit->setDamageAndGetDamageResult(attacker, data);
        results.push_back({unit, result.damage, result.critical});
    }
}

} // namespace

// The target is hit with the power of `attacker`, the units around it with that of `areaAttacker`,
// so splash can be weaker or, with null, neutral. The early return for a count of 1 comes before
// the boom effects, so showBoom has no effect there. Without a target, a count of 1 still searches
// for one unit.
qnDefaultObject::DamageResults qnDefaultObject::sendDamageToTarget(qnDefaultObject* target, const qnDamageData& data,
                                                                   float radius, int count,
                                                                   const qnDefaultObject* attacker,
                                                                   qnFactionForSearch filter,
                                                                   const qnDefaultObject* areaAttacker, bool showBoom)
{
    DamageResults results;
    if (target) {
        const qnDamageResult result = target->setDamageAndGetDamageResult(attacker, data);
        results.push_back({target, result.damage, result.critical});
        if (count == 1)
            return results;
    }
    const qnUnitList area =
        qnBattle::getAppObjectManager()->findCloseBaseObjectList(data.hitPos, radius, {.filter = filter, .max = count});
    // The search may find the target again, so it is skipped here and not hit twice.
    hitEach(target, area, data, areaAttacker, results);
    if (showBoom)
        showBoomEffects(results, data.damageType);
    return results;
}

qnDefaultObject::DamageResults qnDefaultObject::sendDamageToTarget(const qnDefaultObject* skip,
                                                                   std::span<qnDefaultObject* const> units,
                                                                   const qnDamageData& data,
                                                                   const qnDefaultObject* attacker, bool showBoom)
{
    DamageResults results;
    hitEach(skip, units, data, attacker, results);
    if (showBoom)
        showBoomEffects(results, data.damageType);
    return results;
}

// Works out the amount in a fixed order: power and ratio, critical, off-screen reduction, defense,
// then fire's extra. Fire's extra comes last, so none of the earlier factors scale it. Only then
// is the damage dealt and are capture and debuffs considered. The returned amount is negative for
// healing.
qnDamageResult qnDefaultObject::setDamageAndGetDamageResult(const qnDefaultObject* attacker, const qnDamageData& data)
{
    // The debuff total is added to the attacker's power, not multiplied: 1.2 with a debuff of -0.2
    // gives 1. Without an attacker the power is 1.
    const float power = attacker ? attacker->m_mainPowerRatio + attacker->m_debuffs.powerRatio : 1;
    const float powerFactor = power * data.ratio;
    qnDamageResult result{.damage = powerFactor * (data.damage * m_receiveDamageRatio)};
    // A receive ratio of 0 leaves the damage at 0, so the minimum of 1 does not bring it back.
    // Otherwise 10 becomes 15 on a critical, and 0.4 becomes 1.
    if (result.damage > 0) {
        result.critical = qnLib::isMatchProbabilityFloat(data.criticalChance);
        result.damage = std::max(result.critical ? result.damage * CRITICAL_FACTOR : result.damage, 1.f);
    }

    const bool offScreen = m_faction == Faction::Enemy && isRightOfScreen(getPos());
    // Building the result anew also clears the critical flag, so a critical 30 becomes a plain 3.
    // The minimum of 1 was applied earlier and does not hold here.
    if (offScreen)
        result = {.damage = result.damage * OFF_SCREEN_FACTOR};

    const float defense = m_defenseProbability + m_debuffs.defenseProbability;
    // Healing only changes sign and skips the defense roll, so it cannot be blocked.
    if (data.damageType == DAMAGE_TYPE_HEAL) {
        result.damage = -result.damage;
    } else if (qnLib::isMatchProbabilityFloat(defense)) {
        qnLogger::log(LogLevel::Debug, "getDefenseProbability() = %f", defense);
        result.damage = 0;
        // A blocked hit sends no Damage command, so there is no number, flinch, capture or debuff.
        return result;
    }
    // Fire must not wear down a unit that is immune to all else.
    if (data.damageType == DAMAGE_TYPE_FIRE && m_receiveDamageRatio != 0 &&
        qnLib::isMatchProbabilityFloat(getAttributeChance(data)))
        result.damage += std::max(1.f, data.attributeValue);

    // The command is handled within this call, so m_health is already lowered when checkToPrisoner
    // reads it below.
    setDamage(attacker, data, result, powerFactor);
    if (result.critical && m_faction == Faction::Enemy) {
        showMapEffect(CRITICAL_EFFECT, getPos() + getCenterPos(), getLocalZOrder() + 1)
            ->setScale(data.smallHit ? SMALL_CRITICAL_SCALE : 1);
    }

    // One roll decides for all debuffs of this hit. Capture does not depend on it.
    const bool takesDebuffs = qnLib::isMatchProbabilityFloat(m_row.skill_ratio);
    checkToPrisoner(data);
    // Bosses, units hidden from their enemies, off-screen enemies, immune units and those in a
    // knockback take no debuffs.
    if (takesDebuffs && m_visibleToEnemy && !offScreen && m_receiveDamageRatio != 0 && !m_doingKnockback && !m_boss)
        setSkillDebuff(data, result);
    return result;
}

void qnDefaultObject::setDamage(const qnDefaultObject* attacker, const qnDamageData& data, qnDamageResult result,
                                float powerFactor)
{
    // The values must stay in the order of DamageItem, since processCommandDamage reads them by
    // position.
    setMessage(qnMessage(UnitCommand::Damage, result.damage, static_cast<int>(result.critical), data.sourcePos,
                         data.hitPos, powerFactor, attacker ? attacker->getUniqueId() : NO_OBJECT_ID, data.hitRatio));
}

void qnDefaultObject::processCommandDamage(const qnMessage& message)
{
    const float damage = message.getMessageFloat(DamageItem::Amount);
    const rt::Vec2 hitPos = message.getMessageVector2f(DamageItem::HitPos);

    // Health is stored unscaled. With a healthRatio of 0.5 the factor is 1.5, so 30 damage takes
    // 20 from m_health, which getHealth shows as 30. The upper bound matters for healing, where
    // the damage is negative.
    m_health = std::min(m_health - damage / getHealthFactor(), m_maxHealth);
    if (m_health <= 0)
        setMessage(qnMessage(UnitCommand::Dead));
    // Runs after the Dead command as well, so the killing hit still shows its number.
    showDamage(damage, message.getMessageVector2f(DamageItem::SourcePos), hitPos,
               message.getMessageInt(DamageItem::Critical) != 0);
    if (damage > 0) {
        showHitEffect(hitPos, message.getMessageFloat(DamageItem::PowerFactor),
                      message.getMessageFloat(DamageItem::HitRatio));
    }
}

// Only a unit whose health has run out can be captured, and only once, so this must follow
// setDamage.
void qnDefaultObject::checkToPrisoner(const qnDamageData& data)
{
    if (m_boss || m_row.to_prisoner_ratio <= 0 || m_health > 0 || m_captured)
        return;
    // The hit's chance and the row's ratio are multiplied, so a 0 in either rules out capture.
    const float chance = data.prisonerChance * m_row.to_prisoner_ratio * ONE_PERCENT;
    if (qnLib::isMatchProbabilityFloat(chance * qnGame::getInstance()->getDropRatioByStageProgress()))
        setMessage(qnMessage(UnitCommand::ToPrisoner));
}

// Stun, freeze and attribute are rolled independently, so one hit can bring all three.
void qnDefaultObject::setSkillDebuff(const qnDamageData& data, qnDamageResult result)
{
    // The stun is rolled again by processCommand. A stunChance of 40 at a ratio of 0.5 passes here
    // in 20% of cases, and a stun_ratio of 50 then leaves 10%.
    if (m_row.stun_ratio > 0 && m_faction == Faction::Enemy && m_receiveDamageRatio > 0 &&
        qnLib::isMatchProbabilityFloat(data.stunChance * data.ratio))
        setMessage(qnMessage(UnitCommand::Stun, data.debuffDuration > 0 ? data.debuffDuration : default_stun_duration));
    // Both the hit's chance and the unit's own freeze_ratio must succeed; the freezes sent by
    // applyAttribute do not go through these rolls.
    if (rollWholePercent(data.freezeChance) && rollWholePercent(m_row.freeze_ratio))
        setMessage(qnMessage(UnitCommand::Freeze, data.debuffDuration));
    if (qnLib::isMatchProbabilityFloat(getAttributeChance(data)))
        applyAttribute(data, result);
}

// Only the types listed have a follow-up here. Fire has already added its damage in
// setDamageAndGetDamageResult.
void qnDefaultObject::applyAttribute(const qnDamageData& data, qnDamageResult result)
{
    switch (data.damageType) {
    case DAMAGE_TYPE_ICE:
        setMessage(qnMessage(UnitCommand::Freeze, data.attributeValue));
        break;
    case DAMAGE_TYPE_DARK:
        drainLife(data, result.damage);
        break;
    case DAMAGE_TYPE_KNOCKBACK:
        // The row's value serves only as a switch: 0 means that the unit is never knocked back
        // this way, anything above makes it certain.
        if (m_row.knock_probability > 0)
            setMessage(qnMessage(UnitCommand::Hit, CERTAIN));
        break;
    case DAMAGE_TYPE_DISABLE:
        addDebuffDisable(data.attributeValue);
        break;
    case DAMAGE_TYPE_ULTIMATE:
        drainLife(data, result.damage);
        // For this type attributeChance holds the seconds, while attributeValue is the percentage
        // that drainLife uses.
        setMessage(qnMessage(UnitCommand::Freeze, data.attributeChance));
        break;
    default:
        break;
    }
}

void qnDefaultObject::showHitEffect(rt::Vec2 hitPos, float scaleHint, float hitRatio)
{
    // A hit_probability of 40 with a hitRatio of 50 gives a 20% chance to flinch. This comes
    // before the test for hidden blood, so that setting does not change how units react.
    if (!m_row.hit_state.empty() && rollWholePercent(m_row.hit_probability * hitRatio / HUNDRED_PERCENT))
        setMessage(qnMessage(UnitCommand::Hit, m_row.knock_probability));

    if (m_row.hit_effect.empty() || (isNpc() && qnSave::getInstance()->isHideBloodEffect()))
        return;
    // Hits on the castle are scattered around its centre instead of landing at the reported
    // position.
    const rt::Vec2 pos = isTower() ? getPos() + getRandomHitPos() : hitPos;
    // The effect is mirrored when the hit lands to the right of the unit's position.
    showMapEffect(m_row.hit_effect, pos, getDrawPriority() + 1, hitPos.x > getPos().x)
        ->setScale(std::clamp(scaleHint, HIT_EFFECT_MIN_SCALE, HIT_EFFECT_MAX_SCALE));
}

void qnDefaultObject::showDamage(float value, rt::Vec2 fromPos, rt::Vec2 atPos, bool critical)
{
    using namespace rt::act;
    if (value == 0)
        return;
    // The fraction is dropped, so a damage of 0.4 shows as "0", while exactly 0 shows nothing.
    const std::string digits = std::to_string(truncateToInt(std::abs(value)));
    // The healing strip starts at '/', the character just before '0', which gives it room for the
    // plus sign.
    auto* number = value < 0 ? rt::make<rt::AtlasLabel>("/" + digits, HEAL_DIGITS, DIGIT_SIZE, '/')
                             : rt::make<rt::AtlasLabel>(digits, DAMAGE_DIGITS, DIGIT_SIZE, '0');
    number->setAnchorPoint(rt::ANCHOR_BOTTOM);
    number->setPosition(atPos);
    number->setScale((critical ? NUMBER_CRITICAL_SCALE : 1) * (m_boss ? NUMBER_BOSS_SCALE : 1));
    qnBattle::getCurrentGameMap()->addChild(number, truncateToInt(double{atPos.y} + DrawPriority::DAMAGE_NUMBER));

    // The fixed y of 1 keeps the vector from having zero length, even when both positions are
    // equal. A blow from straight left sends the number up and right at 45 degrees, about 21 units
    // each way; one with no sideways part sends it straight up.
    const rt::Vec2 upAndAway = glm::normalize(rt::Vec2{normalizeOrZero(atPos - fromPos).x, 1});
    number->runAction(moveTo(NUMBER_SECONDS, atPos + upAndAway * NUMBER_DRIFT));
    // Runs alongside the drift for the same time, then removes the number.
    number->runAction(sequence(scaleTo(NUMBER_SECONDS, getScale() * NUMBER_END_SCALE), removeSelf()));
}

// Changes the health directly, without a Damage command, so neither the receive ratio nor the
// off-screen factor applies. The amount is divided by the health factor, as damage is.
void qnDefaultObject::heal(float amount)
{
    if (m_dead)
        return;
    m_health = std::min(m_health + amount / getHealthFactor(), m_maxHealth);
    // The amount is negated to select the healing digits. Both positions share the same x, so the
    // number rises straight up.
    showDamage(-amount, getPos(), getPos() + getCenterPos(), false);
    playEffectSprite(this, HEAL_EFFECT, HEAL_EFFECT_POS, ON_UNIT_EFFECT_Z);
    if (isTower())
        setMessage(qnMessage(UnitCommand::RefreshTowerHealth));
}

void qnDefaultObject::flyAway(rt::Vec2 direction, float speed, float gravity, const qnDamageData& data)
{
    // Nothing happens when no component is made. Otherwise the damage record goes to the flight
    // and no damage is dealt here.
    if (auto* flight = makeGameComponent<qnFlyComponent>())
        flight->init(direction, speed, gravity, data);
}
