#pragma once

#include "game/data/ids/PartsTypes.h"
#include "game/data/save/qnGameResourceData.h"
#include "game/lobby/upgrade/common/qnCommonWindowList.h"
#include "game/ui/windows/qnPopupWindowManager.h"

#include <array>

class qnInventoryListener;
class qnScrolledBoard;
class qnSemiHtmlTextManager;

/// The action buttons of an upgrade window. A refresh is named after the button that caused it.
namespace ButtonKind {
enum : int { None = -1, Upgrade, Equip, Repair, Buy, Detail, Sell, Build, WatchAd, Count };
}

/// The base of the upgrade pages, the parts windows, the shop and the construction window: an explanation panel with a
/// price, action buttons, the sale of a part, and a refresh that waits for the next frame.
class qnWindowUpgradeCommon : public qnCommonWindowList, public qnPopupWindowListener {
public:
    static constexpr int FIRST_BUTTON_ID = 1000; ///< Plus a ButtonKind.
    static constexpr int NO_LEVEL = -1;

    void initWindow(bool modal) override;
    /// Of two requests in one frame the later one counts, but for a sale's: only that refresh lists the parts again,
    /// and it renews all that the others would. One made during the refresh is dropped.
    void requireUpdateUpgradeWindow(int kind);
    void update(float dt) override;
    void clickPopupWindow(int popupId, int button, void* data) override;
    /// Of the action buttons.
    void menuCallback(int id);

protected:
    /// @param position The top-left corner of the background, from which everything is placed.
    void initUpgradeWindow(rt::Vec2 position, bool modal);
    /// Makes this a whole window: the large background, which becomes the origin, the close button and the resources.
    void addUpgradeFrame();
    /// The window position of an offset from the origin, in design points.
    rt::Vec2 fromOrigin(rt::Vec2 offset) const { return m_origin + offset * uiScale(); }

    /// Puts the board into a new scroll area left of the panel, in place of the one before.
    void showBoard(qnScrolledBoard& board, qnInventoryListener& listener);

    /// Opens the detail popup for ButtonKind::Detail.
    virtual void clickButton(int kind);
    virtual void doRequireUpdateUpgradeWindow(int /*kind*/) {}

    qnSprite* addExplanationWindow(rt::Vec2 topLeft, int fontSize);
    void setExplanationWindow(std::string_view markup);
    /// Also adds the button that shows the text.
    void setDetailExplanation(std::string text);

    /// Both replace the button of that kind.
    rt::MenuItem* addButton(int kind, rt::Vec2 topLeft, bool enabled);
    rt::MenuItem* addButton(int kind, std::string_view spriteId, rt::Vec2 topLeft, bool enabled);
    void removeButtons();
    /// In the row of one or two buttons under the panel.
    rt::Vec2 getButtonPos(int index, int count) const;

    /// Shows the first two resources of a price.
    void updateRequireAsset(const qnGameResourceData& price);
    void updateCash(const std::string& text);
    void updateUpgradeAsset() { updateRequireAsset(m_upgradeAsset); }

    /// Offers the level after this one at a price. A line at its maximum offers nothing.
    void offerNextLevel(int level, int maxLevel, const qnGameResourceData& price);
    void offerPrice(const qnGameResourceData& price);
    bool isMaxLevel() const { return m_nextLevel == NO_LEVEL; }
    /// The first line of the panel.
    std::string getLevelHeader() const;
    /// Pays for the offer, makes the change, saves and asks for a refresh; false when it cannot be taken.
    /// Bring the offer up to date first: two clicks can come before one refresh.
    bool takeOffer(int refreshKind, const std::function<void()>& change);
    /// Saves a change that is made, and asks for a refresh.
    void commitChange(int refreshKind);

    /// Asks the player first.
    void clickSellParts(int uniqueIndex);

    rt::Vec2 m_origin{};
    int m_currentLevel = NO_LEVEL;
    int m_nextLevel = NO_LEVEL; ///< NO_LEVEL at the maximum.
    int m_infoIndex = -1;       ///< The line or slot that the panel is about.
    bool m_canUpgrade = false;
    bool m_canEquip = false;
    qnGameResourceData m_upgradeAsset;
    rt::Ref<qnSprite> m_explanationBg;

private:
    void removeButton(int kind);

    std::array<rt::Ref<rt::Menu>, ButtonKind::Count> m_buttons; ///< Each button has a menu of its own.
    rt::Ref<qnSemiHtmlTextManager> m_explanationText;
    rt::Ref<rt::Node> m_priceRows;
    rt::Ref<rt::Node> m_scrollLayer;
    std::string m_detailText;
    bool m_busy = false; ///< A button's handler is running.
    std::optional<int> m_refreshKind;
    int m_sellPopupId = qnPopupWindowManager::NO_POPUP;
    int m_sellUniqueIndex = NO_PART;
    qnGameResourceData m_sellPrice;
};
