/*
 * Lists the kinds of building, shows the price and explanation of the selected one, and starts its
 * construction on the chosen field. initWindow lays out the background and the list, and
 * selectItem then refreshes everything that depends on the selection, including m_cost. clickBuild
 * relies on that cost matching the selected kind when it checks the stones, starts the work, pays
 * and saves. The home base is then told to redraw the field, and the window closes.
 */
#include "game/lobby/base/buildings/qnWindowConstruction.h"

#include "engine/core/qnLogger.h"
#include "game/data/hub/BuildingInfo.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/base/buildings/Buildings.h"
#include "game/lobby/base/qnMainPost.h"
#include "game/ui/Digits.h"
#include "game/ui/Texts.h"

#include <algorithm>

namespace {

// The order here is the order on screen, and m_selectedItem is an index into it, not a kind.
constexpr std::array<int, BuildingKind::Count> LISTED_KINDS{
    BuildingKind::Bank, BuildingKind::PowCamp, BuildingKind::Mine, BuildingKind::Alchemy, BuildingKind::Random};
constexpr int CLOSE_BUTTON = 0;

constexpr rt::Vec2 ORIGIN_FROM_CENTRE{-312, 242.5f};

// From the origin, which is the background's top-left corner.
constexpr rt::Vec2 FIRST_ITEM{33, -22};
constexpr rt::Vec2 ITEM_STEP{192, -153};
constexpr int COLUMNS = 3;
constexpr rt::Vec2 CLOSE_BUTTON_CENTRE{229, -481};
constexpr rt::Vec2 BUILD_BUTTON{333, -433};

// In the background.
constexpr rt::Vec2 EXPLANATION_POS{26, 69};
constexpr TextLook EXPLANATION_LOOK{.size = 20, .box = {575, 50}};
constexpr rt::Vec2 COST_ICON{434, 179};
constexpr rt::Vec2 COST_RIGHT{595, 179};

constexpr rt::Vec2 SELECTION_IN_ITEM{-22, -22};

// Hours are whole, as the division drops the rest: 5400 seconds reads as 1. The text for Random
// takes no product size, so its arguments are one fewer. A '|' in the text marks a line break.
std::string explain(int kind)
{
    const char* id = getBuildingType(kind).explanationId;
    const int produceHours = getProduceTimeSec(kind) / SECONDS_PER_HOUR;
    const int buildHours = getBuildingTimeSec(kind) / SECONDS_PER_HOUR;
    std::string text = kind == BuildingKind::Random
                           ? getText(id, produceHours, buildHours)
                           : getText(id, getProductSizeWhenComplete(kind), produceHours, buildHours);
    std::ranges::replace(text, '|', '\n');
    return text;
}

} // namespace

qnWindowConstruction* qnWindowConstruction::make(rt::Node& parent, int zOrder)
{
    auto* window = rt::make<qnWindowConstruction>();
    window->setName("window_construction");
    window->show(parent, zOrder);
    return window;
}

// make shows the window before its caller can get here, so m_field is -1 until this is called; it
// has to come before the player can build.
void qnWindowConstruction::setSelectedField(qnMainPost* homeBase, int field)
{
    m_homeBase = homeBase;
    m_field = field;
}

void qnWindowConstruction::initWindow(bool modal)
{
    qnWindowUpgradeCommon::initWindow(modal);
    // Everything placed through fromOrigin counts from this point, so it is set before the first
    // button.
    m_origin = windowCentre() + ORIGIN_FROM_CENTRE * uiScale();
    addCommonBg("ui/back_8", m_origin);
    ::addButton(*addMenu(*this), "ui/button_4", CLOSE_BUTTON, fromOrigin(CLOSE_BUTTON_CENTRE), [this](int id) {
        menuCallback(id);
    })->setAnchorPoint(rt::ANCHOR_CENTRE);
    initShopItemList();
}

// The label and the cost row have to exist before selectItem fills them, and both hang on the
// background. The first selection passes false, so opening the window makes no tap sound.
void qnWindowConstruction::initShopItemList()
{
    m_explanation = addText(*m_bgSprite, "", EXPLANATION_LOOK, {.at = EXPLANATION_POS});
    m_costRow = place(*m_bgSprite, rt::make<rt::Node>(), {});
    std::vector<std::string> items;
    for (const int kind : LISTED_KINDS)
        items.push_back(std::to_string(kind));
    initList(std::move(items), BuildingKind::Count);
    selectItem(false);
}

