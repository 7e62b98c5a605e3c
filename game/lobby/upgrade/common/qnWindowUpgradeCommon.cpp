/*
 * Runs the shared cycle of offer, click and refresh for windows that spend resources. A derived
 * window records an offer with offerNextLevel or offerPrice, draws the price and adds its buttons;
 * a click comes back through menuCallback to clickButton, from which takeOffer can be called. A
 * change is saved at once through commitChange, but the redraw is just noted in m_refreshKind and
 * left to the next update. Selling takes a longer way: clickSellParts asks, and clickPopupWindow
 * does the work once the player agrees.
 */
#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"

#include "engine/core/qnLogger.h"
#include "engine/ui/qnSemiHtmlTextManager.h"
#include "game/data/Checked.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/lobby/upgrade/common/qnLayerGameResourceAll.h"
#include "game/lobby/upgrade/common/qnScrolledBoard.h"
#include "game/lobby/upgrade/common/qnWindowUpgradeCommonScrollViewLayer.h"
#include "game/ui/Digits.h"
#include "game/ui/Texts.h"
#include "game/ui/parts/PartsCard.h"

namespace {

// From the origin.
constexpr rt::Vec2 PANEL_OFFSET{587, -178};
constexpr rt::Vec2 DETAIL_BUTTON_OFFSET{869, -188};
constexpr float BUTTON_ROW_Y = -492;
constexpr float SINGLE_BUTTON_X = 678;
constexpr std::array<float, 2> PAIRED_BUTTON_X{593, 767};

// In the panel.
constexpr rt::Vec2 TEXT_TOP_LEFT{13, 270};
constexpr float TEXT_WIDTH = 320;
constexpr int TEXT_LEADING = 2;
constexpr rt::Vec2 PRICE_ICON{45, 92};
constexpr rt::Vec2 PRICE_RIGHT{315, 85};
constexpr rt::Vec2 PRICE_ROW_STEP{0, -50};
constexpr float PRICE_ROWS = 2;
constexpr TextLook CASH_LOOK{.box = {240, 36}, .horizontal = rt::HAlign::Right, .vertical = rt::VAlign::Centre};

constexpr std::array<const char*, ButtonKind::Count> BUTTON_SPRITES{
    "ui/button_0",        "ui/button_1",     "ui/button_2", "ui/button_3",
    "effect/27/effect_0", "ui/sellbutton_0", "ui/button_6", "ui/common_button_red"};
constexpr float REPEAT_DELAY_SECONDS = 0.5f;
constexpr float REPEAT_PERIOD_SECONDS = 0.15f;

void addAdCaption(rt::Node& image, bool enabled)
{
    constexpr int SIZE = 36;
    constexpr rt::Vec2 CENTRE{83, 64};
    constexpr float MAX_WIDTH = 114;
    constexpr float OUTLINE_WIDTH = 2;
    constexpr qnColorF DISABLED_COLOR{0.6f, 0.6f, 0.6f, 1};

    rt::Label* label = addText(image, getText("button_ads"),
                               {.size = SIZE,
                                .horizontal = rt::HAlign::Centre,
                                .vertical = rt::VAlign::Centre,
                                .color = enabled ? COLOR_WHITE : DISABLED_COLOR},
                               {.at = CENTRE, .anchor = rt::ANCHOR_CENTRE, .z = 1});
    label->enableOutline(rt::BLACK, OUTLINE_WIDTH);
    // Shrinks a long caption to fit the button but leaves a short one as it is: a width of 152
    // gives 114 / 152 = 0.75.
    if (const float width = label->getContentSize().x; width > MAX_WIDTH)
        label->setScale(MAX_WIDTH / width);
}

} // namespace

void qnWindowUpgradeCommon::initUpgradeWindow(rt::Vec2 position, bool modal)
{
    // m_bgPos is set along with the origin, so both are valid before the virtual initWindow runs.
    m_origin = m_bgPos = position;
    initWindow(modal);
}

void qnWindowUpgradeCommon::initWindow(bool modal)
{
    qnCommonWindowList::initWindow(modal);
    scheduleUpdate();
}

