/*
 * Runs the window in which the parts of one slot are browsed, equipped, upgraded and sold.
 * Choosing a tab builds a new grid; the grid reports a selected cell through selectInventory,
 * which fills the panel, its buttons and the preview. A button press arrives in clickButton and
 * changes the save, and doRequireUpdateUpgradeWindow then selects a cell again so that the panel
 * follows. m_slot ties these steps together: it picks the tab, the parts type and the entry in the
 * equipped array. initWindow has to run before initUpgradeParts, because it makes the tabs and the
 * picture node.
 */
#include "game/lobby/upgrade/parts/qnWindowUpgradeParts.h"

#include "game/data/Saturate.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/lobby/upgrade/common/qnTabBar.h"
#include "game/lobby/upgrade/parts/qnLayerInventoryInfo.h"
#include "game/lobby/upgrade/parts/qnUpgradePartsInventory.h"
#include "game/lobby/upgrade/parts/qnWindowUpgradeSlots.h"
#include "game/ui/Texts.h"
#include "game/ui/parts/PartsCard.h"
#include "game/ui/parts/PartsTexts.h"

#include <algorithm>

namespace {

constexpr int FONT_SIZE = 18;
constexpr rt::Vec2 INVENTORY_INFO_OFFSET{431, -178};
constexpr int INVENTORY_INFO_Z = 100;
constexpr int PANEL_PICTURES_Z = 100;

void updateStats()
{
    qnSave::getInstance()->updateTowerStat();
    qnSave::getInstance()->updateHeroStat();
}

// Subtracts stat by stat, each part at its own level. A positive entry means that `part` has more
// of that stat: 12 against 9 gives 3. A part compared with itself gives zeros.
qnUpgradePartsStat statGap(const qnUpgradePartsData& part, const qnUpgradePartsData& other)
{
    qnUpgradePartsStat gap = part.getStat(part.level);
    std::ranges::transform(gap, other.getStat(other.level), gap.begin(), std::minus());
    return gap;
}

} // namespace

void qnWindowUpgradeParts::initWindow(bool modal)
{
    qnWindowUpgradeCommon::initWindow(modal);
    addUpgradeFrame();
    qnLayerInventoryInfo* inventoryInfo = qnLayerInventoryInfo::make(fromOrigin(INVENTORY_INFO_OFFSET));
    inventoryInfo->setScale(uiScale());
    addChild(inventoryInfo, INVENTORY_INFO_Z);

    m_tabs = rt::make<qnTabBar>(m_look.logName, m_origin, qnTabBar::Layout{}, [this](int tab) { selectSubMenu(tab); });
    addChild(m_tabs, ZOrder::MENU);
    // Tabs are added in slot order, so a tab's index is also the slot that selectSubMenu receives.
    for (const int picture : m_look.tabPictures)
        m_tabs->addTab("ui/tbutton_", picture);

    // A node of its own holds the preview and the decorations, so clearUpgradeInfo can drop them
    // together and leave the panel standing.
    m_panelPictures =
        place(*addExplanationWindow(DEFAULT_POSITION, FONT_SIZE), rt::make<rt::Node>(), {.z = PANEL_PICTURES_Z});
}

void qnWindowUpgradeParts::initUpgradeParts(qnWindowUpgradeSlots& page, int slot)
{
    // Set before the slot is selected, since selectSubMenu already refreshes the page.
    m_pageBelow = &page;
    selectSubMenu(slot);
}

void qnWindowUpgradeParts::selectSubMenu(int slot)
{
    m_slot = static_cast<std::size_t>(slot);
    m_tabs->select(slot);
    // The types of neighbouring slots are consecutive numbers, so tab 2 asks for firstPartsType +
    // 2.
    for (int tab = 0; tab < std::ssize(m_look.tabPictures); ++tab)
        m_tabs->setNewMark(tab, progress().isExistNewPartsInInventory(m_look.firstPartsType + tab));
    refreshPage();

    // The board gets its listener before it gets its parts, because reloadGrid selects a cell and
    // that selection fills the panel.
    m_grid = rt::make<qnUpgradePartsInventory>();
    showBoard(*m_grid, *this);
    reloadGrid(0);
}

void qnWindowUpgradeParts::reloadGrid(int cell)
{
    std::vector<int> parts =
        progress().getInventoryUniqueIndexHasParts(m_look.firstPartsType + static_cast<int>(m_slot));
    sortUpgradePartsInventoryUniqueIndexList(parts);
    m_grid->initInventory(std::move(parts));
    clearUpgradeInfo();
    // After a sale the old cell may lie past the end: with cell 6 and six cells left, min(6, 5)
    // selects the new last one. An empty grid gives -1, which is no cell.
    m_grid->selectCell(std::min(cell, m_grid->getCellCount() - 1));
}

void qnWindowUpgradeParts::selectInventory(rt::Node&, int cell)
{
    // The cell must hold a part, as its id is used unconditionally. Selecting a part can clear its
    // new mark, hence the refresh of the page below.
    initUpgradeInfo(*m_grid->getId(cell));
    refreshPage();
}

void qnWindowUpgradeParts::clearUpgradeInfo()
{
    setExplanationWindow("");
    updateRequireAsset({});
    removeButtons();
    m_panelPictures->removeAllChildren();
}

