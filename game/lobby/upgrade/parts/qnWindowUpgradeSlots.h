#pragma once

#include "game/lobby/upgrade/qnUpgradePage.h"

#include <span>

class qnWindowUpgradeParts;

/// What the castle page and the hero page share: a figure made of the equipped parts, and around it a button for each
/// slot that opens the parts window.
class qnWindowUpgradeSlots : public qnUpgradePage {
public:
    /// The refresh that the parts window asks for.
    static constexpr int PARTS_CHANGED = ButtonKind::None;

protected:
    struct Look {
        const char* background;
        std::span<const char* const> slotButtons;
        int firstPartsType; ///< That of slot 0.
        Placement figure;   ///< On the background.
    };

    explicit qnWindowUpgradeSlots(const Look& look) : m_look(look) {}

    /// Shows the stats and the action buttons.
    virtual void updateUpgradeInfo() = 0;
    virtual qnSprite* makeFigure() const = 0;
    virtual qnWindowUpgradeParts* makePartsWindow() const = 0;

    void initUpgradeWindows() override;
    void clickButton(int kind) override;
    void doRequireUpdateUpgradeWindow(int kind) override;

private:
    void setPageItem(rt::Menu& menu, int page, const std::string& name, int slotInPage, int order) override;
    void selectItem(bool byPlayer) override;
    void openPartsWindow(int slot);
    void updateFigure();

    Look m_look;
    rt::Ref<rt::Node> m_figureStand; ///< Scales the figure as a whole, which its own scale would not.
};