void qnWindowUpgradeCommon::addUpgradeFrame()
{
    addCommonBg("ui/back_0");
    addCancelButton();
    addChild(qnLayerGameResourceAll::make(m_bgPos + qnLayerGameResourceAll::WINDOW_OFFSET * uiScale()));
    // Until this line fromOrigin still answers with the former origin, so place things in the
    // window after this call.
    m_origin = m_bgPos;
}

void qnWindowUpgradeCommon::showBoard(qnScrolledBoard& board, qnInventoryListener& listener)
{
    if (m_scrollLayer)
        m_scrollLayer->removeFromParent();
    // Kept in a typed pointer as well, since m_scrollLayer is a plain node without getScrollView.
    auto* layer = qnWindowUpgradeCommonScrollViewLayer::make(*this, m_origin);
    m_scrollLayer = layer;
    board.setListener(&listener);
    board.setScrollView(layer->getScrollView());
}

void qnWindowUpgradeCommon::requireUpdateUpgradeWindow(int kind)
{
    // Otherwise a part sold in the frame would stay in the grid, as a card of nothing.
    if (m_refreshKind != ButtonKind::Sell)
        m_refreshKind = kind;
}

void qnWindowUpgradeCommon::update(float)
{
    if (!m_refreshKind)
        return;
    doRequireUpdateUpgradeWindow(*m_refreshKind);
    // Cleared after the refresh, not before: this is what discards a request made while it runs.
    // If it were cleared first, a refresh that asks for another would start one in each frame.
    m_refreshKind.reset();
}

void qnWindowUpgradeCommon::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnWindowUpgradeCommon::menuCallback click=%d", id);
    // Smaller ids do not belong to action buttons. Id 1005 becomes 1005 - 1000 = 5, which is
    // ButtonKind::Sell.
    if (id < FIRST_BUTTON_ID)
        return;
    // The flag is set while clickButton runs, so a click that arrives from inside a handler is
    // refused instead of starting a second one.
    if (m_busy) {
        playUiSound(UiSound::REFUSED);
        return;
    }
    m_busy = true;
    clickButton(id - FIRST_BUTTON_ID);
    m_busy = false;
}

// Other kinds do nothing here. An override has to pass Detail on to this method to keep the popup.
void qnWindowUpgradeCommon::clickButton(int kind)
{
    if (kind == ButtonKind::Detail)
        qnPopupWindowManager::getInstance()->addPopupWindow(getParent(), m_detailText);
}

qnSprite* qnWindowUpgradeCommon::addExplanationWindow(rt::Vec2 topLeft, int fontSize)
{
    if (topLeft == DEFAULT_POSITION)
        topLeft = fromOrigin(PANEL_OFFSET);
    m_explanationBg = addSprite(*this, "ui/back_1", {.at = topLeft, .scale = uiScale(), .z = 1});
    // The price has a node of its own, so it can be cleared and redrawn without touching the text
    // on the same panel.
    m_priceRows = place(*m_explanationBg, rt::make<rt::Node>(), {});
    m_explanationText = rt::make<qnSemiHtmlTextManager>();
    m_explanationText->initManager(m_explanationBg, TEXTURE_FONT_NAME(true), COLOR_WHITE, fontSize,
                                   {TEXT_WIDTH, fontSize + TEXT_LEADING}, TEXT_TOP_LEFT, true);
    return m_explanationBg;
}

// Needs addExplanationWindow first, which creates the text manager. The price methods depend on it
// in the same way for m_priceRows.
void qnWindowUpgradeCommon::setExplanationWindow(std::string_view markup)
{
    m_explanationText->setText(markup);
}

void qnWindowUpgradeCommon::setDetailExplanation(std::string text)
{
    m_detailText = std::move(text);
    addButton(ButtonKind::Detail, fromOrigin(DETAIL_BUTTON_OFFSET), true);
}

rt::MenuItem* qnWindowUpgradeCommon::addButton(int kind, rt::Vec2 topLeft, bool enabled)
{
    // kind serves as an index here and into m_buttons, so it must lie from 0 to Count - 1; None
    // would read before the array.
    return addButton(kind, BUTTON_SPRITES[static_cast<std::size_t>(kind)], topLeft, enabled);
}

