/*
 * Supplies the main gun's upgrade lines to the page logic in qnWindowUpgradeLines: stored levels,
 * table rows and the wording of present and next values. Levels live in the progress data of
 * qnSave and the numbers in the tables of qnUpgrade, so the page keeps no copy of either.
 * describeLevels relies on m_nextLevel and getGateNote on m_currentLevel, so both must already
 * belong to the line being shown when these methods are called.
 */
#include "game/lobby/upgrade/arms/qnWindowUpgradeMainWeapon.h"

#include "engine/util/qnFormat.h"
#include "engine/util/qnNumbers.h"
#include "game/data/Checked.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/NumberTexts.h"

#include <cmath>

namespace {

// What a critical hit deals relative to a normal one, as the detail text reckons it.
constexpr float CRITICAL_DAMAGE_FACTOR = 1.5f;

/// By MainWeaponType, the least digits after the point of its value.
constexpr std::array<int, MainWeaponType::Count> VALUE_DECIMALS{1, 0, 0, 1, 2, 0};
constexpr int RELOAD_TIME_DECIMALS = 2;

/// Rounded, since a ratio such as 0.21 lies just below its decimal value.
int sideArrowPercent(const qnUpgradeDataMainWeapon& row)
{
    return truncateToInt(std::round(row.ratio * HUNDRED_PERCENT));
}

} // namespace

// The picture numbers do not follow the order in which the lines are listed, so each type is
// paired with its button by hand.
qnWindowUpgradeMainWeapon::qnWindowUpgradeMainWeapon()
    : qnWindowUpgradeLines({.background = "ui/back_2",
                            .slots = {{{MainWeaponType::Power, "ui/wbutton_0"},
                                       {MainWeaponType::Critical, "ui/wbutton_3"},
                                       {MainWeaponType::Reload, "ui/wbutton_4"},
                                       {MainWeaponType::Piercing, "ui/wbutton_2"},
                                       {MainWeaponType::Stun, "ui/wbutton_1"},
                                       {MainWeaponType::Multishot, "ui/wbutton_5"}}},
                            .gatedLineName = MAIN_WEAPON_TYPE_NAMES[MainWeaponType::Multishot]})
{}

void qnWindowUpgradeMainWeapon::initUpgradeWindows()
{
    // The base sets up the page before the tutorial is asked for. The tutorial is given the page's
    // parent, not the page itself.
    qnWindowUpgradeLines::initUpgradeWindows();
    qnTutorial::getInstance()->showTutorial(getParent(), Tutorial::MainWeaponWindow);
}

int qnWindowUpgradeMainWeapon::getLevel(int type) const
{
    return qnSave::getInstance()->getGameProgressData().getMainWeaponLevel(type);
}

void qnWindowUpgradeMainWeapon::setLevel(int type, int level)
{
    qnSave::getInstance()->getGameProgressDataRef().setMainWeaponLevel(type, level);
}

const qnUpgradeData& qnWindowUpgradeMainWeapon::getRow(int type, int level) const
{
    return qnUpgrade::getInstance()->getMainWeaponData(type, level);
}

std::string qnWindowUpgradeMainWeapon::describeLevels(int type) const
{
    const qnUpgradeDataMainWeapon& now = qnUpgrade::getInstance()->getCurrentMainWeaponData(type);
    const qnUpgradeDataMainWeapon& next = qnUpgrade::getInstance()->getMainWeaponData(type, m_nextLevel);
    // The maxed flag goes to the pattern and to every number below, so text and values agree on
    // whether one level or two are shown.
    const std::string pattern = getMainWeaponTypeUpgradeDesc(type, isMaxLevel());
    const auto shown = [this](double value, double nextValue, int decimals) {
        return formatLevels(value, nextValue, isMaxLevel(), decimals);
    };
    // Reload takes its two numbers from fields of their own instead of from value. The arguments
    // must keep the order in which the pattern uses them.
    if (type == MainWeaponType::Reload)
        return formatText(pattern, shown(now.maxAmmo, next.maxAmmo, NO_DECIMALS),
                          shown(now.reloadTime, next.reloadTime, RELOAD_TIME_DECIMALS));
    if (type != MainWeaponType::Multishot)
        return formatText(pattern, shown(now.value, next.value, elementOr(VALUE_DECIMALS, type)));
    // Multishot shows value cut to a whole number, then the side arrows' ratio as a percentage: a
    // ratio of 0.25 is shown as 25.
    return formatText(pattern, shown(truncateToInt(now.value), truncateToInt(next.value), NO_DECIMALS),
                      shown(sideArrowPercent(now), sideArrowPercent(next), NO_DECIMALS));
}

std::string qnWindowUpgradeMainWeapon::getDetailText(int type) const
{
    const qnUpgrade& upgrade = *qnUpgrade::getInstance();
    const auto ammo = static_cast<float>(upgrade.getCurrentMaxAmmo());
    const float reloadTime = upgrade.getCurrentReloadTime();
    // One cycle empties the magazine and then reloads, with slower or faster shots going on during
    // the reload. Both attack speeds count as seconds per shot. With 10 shots at 0.5 s and a
    // reload of 2 s at 1 s per shot, this gives (2 / 1 + 10) / (2 + 0.5 * 10) = 12 / 7, about 1.71
    // shots a second.
    const float shotsPerSecond = (reloadTime / upgrade.getCurrentReloadAttackSpeed() + ammo) /
                                 (reloadTime + upgrade.getCurrentAttackSpeed() * ammo);
    const float criticalShare = upgrade.getCurrentMainWeaponData(MainWeaponType::Critical).value / HUNDRED_PERCENT;
    // Averages normal and critical hits by their share. A critical value of 20 gives a share of
    // 0.2 and a factor of 1.1, so a power of 50 counts as 55 per shot.
    const float damagePerShot = upgrade.getCurrentMainWeaponData(MainWeaponType::Power).value *
                                std::lerp(1.0f, CRITICAL_DAMAGE_FACTOR, criticalShare);
    return formatText(getMainWeaponTypeDescription(type), shotsPerSecond, shotsPerSecond * damagePerShot);
}

bool qnWindowUpgradeMainWeapon::isGateOpen() const
{
    return qnSave::getInstance()->isCanUpgradeMultishot();
}

int qnWindowUpgradeMainWeapon::getRequiredLevel(int multishotLevel) const
{
    return requireUpgradeLevelForMultishot(multishotLevel);
}

// Stays empty while the current episode still allows a level above the present one. With a cap of
// 3 in episode 4, level 2 gives no note and level 3 gives one that names episode 5. The leading
// line break lets the note be appended to other text.
std::string qnWindowUpgradeMainWeapon::getGateNote() const
{
    const int episode = getCurrentEpisodeModeByCurrentProgress();
    if (m_currentLevel < qnSave::getMaxMultishotLevelByEpisode(episode))
        return "";
    return "\n" + getOpenAtEpisodeString(episode + 1, true);
}
