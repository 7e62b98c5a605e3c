/*
 * Shows used and total inventory room and runs the purchase of more. A tap on either menu item
 * leads to menuCallback, which refuses at the limit or stores an offer and opens a question;
 * clickPopupWindow checks that offer again before it changes the save. The labels are not told of
 * changes: a timer reads the save twice a second, which also picks up changes made elsewhere.
 */
#include "game/lobby/upgrade/parts/qnLayerInventoryInfo.h"

#include "engine/core/qnLogger.h"
#include "game/data/save/qnSave.h"
#include "game/ui/Digits.h"
#include "game/ui/Sounds.h"
#include "game/ui/Texts.h"

namespace {

constexpr int SLOTS_PER_PURCHASE = 5;
constexpr int MAX_CAPACITY = 100;
constexpr float UPDATE_SECONDS = 0.5f;

constexpr int EXTEND_BUTTON = 0;
constexpr int MENU_Z = 10000;
constexpr Placement USED_COUNT{.at = {60, 17}, .anchor = rt::ANCHOR_RIGHT};
constexpr Placement CAPACITY{.at = {124, 17}, .anchor = rt::ANCHOR_RIGHT};
constexpr Placement PLUS_BUTTON{.at = {1, 0.5f}, .anchor = rt::ANCHOR_BOTTOM_RIGHT};

void refuse(rt::Node* parent, std::string_view textId)
{
    playUiSound(UiSound::REFUSED);
    qnPopupWindowManager::getInstance()->addPopupWindow(parent, getText(textId));
}

} // namespace

qnLayerInventoryInfo* qnLayerInventoryInfo::make(rt::Vec2 bottomLeft)
{
    auto* panel = rt::make<qnLayerInventoryInfo>();
    panel->setPosition(bottomLeft);
    return panel;
}

qnLayerInventoryInfo::qnLayerInventoryInfo()
{
    Node::setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    qnSprite* background = makeSprite("ui/back_9");
    // The counts hang on the background, which itself becomes the image of a menu item below.
    m_usedLabel = addDigits(*background, Digits::USED, "", USED_COUNT);
    m_capacityLabel = addDigits(*background, Digits::CAPACITY, "", CAPACITY);

    rt::Menu* menu = addMenu(*this, MENU_Z);
    menu->setPosition(0, 0);
    const auto onTap = [this](rt::MenuItem*) { menuCallback(EXTEND_BUTTON); };
    place(*menu, rt::make<rt::MenuItem>(background, nullptr, nullptr, onTap), {.anchor = rt::ANCHOR_BOTTOM_LEFT});
    place(*menu, qnMenuItemSprite::create(makeSprite("ui/button_plus"), nullptr, nullptr, onTap), PLUS_BUTTON);

    // Fills the empty labels at once; the timer alone would leave them blank for the first half
    // second.
    showCounts();
    schedule("showCounts", UPDATE_SECONDS, [this](float) { showCounts(); });
}

void qnLayerInventoryInfo::showCounts()
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    m_usedLabel->setString(std::to_string(progress.getInventorySize()));
    m_capacityLabel->setString(std::to_string(progress.inventoryCapacity));
}

void qnLayerInventoryInfo::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnLayerInventoryInfo::menuCallback click=%d", id);
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    // Refuses when a whole purchase no longer fits: 95 still passes and leads to 100, while 96
    // would lead to 101.
    if (progress.inventoryCapacity > MAX_CAPACITY - SLOTS_PER_PURCHASE) {
        refuse(getParent(), "full_increase_inventory");
        return;
    }
    playUiSound(UiSound::TAP);
    // The offer is kept as the question shows it, so the answer charges that price and gives that
    // room even if the save changes in the meantime.
    m_offeredCapacity = progress.inventoryCapacity + SLOTS_PER_PURCHASE;
    m_offeredPrice = progress.getBuyInventoryLifestone();
    m_popupId = qnPopupWindowManager::getInstance()->addPopupWindow(
        getParent(), getText("ask_buy_inventory", progress.inventoryCapacity, m_offeredCapacity, m_offeredPrice),
        PopupButton::Ok, PopupButton::Cancel, this);
}

void qnLayerInventoryInfo::clickPopupWindow(int popupId, int button, void*)
{
    if (popupId != m_popupId || button != PopupAnswer::Ok)
        return;
    qnSave& save = *qnSave::getInstance();
    int& capacity = save.getGameProgressDataRef().inventoryCapacity;
    // Tested at the answer, since the balance may have fallen while the popup was open.
    if (!save.isCanUseAsset(Resource::Lifestone, m_offeredPrice)) {
        refuse(getParent(), "msg_lack_lifestone");
    } else if (capacity >= m_offeredCapacity) {
        // If a question to go from 20 to 25 is answered twice, the second answer finds 25 >= 25
        // and takes no lifestones.
        playUiSound(UiSound::REFUSED);
    } else {
        capacity = m_offeredCapacity;
        save.useAsset(Resource::Lifestone, m_offeredPrice);
        playUiSound(UiSound::APPLIED);
        // Comes last, so that the new room and its payment are saved together.
        save.saveGame();
    }
}