rt::MenuItem* qnWindowUpgradeCommon::addButton(int kind, std::string_view spriteId, rt::Vec2 topLeft, bool enabled)
{
    // A kind has one slot in m_buttons. Without this the slot would lose track of the old menu,
    // which would stay in the window beside the new one.
    removeButton(kind);
    qnSprite* image = makeSprite(spriteId);
    if (!enabled)
        image->setShader(qnGame::getInstance()->getGlProgramStateGreyScale());
    if (kind == ButtonKind::WatchAd)
        addAdCaption(*image, enabled);

    rt::Menu* menu = m_buttons[static_cast<std::size_t>(kind)] = addMenu(*this);
    // The leading :: picks the free function, which the member overloads of the same name would
    // otherwise hide.
    qnMenuItemSprite* button =
        ::addButton(*menu, image, FIRST_BUTTON_ID + kind, topLeft, [this](int id) { menuCallback(id); });
    button->setEnabled(enabled);
    if (kind == ButtonKind::Upgrade)
        markSight(button, Sight::UpgradeButton);
    if (kind == ButtonKind::Repair)
        markSight(button, Sight::RepairButton);
    // Repair alone repeats its click, with a delay of 0.5 s and a period of 0.15 s, and just when
    // it is added as enabled.
    if (kind == ButtonKind::Repair && enabled)
        button->setAutoClick(REPEAT_DELAY_SECONDS, REPEAT_PERIOD_SECONDS);
    if (kind == ButtonKind::Detail) {
        button->setUseSelectedAnimation(false);
        addSprite(*button, "effect_27", {.anchor = rt::ANCHOR_BOTTOM_LEFT, .z = 1});
    }
    return button;
}

void qnWindowUpgradeCommon::removeButton(int kind)
{
    // Moving the menu out empties the slot, and the local reference keeps the menu alive until
    // removeFromParent has returned. An empty slot is skipped, so removeButtons can run over kinds
    // that were not added.
    if (const rt::Ref<rt::Menu> menu = std::move(m_buttons[static_cast<std::size_t>(kind)]))
        menu->removeFromParent();
}

void qnWindowUpgradeCommon::removeButtons()
{
    for (int kind = 0; kind < ButtonKind::Count; ++kind)
        removeButton(kind);
}

rt::Vec2 qnWindowUpgradeCommon::getButtonPos(int index, int count) const
{
    // Any other row has no places of its own, and puts its buttons at the origin's edge.
    float x = 0;
    // A lone button ignores index. Of two, index 1 gives x = 767, and an index outside the pair
    // gives 0.
    if (count == 1)
        x = SINGLE_BUTTON_X;
    else if (count == 2)
        x = elementOr(PAIRED_BUTTON_X, index, 0.0f);
    return fromOrigin({x, BUTTON_ROW_Y});
}

void qnWindowUpgradeCommon::updateRequireAsset(const qnGameResourceData& price)
{
    m_priceRows->removeAllChildren();
    float row = 0;
    // Rows are counted apart from resources, so zero amounts leave no gap. If the first amounts
    // are 0, 300 and 5, the 300 is at the top and the 5 one step lower, with its icon at y = 92 -
    // 50 = 42; later amounts are not shown.
    for (int resource = 0; resource < Resource::Count && row < PRICE_ROWS; ++resource) {
        const int amount = price.getValue(resource);
        if (amount < 1)
            continue;
        const rt::Vec2 shift = PRICE_ROW_STEP * row++;
        addSprite(*m_priceRows, RESOURCE_ICONS[static_cast<std::size_t>(resource)],
                  {.at = PRICE_ICON + shift, .anchor = rt::ANCHOR_CENTRE});
        addDigits(*m_priceRows, Digits::AMOUNT, std::to_string(amount),
                  {.at = PRICE_RIGHT + shift, .anchor = rt::ANCHOR_RIGHT});
    }
}

