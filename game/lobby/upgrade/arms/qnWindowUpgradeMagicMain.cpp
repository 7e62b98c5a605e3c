/*
 * Draws the magic tree on a scaled background and turns taps into selections. Selecting stores the
 * magic, rebuilds the icons with their marks, and then tells the listener. Marks come from the
 * save at the time of drawing, so a change there shows only after the board is drawn again.
 */
#include "game/lobby/upgrade/arms/qnWindowUpgradeMagicMain.h"

#include "game/data/save/qnSave.h"
#include "game/lobby/upgrade/arms/LineMarks.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"

namespace {

struct Icon {
    const char* sprite;
    rt::Vec2 topLeft; ///< From that of the background.
};

// Indexed by magic; the sprite numbers follow another order, so magic 3 uses "ui/sbutton_5".
constexpr Icon ICONS[Magic::Count] = {{"ui/sbutton_0", {3, -143}},   {"ui/sbutton_1", {173, -73}},
                                      {"ui/sbutton_2", {173, -214}}, {"ui/sbutton_5", {343, -3}},
                                      {"ui/sbutton_7", {343, -143}}, {"ui/sbutton_3", {343, -283}},
                                      {"ui/sbutton_6", {513, -3}},   {"ui/sbutton_8", {513, -143}},
                                      {"ui/sbutton_4", {513, -283}}, {"ui/sbutton_9", {684, -124}}};
constexpr float TAP_BOX_SIZE = 133;
constexpr float LOCK_SCALE = 0.6f;

} // namespace

void qnWindowUpgradeMagicMain::initMagicMain()
{
    m_background = addSprite(*this, "ui/back_3", {.anchor = rt::ANCHOR_BOTTOM_LEFT, .scale = uiScale()});
    // The bounding box includes the scale, so the board gets the size seen on screen.
    resize(m_background->getBoundingBox().size);
    select(qnSave::getInstance()->getGameProgressData().equippedMagic);
}

void qnWindowUpgradeMagicMain::initMagicBoard()
{
    // Without this, a redraw would stack new icons on the old ones.
    m_background->removeAllChildren();
    for (int magic = 0; magic < Magic::Count; ++magic)
        initMagic(magic);
}

void qnWindowUpgradeMagicMain::initMagic(int magic)
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    qnSprite& icon = *addSprite(*m_background, ICONS[magic].sprite, {.at = getIconTopLeft(magic)});
    const bool large = magic == Magic::Ultimate;
    if (magic == m_selectedMagic)
        LineMarks::addSelected(icon, large);
    if (progress.isEquippedMagic(magic))
        LineMarks::addEquipped(icon, large);
    if (progress.isMagicOpened(magic))
        return;
    if (large)
        LineMarks::addLargeLock(icon);
    else
        LineMarks::addLock(icon, LOCK_SCALE);
}

void qnWindowUpgradeMagicMain::select(int magic)
{
    // Has to be set before the redraw, which compares each magic with it to place the selection
    // mark.
    m_selectedMagic = magic;
    initMagicBoard();
    tellListener(magic);
}

rt::Vec2 qnWindowUpgradeMagicMain::getIconTopLeft(int magic) const
{
    // The table counts down from the top edge while y grows upwards: on a background 400 high,
    // magic 0 at -143 lies at y 257.
    return ICONS[magic].topLeft + rt::Vec2(0, m_background->getContentSize().y);
}

void qnWindowUpgradeMagicMain::onTap(rt::Vec2 point)
{
    for (int magic = 0; magic < Magic::Count; ++magic) {
        const rt::Rect box{getIconTopLeft(magic) - rt::Vec2(0, TAP_BOX_SIZE), rt::Vec2(TAP_BOX_SIZE)};
        // Boxes are in unscaled background units, so the tap is divided by the scale. At scale 2 a
        // tap at (100, 400) becomes (50, 200), inside magic 0's box on a background 400 high.
        // Icons are at least 140 apart down a column and 170 across, so these boxes of 133 do not
        // overlap.
        if (box.contains(point / uiScale())) {
            playUiSound(UiSound::TAP);
            select(magic);
            return;
        }
    }
}
