/*
 * Runs the shop window: a tab fills a board of cards, a picked card becomes m_infoIndex, and the
 * panel, price and button are rebuilt from that item. Purchases paid with resources finish within
 * the click. Ads take a longer path, from clickBuy through a posted showAd to the ad callback and
 * a posted finishAd, with m_adItemIndex remembering the item meanwhile. Changes end in a request
 * to update the window, which comes back to initShopItemInfo.
 */
#include "game/lobby/shop/qnWindowShop.h"

#include "engine/audio/qnBGM.h"
#include "engine/services/qnAnalytics.h"
#include "engine/util/qnLib.h"
#include "game/data/hub/qnGame.h"
#include "game/data/hub/qnPurchase.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnShop.h"
#include "game/lobby/shop/ShopOffers.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/lobby/upgrade/common/qnTabBar.h"
#include "game/ui/Texts.h"

#include <utility>

qnWindowShop* g_windowShop = nullptr;

namespace {

constexpr int FONT_SIZE = 18;
constexpr float COUNTDOWN_SECONDS = 1;

constexpr qnTabBar::Layout TABS{.first = {126, -6}, .step = 172};
constexpr rt::Vec2 TAB_TITLE_BOX{136, 51};
constexpr Placement TAB_TITLE{.at = {16, 62}, .z = 1};
constexpr int ENGLISH_TAB_TITLE_SIZE = 24;
constexpr int OTHER_TAB_TITLE_SIZE = 30;

void logAdEnd(int itemIndex, bool skipped)
{
    const std::string index = std::to_string(itemIndex);
    // Skipped ads are counted here too, told apart by the "skip" parameter, and get two further
    // events below.
    analyticsLogEvent("ads_completed", {"place", "shop", "skip", skipped ? "true" : "false"});
    analyticsLogEvent("ads_completed_shop_" + index);
    if (skipped) {
        analyticsLogEvent("ads_completed_skipped", {"place", "shop"});
        analyticsLogEvent("ads_completed_skiped_shop_" + index);
    }
}

} // namespace

qnWindowShop* qnWindowShop::make(rt::Node& parent, int zOrder)
{
    // Set before show, so that code run while the window opens can already find it.
    g_windowShop = rt::make<qnWindowShop>();
    g_windowShop->show(parent, zOrder);
    return g_windowShop;
}

qnWindowShop::qnWindowShop()
{
    setName("window_shop");
    drawItemOfTheDay();
}

qnWindowShop::~qnWindowShop()
{
    // A newer shop may have taken over the pointer, and closing the older one must not clear it.
    if (g_windowShop == this)
        g_windowShop = nullptr;
    qnGame::getInstance()->sendReservedServeLog();
}

void qnWindowShop::initWindow(bool modal)
{
    qnWindowUpgradeCommon::initWindow(modal);
    addUpgradeFrame();
    addExplanationWindow(DEFAULT_POSITION, FONT_SIZE);
    initSubMenu();
    // Needs the tab bar and the explanation panel from the steps above. The timer comes last
    // because its callback reads the selected item.
    selectSubMenu(ShopTab::Lifestones);
    schedule("updateRemainAdTime", COUNTDOWN_SECONDS, [this](float) { updateRemainAdTime(); });
}

void qnWindowShop::initSubMenu()
{
    m_tabs = rt::make<qnTabBar>("qnWindowShop", m_origin, TABS, [this](int tab) { selectSubMenu(tab); });
    addChild(m_tabs, ZOrder::MENU);
    const bool english = qnSave::getInstance()->getLanguage() == Language::English;
    const TextLook look{.size = english ? ENGLISH_TAB_TITLE_SIZE : OTHER_TAB_TITLE_SIZE,
                        .box = TAB_TITLE_BOX,
                        .horizontal = rt::HAlign::Centre,
                        .vertical = rt::VAlign::Centre};
    for (int tab = 0; tab < ShopTab::Count; ++tab)
        addText(m_tabs->addTab("inapp/itab_", 2 * tab), getText("title_shop_" + std::to_string(tab)), look, TAB_TITLE);
}

void qnWindowShop::selectSubMenu(int tab)
{
    m_tabs->select(tab);
    // Ads are reserved on the first tab shown, and again only after finishAd has cleared the flag;
    // other tab changes leave the reservation alone.
    if (!std::exchange(m_adsReserved, true))
        reserveBothAds(qnLib::isMatchProbability(SHOW_ADMOB_RATIO));

    m_cards = rt::make<qnWindowShopCard>();
    showBoard(*m_cards, *this);
    m_cards->initInventory(getShopTabItems(tab));
    m_cards->selectCell(0);
}

void qnWindowShop::selectInventory(rt::Node&, int cell)
{
    // The cell must hold an item, since the id is dereferenced at once.
    m_infoIndex = *m_cards->getId(cell);
    initShopItemInfo();
}