void qnWindowUpgradeCommon::updateCash(const std::string& text)
{
    // Shares its node with updateRequireAsset, so a cash price and a resource price replace each
    // other.
    m_priceRows->removeAllChildren();
    addSprite(*m_priceRows, "ui/coldui_4", {.at = PRICE_ICON, .anchor = rt::ANCHOR_CENTRE});
    place(*m_priceRows,
          makeTextLabel(text, CASH_LOOK.color, "", CASH_LOOK.size, CASH_LOOK.box, CASH_LOOK.horizontal,
                        CASH_LOOK.vertical),
          {.at = PRICE_RIGHT, .anchor = rt::ANCHOR_RIGHT, .z = 1});
}

void qnWindowUpgradeCommon::offerNextLevel(int level, int maxLevel, const qnGameResourceData& price)
{
    m_currentLevel = level;
    // Must be set before isMaxLevel is asked below. Level 4 of 5 offers level 5; level 5 of 5
    // gives NO_LEVEL.
    m_nextLevel = level < maxLevel ? level + 1 : NO_LEVEL;
    offerPrice(isMaxLevel() ? qnGameResourceData() : price);
    // Affordability alone does not decide: at the maximum the price is empty, and the upgrade must
    // still be ruled out.
    m_canUpgrade = m_canUpgrade && !isMaxLevel();
}

void qnWindowUpgradeCommon::offerPrice(const qnGameResourceData& price)
{
    m_upgradeAsset = price;
    m_canUpgrade = qnSave::getInstance()->isCanUseAsset(price);
}

std::string qnWindowUpgradeCommon::getLevelHeader() const
{
    return isMaxLevel() ? getText("color_desc_show_level_max", m_currentLevel)
                        : getText("color_desc_show_level_upgrade", m_currentLevel, m_nextLevel);
}

bool qnWindowUpgradeCommon::takeOffer(int refreshKind, const std::function<void()>& change)
{
    // This is the answer stored by the last offer; the balance is not asked for again here.
    if (!m_canUpgrade) {
        playUiSound(UiSound::REFUSED);
        return false;
    }
    // The change runs before the payment, so it must leave m_upgradeAsset alone, or the player
    // would pay a price other than the one offered. The single save in commitChange then covers
    // both.
    change();
    qnSave::getInstance()->useAsset(m_upgradeAsset);
    commitChange(refreshKind);
    return true;
}

void qnWindowUpgradeCommon::commitChange(int refreshKind)
{
    qnSave::getInstance()->saveGame();
    playUiSound(UiSound::APPLIED);
    requireUpdateUpgradeWindow(refreshKind);
}

void qnWindowUpgradeCommon::clickSellParts(int uniqueIndex)
{
    playUiSound(UiSound::TAP);
    // Part and price are fixed now, and the popup's id ties the later answer to them. A second
    // question overwrites all three, so an answer to the first popup no longer matches.
    m_sellUniqueIndex = uniqueIndex;
    m_sellPrice = getUpgradePartSellPrice(
        qnSave::getInstance()->getGameProgressData().getUpgradePartsDataInInventory(uniqueIndex));
    m_sellPopupId = qnPopupWindowManager::getInstance()->addPopupWindow(
        getParent(), getText("ask_cell_item_stone", m_sellPrice.getValue(Resource::Stone)), PopupButton::Ok,
        PopupButton::Cancel, this);
}

void qnWindowUpgradeCommon::clickPopupWindow(int popupId, int button, void*)
{
    if (popupId != m_sellPopupId || button != PopupAnswer::Ok)
        return;
    qnSave& save = *qnSave::getInstance();
    qnGameProgressData& progress = save.getGameProgressDataRef();
    // Equip and sell can both be tapped before the refresh that disables the sale.
    if (progress.isEquippedInventory(m_sellUniqueIndex) || !progress.deleteInventoryData(m_sellUniqueIndex))
        return;
    // The price is paid out only once deleteInventoryData has succeeded, so a part that is already
    // gone brings nothing. The test for equipment stands before the deletion, which keeps an
    // equipped part in the inventory.
    save.addAsset(m_sellPrice);
    commitChange(ButtonKind::Sell);
}
