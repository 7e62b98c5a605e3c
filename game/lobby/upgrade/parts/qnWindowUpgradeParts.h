#pragma once

#include "game/data/save/qnGameProgressData.h"
#include "game/lobby/upgrade/common/qnScrolledBoard.h"
#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"

#include <span>

class qnTabBar;
class qnUpgradePartsInventory;
class qnWindowUpgradeSlots;

/// What the castle-parts and the hero-parts window share: a tab for each slot, the grid of the parts that fit it, and
/// the selected part's stats, preview, and equip, upgrade and sell buttons.
class qnWindowUpgradeParts : public qnWindowUpgradeCommon, public qnInventoryListener {
public:
    void initWindow(bool modal) override;
    /// Shows a slot, and from now on has the page under this window refreshed after every change.
    void initUpgradeParts(qnWindowUpgradeSlots& page, int slot);
    void selectInventory(rt::Node& source, int cell) override;

protected:
    using EquipSlots = std::array<int, qnGameProgressData::EQUIP_SLOTS>;

    struct Look {
        const char* logName;
        EquipSlots qnGameProgressData::*equipped;
        int firstPartsType;               ///< That of slot 0.
        std::span<const int> tabPictures; ///< By slot; see qnTabBar::addTab.
        rt::Vec2 sellButton;              ///< From the origin.
        Placement preview;                ///< On the panel.
    };

    explicit qnWindowUpgradeParts(const Look& look) : m_look(look) {}

    virtual qnSprite* makePreview(const EquipSlots& slots) const = 0;
    virtual std::string getDetailText(const qnUpgradePartsData& part) const = 0;
    /// A markup line on what else sets the part apart; may be empty.
    virtual std::string getKindLine(const qnUpgradePartsData& /*part*/) const { return ""; }
    /// Adds pictures to a node that covers the panel.
    virtual void decoratePanel(rt::Node& /*panel*/, const qnUpgradePartsData& /*part*/) const {}

private:
    void clickButton(int kind) override;
    void doRequireUpdateUpgradeWindow(int kind) override;

    void selectSubMenu(int slot);
    void reloadGrid(int cell);
    void clearUpgradeInfo();
    void initUpgradeInfo(int uniqueIndex);
    void offerUpgrade(const qnUpgradePartsData& part);
    std::string describe(int uniqueIndex, const qnUpgradePartsData& part) const;
    void clickEquip(int uniqueIndex);
    void clickUpgrade(int uniqueIndex);
    void refreshPage();
    EquipSlots& equipSlots() const;

    Look m_look;
    std::size_t m_slot = 0;
    rt::Ref<qnTabBar> m_tabs;
    rt::Ref<qnUpgradePartsInventory> m_grid;
    rt::Ref<rt::Node> m_panelPictures;
    rt::WeakRef<qnWindowUpgradeSlots> m_pageBelow;
};
