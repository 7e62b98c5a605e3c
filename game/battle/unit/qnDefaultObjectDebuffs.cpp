// The unit's debuffs and their sum.

#include "game/battle/components/qnDebuff.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/tables/AppConst.h"

namespace {

/// Leaves the unit a sliver of health, however many debuffs weaken it.
constexpr float MIN_HEALTH_RATIO = -0.99999988f;
constexpr const char* DISABLE_EFFECT = "effect_63";

// Draws a whole number of tenths from 20 to 30, so a draw of 25 gives 2.5.
float drawEnemyBonus()
{
    constexpr IntRange TENTHS{20, 30};
    return TENTHS.drawTenths();
}

/// A debuff that one unit puts on many, or on the castle.
struct GlobalDebuff {
    std::string_view name;
    // The name the debuff is kept under on the unit, apart from the name callers pass.
    std::string_view component;
    const char* sprite;
    void (*apply)(qnDebuffModifiers&);
    // Row id of a unit the debuff passes over; left empty, it spares nobody.
    std::string_view exemptUnit;
};

constexpr GlobalDebuff GLOBAL_DEBUFFS[] = {
    {"enemy_hp", "debuff_enemy_hp", "effect_13", [](qnDebuffModifiers& m) { m.healthRatio = drawEnemyBonus(); }},
    {"enemy_att", "debuff_enemy_hp", "effect_14", [](qnDebuffModifiers& m) { m.powerRatio = drawEnemyBonus(); }},
    {"break_touch", "debuff_break_touch", "effect_15", [](qnDebuffModifiers& m) { m.disturbTouch = true; }, "npc_120"},
    {"break_type_1", "debuff_break_type_1", BROKEN_RADAR_EFFECT,
     [](qnDebuffModifiers& m) { m.breakRadar = m.breakSubWeapon = true; }},
    {"mirror_touch", "debuff_mirror_touch", "effect_38", [](qnDebuffModifiers& m) { m.mirrorTouch = true; }},
};

} // namespace

qnObjectComponent* qnDefaultObject::addGameComponent(std::unique_ptr<qnObjectComponent> component, bool replace)
{
    if (replace)
        removeGameComponent(component->getName(), true);
    // Refused here and now, since the list must not get one that the end of the update pass would turn away.
    if (getGameComponent(component->getName()) || findDebuff(component->getName()))
        return nullptr;

    qnObjectComponent* added = qnObject::addGameComponent(std::move(component));
    // The kind check is what makes the cast valid. The list holds plain pointers; the component
    // itself belongs to the base class.
    if (added && added->isExistComponentUserType(DebuffKind::Any)) {
        m_debuffList.push_back(static_cast<qnDebuff*>(added));
        updateDebuffValue();
    }
    return added;
}

void qnDefaultObject::removeGameComponent(std::string_view name, bool now)
{
    qnDebuff* debuff = findDebuff(name);
    if (debuff && debuff == getGameComponent(name)) {
        // Leaves the list and the sum before the base class lets go of the component, or
        // updateDebuffValue would later read a dead pointer. onRemoved runs while the debuff still
        // exists.
        std::erase(m_debuffList, debuff);
        updateDebuffValue();
        debuff->onRemoved();
        // If it lingered, it would block a new one of its name.
        now = true;
    }
    qnObject::removeGameComponent(name, now);
}

qnDebuff* qnDefaultObject::findDebuff(std::string_view name) const
{
    const auto found = std::ranges::find(m_debuffList, name, &qnDebuff::getName);
    return found == m_debuffList.end() ? nullptr : *found;
}

template <typename Debuff>
qnDebuff& qnDefaultObject::findOrAdd(std::string_view name)
{
    // A debuff already on the unit is reused, so starting one of the same name again does not
    // stack a second.
    qnDebuff* debuff = findDebuff(name);
    return debuff ? *debuff : *makeGameComponent<Debuff>(name);
}

qnDebuff& qnDefaultObject::findOrAddDebuff(std::string_view name)
{
    return findOrAdd<qnDebuff>(name);
}

template <typename Debuff>
void qnDefaultObject::startDebuff(std::string_view name, float duration, const std::string& spriteName)
{
    findOrAdd<Debuff>(name).init(duration, spriteName);
    // Adding the debuff summed it before init ran, and reusing one sums nothing, so the sum is
    // made again here.
    updateDebuffValue();
}

void qnDefaultObject::updateDebuffValue()
{
    // Built anew from zero, so it must be run after a modifier changes. Ratios add up, 0.5 and
    // -0.2 giving 0.3, while one debuff is enough to raise a flag.
    m_debuffs = {};
    for (qnDebuff* debuff : m_debuffList) {
        const qnDebuffModifiers& modifiers = debuff->getModifiers();
        m_debuffs.userType |= debuff->getComponentUserType();
        m_debuffs.powerRatio += modifiers.powerRatio;
        m_debuffs.moveSpeedRatio += modifiers.moveSpeedRatio;
        m_debuffs.healthRatio += modifiers.healthRatio;
        m_debuffs.defenseProbability += modifiers.defenseProbability;
        m_debuffs.disturbTouch |= modifiers.disturbTouch;
        m_debuffs.breakRadar |= modifiers.breakRadar;
        m_debuffs.breakSubWeapon |= modifiers.breakSubWeapon;
        m_debuffs.mirrorTouch |= modifiers.mirrorTouch;
    }
    // Limited after the loop, so a bonus can offset a loss first: -1.5 and 1 give -0.5, whereas
    // two of -0.6 give -1.2 and are held at the limit.
    m_debuffs.healthRatio = std::max(m_debuffs.healthRatio, MIN_HEALTH_RATIO);
}

void qnDefaultObject::addDebuffStun(float duration, const std::string& spriteName)
{
    if (!m_boss)
        startDebuff<qnDebuffStun>("debuff_stun", duration, spriteName);
}

void qnDefaultObject::processCommandFreeze(float duration)
{
    if (rollWholePercent(m_row.freeze_ratio))
        startDebuff<qnDebuffFreeze>("debuff_freeze", duration, freeze_effect);
}

void qnDefaultObject::processCommandStopAction(float duration)
{
    // Same class as freezing but under its own name, with no chance roll and no sprite, so the two
    // can run side by side and end separately.
    startDebuff<qnDebuffFreeze>("debuff_stop", duration, {});
}

void qnDefaultObject::addDebuffDisable(float duration)
{
    startDebuff<qnDebuffDisable>("debuff_disable", duration, DISABLE_EFFECT);
}

void qnDefaultObject::addGlobalDebuff(std::string_view name, float duration)
{
    const GlobalDebuff* kind = std::ranges::find(GLOBAL_DEBUFFS, name, &GlobalDebuff::name);
    if (kind == std::end(GLOBAL_DEBUFFS) || (!kind->exemptUnit.empty() && kind->exemptUnit == m_row.id))
        return;
    // Set before startDebuff, whose sum then takes them in. Values are assigned, not added:
    // enemy_hp drawn as 2.4 and later as 2.9 leaves 2.9.
    kind->apply(findOrAddDebuff(kind->component).getModifiers());
    startDebuff<qnDebuff>(kind->component, duration, kind->sprite);
}
