/*
 * Fills the shared upgrade-line page with the special arrows of the main gun. The stored level
 * comes from qnSave, the row for a level from qnUpgrade, and describeLevels joins the current row
 * with the one at m_nextLevel into a single text. m_nextLevel must therefore be set for the skill
 * at hand before that text is built. Flame is the gated line, and its gate and required level are
 * answered separately from the wording.
 */
#include "game/lobby/upgrade/arms/qnWindowUpgradeMainWeaponSkill.h"

#include "engine/util/qnFormat.h"
#include "engine/util/qnNumbers.h"
#include "game/data/Checked.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/ui/NumberTexts.h"

namespace {

/// By WeaponSkill, the least digits after the point of its value.
constexpr std::array<int, WeaponSkill::Count> VALUE_DECIMALS{0, 1, 2, 0, 1, 0};
constexpr int CHANCE_DECIMALS = 1;

} // namespace

// The name given for the gated line must be that of the skill which isGateOpen and
// getRequiredLevel speak about, here Flame.
qnWindowUpgradeMainWeaponSkill::qnWindowUpgradeMainWeaponSkill()
    : qnWindowUpgradeLines({.background = "ui/back_7",
                            .slots = {{{WeaponSkill::Fire, "ui/abutton_0"},
                                       {WeaponSkill::Ice, "ui/abutton_1"},
                                       {WeaponSkill::Dark, "ui/abutton_2"},
                                       {WeaponSkill::Wind, "ui/abutton_3"},
                                       {WeaponSkill::Chaos, "ui/abutton_4"},
                                       {WeaponSkill::Flame, "ui/abutton_5"}}},
                            .gatedLineName = WEAPON_SKILL_NAMES[WeaponSkill::Flame]})
{}

int qnWindowUpgradeMainWeaponSkill::getLevel(int skill) const
{
    return qnSave::getInstance()->getMainWeaponSkillLevel(skill);
}

void qnWindowUpgradeMainWeaponSkill::setLevel(int skill, int level)
{
    // Writes to the progress data, while getLevel reads through qnSave itself. The page relies on
    // both reaching the same stored level.
    qnSave::getInstance()->getGameProgressDataRef().setWeaponSkillLevel(skill, level);
}

const qnUpgradeData& qnWindowUpgradeMainWeaponSkill::getRow(int skill, int level) const
{
    return qnUpgrade::getInstance()->getMainWeaponSkillData(skill, level);
}

std::string qnWindowUpgradeMainWeaponSkill::describeLevels(int skill) const
{
    const qnUpgradeDataMainWeaponSkill& now = qnUpgrade::getInstance()->getCurrentMainWeaponSkillData(skill);
    const qnUpgradeDataMainWeaponSkill& next = qnUpgrade::getInstance()->getMainWeaponSkillData(skill, m_nextLevel);
    // The pattern and the numbers get the same maxed flag, since a maxed pattern has room for a
    // single level.
    const std::string pattern = getMainWeaponSkillTypeUpgradeDesc(skill, isMaxLevel());
    const std::string title = getMainWeaponSkillTypeTitle(skill, true);
    const auto shown = [this](double value, double nextValue, int decimals) {
        return formatLevels(value, nextValue, isMaxLevel(), decimals);
    };
    // These skills show a number of arrows and then their value, with the digits chosen by skill.
    if (skill != WeaponSkill::Flame)
        return formatText(pattern, title, shown(now.arrowCount, next.arrowCount, NO_DECIMALS),
                          shown(now.value, next.value, elementOr(VALUE_DECIMALS, skill)));
    // Flame has no arrow count in its text. It shows value cut to a whole number, so 12.7 appears
    // as 12, and then the chance to cast.
    return formatText(pattern, title, shown(truncateToInt(now.value), truncateToInt(next.value), NO_DECIMALS),
                      shown(now.castChance, next.castChance, CHANCE_DECIMALS));
}

std::string qnWindowUpgradeMainWeaponSkill::getDetailText(int skill) const
{
    // Returned as it stands, without numbers filled in.
    return getMainWeaponSkillTypeDescription(skill);
}

bool qnWindowUpgradeMainWeaponSkill::isGateOpen() const
{
    return qnSave::getInstance()->isCanUpgradeFlame();
}

int qnWindowUpgradeMainWeaponSkill::getRequiredLevel(int flameLevel) const
{
    return requireUpgradeLevelForFlame(flameLevel);
}
