#pragma once

#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"

/// One tab's page of the upgrade hub, which is its parent.
class qnUpgradePage : public qnWindowUpgradeCommon {
public:
    /// Builds the page. The position is the top-left corner of the hub's background.
    void initUpgradeWindow(rt::Vec2 position);

protected:
    /// Builds what stands left of the explanation panel, and shows the first selection.
    virtual void initUpgradeWindows() = 0;

    /// The picture under the page's round buttons.
    qnSprite* addPageBg(std::string_view spriteId);
    /// Makes the list one page of items named "0", "1" and so on, and selects the first.
    void initNumberedList(int count);
    /// The window position of a point measured from the top-left corner of the page's picture.
    rt::Vec2 fromPageBg(rt::Vec2 offset) const;
    /// Five places on a ring, clockwise from the top, and then its centre.
    rt::Vec2 getRingPos(int slot) const;
    void addRoundButton(rt::Menu& menu, qnSprite* image, int slotInPage);

    /// Makes a change as `takeOffer` does. Each BuildingField that it opens is drawn anew at the home base and told
    /// of while it stays unbuilt.
    void takeOfferOpeningFields(int refreshKind, const std::function<void()>& change);

private:
    void announceBuildingField(int field);
};
