/*
 * Shows a figure of the equipped parts with a round button for each slot, and opens the parts
 * window when the player picks one. That window reports changes back as PARTS_CHANGED, upon which
 * the page renews its selection and figure and has the hub renew its tab marks.
 */
#include "game/lobby/upgrade/parts/qnWindowUpgradeSlots.h"

#include "game/data/ids/LessonSights.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/upgrade/common/qnTabBar.h"
#include "game/lobby/upgrade/parts/qnWindowUpgradeParts.h"
#include "game/lobby/upgrade/qnWindowUpgrade.h"

namespace {
constexpr rt::Vec2 NEW_MARK_POS{66, 124};
}

void qnWindowUpgradeSlots::initUpgradeWindows()
{
    m_figureStand = place(*addPageBg(m_look.background), rt::make<rt::Node>(), m_look.figure);
    initNumberedList(static_cast<int>(m_look.slotButtons.size()));
    updateFigure();
}

void qnWindowUpgradeSlots::setPageItem(rt::Menu& menu, int, const std::string&, int slotInPage, int order)
{
    qnSprite* image = makeSprite(m_look.slotButtons[static_cast<std::size_t>(order)]);
    if (qnSave::getInstance()->getGameProgressData().isExistNewPartsInInventory(m_look.firstPartsType + order))
        addSprite(*image, NEW_MARK_SPRITE, {.at = NEW_MARK_POS});
    markSight(image, Sight::CastlePart);
    addRoundButton(menu, image, slotInPage);
}

void qnWindowUpgradeSlots::selectItem(bool byPlayer)
{
    m_infoIndex = m_selectedItem;
    updateUpgradeInfo();
    // The refresh below selects too, and without this test it would open another window each time.
    if (byPlayer) {
        playUiSound(UiSound::TAP);
        openPartsWindow(m_selectedItem);
    }
    setPage(m_page);
}

void qnWindowUpgradeSlots::clickButton(int kind)
{
    qnUpgradePage::clickButton(kind);
    if (kind == ButtonKind::Upgrade) {
        playUiSound(UiSound::TAP);
        requireUpdateUpgradeWindow(kind);
    }
}

void qnWindowUpgradeSlots::doRequireUpdateUpgradeWindow(int kind)
{
    // Upgrade opens the window at slot 0 and goes on to refresh. A kind such as Repair stops here
    // and leaves the figure alone.
    if (kind == ButtonKind::Upgrade) {
        openPartsWindow(0);
    } else if (kind != PARTS_CHANGED) {
        return;
    }
    // Opening the parts window clears the first part's new mark, and what it asks for during a refresh is dropped.
    selectItem(false);
    updateFigure();
    if (auto* hub = dynamic_cast<qnWindowUpgrade*>(getParent()))
        hub->updateNewMark();
}

void qnWindowUpgradeSlots::openPartsWindow(int slot)
{
    qnWindowUpgradeParts* window = makePartsWindow();
    // Shown first, as initUpgradeParts needs the tabs that initWindow makes. Its parent is the
    // hub's parent, so it is not a child of this page.
    window->show(*getParent()->getParent(), ZOrder::POPUP);
    window->initUpgradeParts(*this, slot);
}

void qnWindowUpgradeSlots::updateFigure()
{
    m_figureStand->removeAllChildren();
    place(*m_figureStand, makeFigure(), {});
}
