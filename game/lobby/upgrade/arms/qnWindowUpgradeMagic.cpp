/*
 * Connects the magic board to the explanation panel and the equip and upgrade buttons. A pick on
 * the board arrives in selectInventory, which stores the magic and rebuilds the panel. Each
 * rebuild starts with offerUpgrade, because the learned state, the texts and the buttons depend on
 * the levels it sets. Accepted clicks write to the save, and the update that follows redraws both
 * the board and the panel.
 */
#include "game/lobby/upgrade/arms/qnWindowUpgradeMagic.h"

#include "engine/util/qnFormat.h"
#include "engine/util/qnNumbers.h"
#include "game/data/Checked.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/ui/NumberTexts.h"

#include <algorithm>

namespace {

const qnUpgradeDataMagic& rowOf(int magic, int level)
{
    return qnUpgrade::getInstance()->getMagicSkillData(magic, level);
}

/// The chance of freezing for an ice magic, and the share that is drained for a blood magic.
float sideEffect(int magic, const qnUpgradeDataMagic& row)
{
    return getDamageTypeByMagicSkill(magic) == DAMAGE_TYPE_ICE ? row.value2 : row.value1;
}

/// By Magic, the least digits after the point of its side effect.
constexpr std::array<int, Magic::Count> SIDE_EFFECT_DECIMALS{0, 0, 0, 0, 0, 1, 0, 0, 1, 0};

} // namespace

void qnWindowUpgradeMagic::initUpgradeWindows()
{
    m_board = rt::make<qnWindowUpgradeMagicMain>();
    showBoard(*m_board, *this);
    // The board selects the equipped magic here and tells its listener, so showBoard has to attach
    // this page beforehand for the panel to be filled.
    m_board->initMagicMain();
}

void qnWindowUpgradeMagic::selectInventory(rt::Node&, int magic)
{
    m_infoIndex = magic;
    updateUpgradeInfo();
}

void qnWindowUpgradeMagic::updateUpgradeInfo()
{
    offerUpgrade();
    // isLearned reads m_currentLevel, which still belongs to the previously picked magic until
    // offerUpgrade has run.
    m_canEquip = isLearned();
    setExplanationWindow((isLearned() ? getLevelHeader() + "\n" : "") + describeLevels() + getLockLine());
    removeButtons();
    setDetailExplanation(getMagicDescription(m_infoIndex));
    addButton(ButtonKind::Equip, getButtonPos(0, 2), m_canEquip);
    addButton(ButtonKind::Upgrade, getButtonPos(1, 2), m_canUpgrade);
    updateUpgradeAsset();
}

void qnWindowUpgradeMagic::offerUpgrade()
{
    // A negative stored level counts as 0, that is, not learned. Level 0 then offers 1 and level 4
    // offers 5, while a maxed magic looks up the row after its last.
    const int level = std::max(progress().getMagicLevel(m_infoIndex), 0);
    const int maxLevel = rowOf(m_infoIndex, level).max_upgrade_level;
    const int next = std::min(level, maxLevel) + 1;
    const qnUpgradeDataMagic& row = rowOf(m_infoIndex, next);
    // A price grows from level 2, so the same sum would give a discount on learning.
    offerNextLevel(level, maxLevel, level == 0 ? row.upgradePrice : row.getUpgradeAsset(next));
    // Being able to pay is not enough: a magic that is not opened stays refused, whatever
    // offerNextLevel decided.
    m_canUpgrade = m_canUpgrade && progress().isMagicOpened(m_infoIndex);
}

std::string qnWindowUpgradeMagic::describeLevels() const
{
    const int magic = m_infoIndex;
    const bool oneLevel = !isLearned() || isMaxLevel();
    const std::string pattern = getMagicUpgradeDesc(magic, oneLevel);
    const std::string title = getMagicTitle(magic, true);
    const int range = truncateToInt(qnWeaponManager::getInstance()->getMagicWeaponData(magic).damage_range);
    const qnUpgradeDataMagic& now = rowOf(magic, m_currentLevel);
    // With one level to show, both names refer to the same row, so no row above the maximum is
    // read for the text.
    const qnUpgradeDataMagic& next = oneLevel ? now : rowOf(magic, m_nextLevel);
    const std::string damage = formatLevels(truncateToInt(now.value), truncateToInt(next.value), oneLevel, NO_DECIMALS);
    const std::string side =
        formatLevels(sideEffect(magic, now), sideEffect(magic, next), oneLevel, elementOr(SIDE_EFFECT_DECIMALS, magic));
    // A maxed pattern has no placeholders for the next level's values.
    if (oneLevel)
        return formatText(pattern, title, damage, range, truncateToInt(now.mana), truncateToInt(now.coolTime), side);
    // The argument order has to match the pattern chosen by oneLevel. The range is passed twice
    // because it comes from the weapon data and is the same at both levels; the cool time is given
    // for the current level only.
    return formatText(pattern, title, damage, range, range, truncateToInt(now.mana), truncateToInt(next.mana),
                      truncateToInt(now.coolTime), side);
}

std::string qnWindowUpgradeMagic::getLockLine() const
{
    const qnWeaponData& weapon = qnWeaponManager::getInstance()->getMagicWeaponData(m_infoIndex);
    // A lock by progress is named first and alone, even if the magic is also not opened. An
    // opened, unlocked magic adds no line.
    if (weapon.isLockedCurrentProgress())
        return "\n" + getOpenAtEpisodeString(weapon.open_episode, true);
    if (!progress().isMagicOpened(m_infoIndex))
        return "\n" + inColor(MarkupColor::UNMET, getMagicRequireUpgradeLevelDesc(m_infoIndex));
    return "";
}

void qnWindowUpgradeMagic::clickButton(int kind)
{
    qnUpgradePage::clickButton(kind);
    if (kind == ButtonKind::Upgrade)
        clickUpgrade();
    else if (kind == ButtonKind::Equip)
        clickEquip();
}

void qnWindowUpgradeMagic::clickUpgrade()
{
    // Recomputes the offer at the click, so the level written below is the one just priced.
    offerUpgrade();
    takeOffer(ButtonKind::Upgrade, [this] { progress().setMagicLevel(m_infoIndex, m_nextLevel); });
}

void qnWindowUpgradeMagic::clickEquip()
{
    progress().equippedMagic = m_infoIndex;
    commitChange(ButtonKind::Equip);
}

void qnWindowUpgradeMagic::doRequireUpdateUpgradeWindow(int)
{
    // Equipping moves a mark on the board, so it is redrawn for every kind of change. updateBoard
    // does not tell the listener, hence the separate refresh of the panel.
    m_board->updateBoard();
    updateUpgradeInfo();
}