void qnWindowConstruction::setPageItem(rt::Menu& menu, int, const std::string&, int slotInPage, int order)
{
    const BuildingType& type = getBuildingType(LISTED_KINDS[static_cast<std::size_t>(order)]);
    qnSprite* image = makeSprite(type.buttonSprite);
    // The mark is added only while an item is being made, so a change of selection shows once the
    // page is built again.
    if (order == m_selectedItem)
        addEffect(*image, "effect_37", {.at = SELECTION_IN_ITEM, .anchor = rt::ANCHOR_BOTTOM_LEFT, .z = 1});
    ::addButton(menu, image, FIRST_ITEM_ID + slotInPage, getSubItemPos(slotInPage),
                [this](int id) { qnCommonWindowList::menuCallback(id); });
}

rt::Vec2 qnWindowConstruction::getSubItemPos(int slotInPage) const
{
    // Slot 4 is column 1 of row 1: (33 + 192, -22 - 153) gives (225, -175) from the origin.
    return fromOrigin(FIRST_ITEM + ITEM_STEP * rt::Vec2(slotInPage % COLUMNS, slotInPage / COLUMNS));
}

int qnWindowConstruction::getSelectedKind() const
{
    return LISTED_KINDS[static_cast<std::size_t>(m_selectedItem)];
}

void qnWindowConstruction::selectItem(bool byPlayer)
{
    if (byPlayer)
        playUiSound(UiSound::TAP);
    m_cost.setValue(Resource::Stone, getRequireStoneForBuild(getSelectedKind()));
    m_explanation->setString(explain(getSelectedKind()));
    updateAssetInfo();
    // Greyed, it still takes a tap, to say what is lacking.
    addButton(ButtonKind::Build, fromOrigin(BUILD_BUTTON), qnSave::getInstance()->isCanUseAsset(m_cost))
        ->setEnabled(true);
    // Sets the page up afresh so that the mark moves to the newly selected item.
    setPage(m_page);
}

void qnWindowConstruction::updateAssetInfo()
{
    // The row is emptied first, or the last kind's price would stay under the new one. A price of
    // 0 leaves it empty.
    m_costRow->removeAllChildren();
    if (const int stones = m_cost.getValue(Resource::Stone); stones > 0) {
        addSprite(*m_costRow, RESOURCE_ICONS[Resource::Stone], {.at = COST_ICON, .anchor = rt::ANCHOR_CENTRE});
        addDigits(*m_costRow, Digits::AMOUNT, std::to_string(stones), {.at = COST_RIGHT, .anchor = rt::ANCHOR_RIGHT});
    }
}

void qnWindowConstruction::clickButton(int kind)
{
    qnWindowUpgradeCommon::clickButton(kind);
    // A second tap can arrive before the window has gone.
    if (kind == ButtonKind::Build && !isClosing())
        clickBuild();
}

// A refusal changes nothing and leaves the window open for another choice. Otherwise the
// construction and the payment are both made before the one save, so that neither is stored
// without the other.
void qnWindowConstruction::clickBuild()
{
    qnSave& save = *qnSave::getInstance();
    if (!save.isCanUseAsset(m_cost)) {
        playUiSound(UiSound::REFUSED);
        qnPopupWindowManager::getInstance()->addPopupWindow(getParent(), getText("msg_lack_stone"));
        return;
    }
    qnGame::getInstance()->startConstructBuilding(m_field, getSelectedKind());
    save.useAsset(m_cost);
    save.saveGame();
    if (m_homeBase) {
        // The refresh comes before showField, which needs the field's timer up to date to bring
        // the right area into view. Without a home base the construction is still started and
        // saved.
        m_homeBase->initBuilding(m_field, true);
        m_homeBase->showField(m_field);
    }
    playUiSound(UiSound::APPLIED);
    closeWindow();
}

// Closes the window whatever the id. The list items therefore name the base class's menuCallback
// in full; a plain call there would end up here.
void qnWindowConstruction::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnWindowConstruction::menuCallback click=%d", id);
    playUiSound(UiSound::TAP);
    closeWindow();
}