void qnWindowUpgradeParts::initUpgradeInfo(int uniqueIndex)
{
    const qnUpgradePartsData part = progress().getUpgradePartsDataInInventory(uniqueIndex);
    m_canEquip = part.parts_type == m_look.firstPartsType + static_cast<int>(m_slot);
    // Worked out before the panel is filled: describe() reads m_nextLevel, and the Upgrade button
    // reads m_canUpgrade.
    offerUpgrade(part);

    clearUpgradeInfo();
    setExplanationWindow(describe(uniqueIndex, part));
    updateUpgradeAsset();
    setDetailExplanation(getDetailText(part));
    addButton(ButtonKind::Equip, getButtonPos(0, 2), m_canEquip);
    addButton(ButtonKind::Upgrade, getButtonPos(1, 2), m_canUpgrade);
    // An equipped part gets a disabled Sell button, so that a sale does not leave its slot
    // pointing at a part that is gone.
    addButton(ButtonKind::Sell, fromOrigin(m_look.sellButton), !progress().isEquippedInventory(uniqueIndex));

    // A copy of the equipped set with one entry replaced. If the slots begin 4, 7, 9 and part 12
    // is tried in slot 1, the preview shows 4, 12, 9 while the save keeps 7.
    EquipSlots tried = equipSlots();
    tried[m_slot] = uniqueIndex;
    // A figure's own scale would not reach its parts.
    place(*place(*m_panelPictures, rt::make<rt::Node>(), m_look.preview), makePreview(tried), {});
    decoratePanel(*m_panelPictures, part);
}

void qnWindowUpgradeParts::offerUpgrade(const qnUpgradePartsData& part)
{
    // The highest level depends on both type and grade. The price is that of level + 1, and the
    // saturating sum keeps a level at the integer limit from overflowing.
    offerNextLevel(part.level,
                   qnUpgradePartsManager::getInstance()->getMaxUpgradePartsLevel(part.parts_type, part.grade),
                   part.getUpgradeAsset(saturatedAdd(part.level, 1)));
}

std::string qnWindowUpgradeParts::describe(int uniqueIndex, const qnUpgradePartsData& part) const
{
    const bool isHero = isUpgradePartsTypeHero(part.parts_type);
    const int equipped = equipSlots()[m_slot];

    std::string text = getLevelHeader();
    if (uniqueIndex == equipped) {
        const qnUpgradePartsStat stats = part.getStat(part.level);
        // At the highest level there is no next one to set beside the present stats, so they stand
        // alone.
        text += "\n" + (isMaxLevel() ? getUpgradePartsStatLevelUpString(stats, isHero)
                                     : getUpgradePartsStatLevelUpString(stats, part.getStat(m_nextLevel), isHero));
    }
    if (const std::string kind = getKindLine(part); !kind.empty())
        text += "\n" + kind;
    text += "\n" + (uniqueIndex == equipped ? inColor(MarkupColor::EQUIPPED, getText("title_equipped"))
                                            : inColor(MarkupColor::COMPARED, getText("title_equipped_gap")));
    // The slot must hold an equipped part, since its data is read here. For the equipped part
    // itself the gap is all zeros.
    return text + "\n" +
           getUpgradePartsStatGapString(statGap(part, progress().getUpgradePartsDataInInventory(equipped)), isHero);
}

void qnWindowUpgradeParts::clickButton(int kind)
{
    qnWindowUpgradeCommon::clickButton(kind);
    const std::optional<int> selected = m_grid->getId(m_grid->getSelectedCell());
    // A part that has just been sold is still in the grid until the refresh.
    if (!selected || !progress().getInventoryDataByUniqueIndex(*selected).isInUse())
        return;
    if (kind == ButtonKind::Upgrade)
        clickUpgrade(*selected);
    else if (kind == ButtonKind::Equip)
        clickEquip(*selected);
    else if (kind == ButtonKind::Sell)
        clickSellParts(*selected);
}

void qnWindowUpgradeParts::clickEquip(int uniqueIndex)
{
    equipSlots()[m_slot] = uniqueIndex;
    // The totals are computed again before the commit, so that whatever it refreshes reads the new
    // ones.
    updateStats();
    commitChange(ButtonKind::Equip);
}

void qnWindowUpgradeParts::clickUpgrade(int uniqueIndex)
{
    // The offer is made afresh from the save, so that the price and m_nextLevel belong to the part
    // that is selected now.
    offerUpgrade(progress().getUpgradePartsDataInInventory(uniqueIndex));
    takeOffer(ButtonKind::Upgrade, [&] {
        progress().getInventoryDataByUniqueIndex(uniqueIndex).part.level = m_nextLevel;
        updateStats();
    });
}

void qnWindowUpgradeParts::doRequireUpdateUpgradeWindow(int kind)
{
    // Both select a cell again, which renews the panel and the page below.
    if (kind == ButtonKind::Sell)
        reloadGrid(m_grid->getSelectedCell());
    else
        m_grid->updateInventory();
}

void qnWindowUpgradeParts::refreshPage()
{
    // The page is held weakly. If it is gone, or was not set yet, there is nothing to refresh.
    if (m_pageBelow)
        m_pageBelow->requireUpdateUpgradeWindow(qnWindowUpgradeSlots::PARTS_CHANGED);
}

qnWindowUpgradeParts::EquipSlots& qnWindowUpgradeParts::equipSlots() const
{
    // The look names the array through a pointer to member, which lets windows for different sets
    // share this code. The reference leads into the progress data itself, so writing through it
    // equips at once.
    return progress().*m_look.equipped;
}
