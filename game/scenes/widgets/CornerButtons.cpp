/*
 * Builds the large bottom buttons: two functions make the images, and addCornerButton() puts an
 * image into a menu at one of four slots. The upgrade image looks after itself, with a timer that
 * rereads the save for its new-parts mark and its fires.
 */
#include "game/scenes/widgets/CornerButtons.h"

#include "game/data/save/qnSave.h"
#include "game/scenes/widgets/qnCastleBurnMarks.h"

namespace {

constexpr float BOTTOM_MARGIN = 5;
/// By CornerSlot: from the window's left edge or, when negative, from its right edge.
constexpr float SLOT_X[] = {5, 174, -334, -165};

// In the upgrade button.
constexpr rt::Vec2 NEW_MARK_POS{154, 53};
constexpr qnCastleBurnMarks::Places BURN_PLACES{{{28, 94}, {117, 103}, {89, 181}}};
constexpr float MARK_CHECK_SECONDS = 1;

bool hasNewParts()
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    return progress.isExistNewCastlePartsInInventory() || progress.isExistNewHeroPartsInInventory();
}

} // namespace

qnMenuItemSprite* addCornerButton(rt::Menu& menu, rt::Node* image, int id, CornerSlot slot, ButtonHandler handler)
{
    const float inset = SLOT_X[static_cast<std::size_t>(slot)] * uiScale();
    // Both sides move inward by the safe area's origin. At UI scale 1, in a window 1000 wide with
    // an origin of 20, Left lands at 25 and InnerRight at 1000 - 334 - 20 = 646.
    const float x = inset < 0 ? windowSize().x + inset - g_safeAreaOrigin.x : inset + g_safeAreaOrigin.x;
    qnMenuItemSprite* button = addButton(menu, image, id, {x, BOTTOM_MARGIN * uiScale()}, std::move(handler));
    // addButton() takes a top-left position; with this anchor the same point is the bottom-left
    // corner, and the margin is measured up to the button's lower edge.
    button->setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    return button;
}

qnSprite* makeUpgradeButtonImage()
{
    qnSprite* image = makeSprite("uiworld/wui_0");
    qnSprite* newMark = addSprite(*image, "effect_89", {.at = NEW_MARK_POS});
    // Set here as well as in the timer, which first fires a second later.
    newMark->setVisible(hasNewParts());
    qnCastleBurnMarks* burnMarks = place(*image, rt::make<qnCastleBurnMarks>(BURN_PLACES), {.z = 1});
    // The timer belongs to the image and holds plain pointers to two of its children, so neither
    // may be removed while the image lives on.
    image->schedule("marks", MARK_CHECK_SECONDS, [newMark, burnMarks](float) {
        newMark->setVisible(hasNewParts());
        burnMarks->updateTowerBurnEffect();
    });
    return image;
}

qnSprite* makeShopButtonImage()
{
    qnSprite* image = makeSprite("effect/36/effect_0");
    addSprite(*image, "effect_36", {.z = 2});
    return image;
}
