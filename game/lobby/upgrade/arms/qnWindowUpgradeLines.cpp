/*
 * Drives a page of six upgrade lines for subclasses that supply levels, table rows and texts.
 * Picking a button turns its place in the list into a line number, works out the offer for that
 * line, and then fills the panel and the button from the offer. The gated line passes through the
 * same steps but is refused while the gate is shut.
 */
#include "game/lobby/upgrade/arms/qnWindowUpgradeLines.h"

#include "game/data/ids/LessonSights.h"
#include "game/data/upgrade/qnUpgradeData.h"
#include "game/lobby/upgrade/arms/LineMarks.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/ui/Texts.h"

#include <algorithm>
#include <utility>

void qnWindowUpgradeLines::initUpgradeWindows()
{
    addPageBg(m_look.background);
    initNumberedList(LINE_COUNT);
}

void qnWindowUpgradeLines::setPageItem(rt::Menu& menu, int, const std::string&, int slotInPage, int order)
{
    // The order is a place on the page and slot.line the upgrade it stands for; m_selectedItem
    // holds the former and m_infoIndex the latter.
    const Slot& slot = m_look.slots[static_cast<std::size_t>(order)];
    qnSprite* image = makeSprite(slot.button);
    if (order == m_selectedItem)
        LineMarks::addSelected(*image, slot.line == GATED_LINE);
    if (slot.line == GATED_LINE && !isGateOpen())
        LineMarks::addLargeLock(*image);
    markSight(image, slot.line == GATED_LINE ? Sight::MiddleUpgrade : Sight::OuterUpgrade);
    addRoundButton(menu, image, slotInPage);
}

void qnWindowUpgradeLines::selectItem(bool byPlayer)
{
    if (byPlayer)
        playUiSound(UiSound::TAP);
    updateUpgradeInfo(m_look.slots[static_cast<std::size_t>(m_selectedItem)].line, byPlayer);
    setPage(m_page);
}

void qnWindowUpgradeLines::updateUpgradeInfo(int line, bool byPlayer)
{
    m_infoIndex = line;
    // Must precede the texts, since the gate check and the gate's explanation use the levels it
    // sets.
    offerUpgrade();
    setExplanationWindow(getLevelHeader() + "\n" + describeLevels(line) +
                         (isHeldByGate() ? explainGate(byPlayer) : ""));
    removeButtons();
    setDetailExplanation(getDetailText(line));
    addButton(ButtonKind::Upgrade, getButtonPos(0, 1), m_canUpgrade);
    updateUpgradeAsset();
}

void qnWindowUpgradeLines::offerUpgrade()
{
    const int level = getLevel(m_infoIndex);
    const int maxLevel = getRow(m_infoIndex, level).max_upgrade_level;
    // Level 3 of 10 offers 4, while level 10 of 10 gives 11, so getRow is also asked for the row
    // just above the maximum.
    const int next = std::min(level, maxLevel) + 1;
    offerNextLevel(level, maxLevel, getRow(m_infoIndex, next).getUpgradeAsset(next));
    m_canUpgrade = m_canUpgrade && !isHeldByGate();
}

bool qnWindowUpgradeLines::isHeldByGate() const
{
    return m_infoIndex == GATED_LINE && !isMaxLevel() && !isGateOpen();
}

std::string qnWindowUpgradeLines::explainGate(bool byPlayer)
{
    const std::string need = std::string("need_more_weapon_level_") + m_look.gatedLineName;
    const int required = getRequiredLevel(m_nextLevel);
    // The popup appears once in the page's lifetime. Since byPlayer is tested first, an automatic
    // refresh does not use it up.
    if (byPlayer && !std::exchange(m_warnedOnce, true))
        qnPopupWindowManager::getInstance()->addPopupWindow(getParent(),
                                                            getText("warn_" + need, m_nextLevel, required));
    return "\n" + inBrackets(MarkupColor::UNMET, getText("desc_" + need, required)) + getGateNote();
}

void qnWindowUpgradeLines::clickButton(int kind)
{
    qnUpgradePage::clickButton(kind);
    if (kind == ButtonKind::Upgrade)
        clickUpgrade();
}

void qnWindowUpgradeLines::clickUpgrade()
{
    offerUpgrade();
    takeOfferOpeningFields(ButtonKind::Upgrade, [this] { setLevel(m_infoIndex, m_nextLevel); });
}

void qnWindowUpgradeLines::doRequireUpdateUpgradeWindow(int kind)
{
    if (kind == ButtonKind::Upgrade)
        selectItem(false);
}
