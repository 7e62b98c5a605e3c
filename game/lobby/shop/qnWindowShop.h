#pragma once

#include "engine/services/qnCommonAdManager.h"
#include "game/lobby/shop/qnWindowShopCard.h"
#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"

class qnTabBar;
struct qnShopItem;

/// The shop: four tabs of cards, each bought with a resource or by watching an ad.
class qnWindowShop : public qnWindowUpgradeCommon, public qnInventoryListener, public qnCommonAdManager {
public:
    static qnWindowShop* make(rt::Node& parent, int zOrder);

    qnWindowShop();
    ~qnWindowShop() override;

    void initWindow(bool modal) override;
    /// Shows a ShopTab, with its first card selected.
    void selectSubMenu(int tab);
    void selectInventory(rt::Node& source, int cell) override;
    void onAdComplmented(AdNetwork type, const std::string& placement, bool skipped) override;

private:
    void clickButton(int kind) override;
    void doRequireUpdateUpgradeWindow(int kind) override;

    void initSubMenu();
    const qnShopItem& getSelectedItem() const;
    void initShopItemInfo();
    void offerItem(const qnShopItem& item);
    void updateRemainAdTime();
    void clickBuy();
    void showAd(int itemIndex);
    void finishAd(bool skipped);

    rt::Ref<qnTabBar> m_tabs;
    rt::Ref<qnWindowShopCard> m_cards;
    bool m_adsReserved = false;
    std::optional<int> m_adItemIndex; ///< What the running ad is shown for.
};

/// The open shop, if any.
extern qnWindowShop* g_windowShop;