const qnShopItem& qnWindowShop::getSelectedItem() const
{
    return qnShop::getInstance()->getShopItem(m_infoIndex);
}

void qnWindowShop::initShopItemInfo()
{
    const qnShopItem& item = getSelectedItem();
    // Goes first, as it settles m_canUpgrade, which decides whether the button below is enabled.
    offerItem(item);
    updateUpgradeAsset();
    setExplanationWindow(describeShopItem(item));
    removeButtons();
    addButton(item.currency == CURRENCY_AD ? ButtonKind::WatchAd : ButtonKind::Buy, getButtonPos(0, 1), m_canUpgrade);
}

void qnWindowShop::offerItem(const qnShopItem& item)
{
    offerPrice(getShopItemCost(item));
    // The result of offerPrice is only ever narrowed here: an affordable item is still refused
    // when there is no room for it or its ad is still waiting.
    m_canUpgrade =
        m_canUpgrade && canReceiveShopItem(item) && (item.currency != CURRENCY_AD || getAdWaitSeconds(item) == 0);
}

void qnWindowShop::updateRemainAdTime()
{
    const qnShopItem& item = getSelectedItem();
    if (item.currency != CURRENCY_AD)
        return;
    if (const int seconds = getAdWaitSeconds(item); seconds > 0) {
        // The remaining time is appended to a freshly built description, so countdown lines do not
        // pile up from second to second.
        setExplanationWindow(
            describeShopItem(item) + "||" +
            inColor(MarkupColor::WAIT, getText("msg_active_after_minutes", getSmallTimeString(seconds))));
    } else if (!m_canUpgrade && canReceiveShopItem(item)) {
        // Reached when the wait has run out but the button is still disabled. Once the rebuild
        // enables it, m_canUpgrade ends the requests. The canReceiveShopItem test keeps a full
        // inventory, which leaves the button disabled, from causing a rebuild every second.
        requireUpdateUpgradeWindow(ButtonKind::WatchAd);
    }
}

void qnWindowShop::clickButton(int kind)
{
    qnWindowUpgradeCommon::clickButton(kind);
    if (kind == ButtonKind::Buy || kind == ButtonKind::WatchAd)
        clickBuy();
}

void qnWindowShop::clickBuy()
{
    const qnShopItem& item = getSelectedItem();
    // The offer is worked out again, because the wait or the player's stock may have changed since
    // the button was built.
    offerItem(item);
    // The index is captured rather than read later, so a change of selection before the posted
    // call runs cannot switch the item.
    if (m_canUpgrade && item.currency == CURRENCY_AD)
        post([this, index = item.index] { showAd(index); });
    else if (!m_canUpgrade || !qnPurchase::getInstance()->purchaseComplete(item, m_upgradeAsset))
        playUiSound(UiSound::REFUSED);
    requireUpdateUpgradeWindow(ButtonKind::WatchAd);
}

void qnWindowShop::showAd(int itemIndex)
{
    const qnShopItem& item = qnShop::getInstance()->getShopItem(itemIndex);
    // Two clicks of one frame post two of these.
    if (getAdWaitSeconds(item) > 0)
        return;
    analyticsLogEvent("ads_click", {"place", "shop"});
    if (showRandomAds() == AdNetwork::None)
        return;
    m_adItemIndex = itemIndex;
    qnBGM::getInstance()->pause(false);
    // The wait starts when the ad is shown, not when it ends, and is saved at once. A skipped ad
    // therefore uses up the wait as well.
    if (qnDateData* date = findAdDate(item))
        setCurrentDateData(*date);
    qnSave::getInstance()->saveExGame();
    requireUpdateUpgradeWindow(ButtonKind::WatchAd);
}

void qnWindowShop::onAdComplmented(AdNetwork, const std::string&, bool skipped)
{
    // Posting lets showAd finish first, so m_adItemIndex is set even if the callback arrives while
    // the ad is being opened.
    post([this, skipped] { finishAd(skipped); });
}

void qnWindowShop::finishAd(bool skipped)
{
    // Taking the index out makes a repeated callback find nothing, so one shown ad gives at most
    // one reward.
    const std::optional<int> itemIndex = std::exchange(m_adItemIndex, std::nullopt);
    if (!itemIndex)
        return;
    qnBGM::getInstance()->resume(false);
    logAdEnd(*itemIndex, skipped);
    m_adsReserved = false;
    if (!skipped)
        qnPurchase::getInstance()->purchaseComplete(qnShop::getInstance()->getShopItem(*itemIndex));
    requireUpdateUpgradeWindow(ButtonKind::WatchAd);
}

void qnWindowShop::doRequireUpdateUpgradeWindow(int)
{
    initShopItemInfo();
}
