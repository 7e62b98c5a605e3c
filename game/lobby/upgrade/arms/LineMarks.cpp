/*
 * Puts selection, equipment and lock marks in the centre of a button through one shared helper,
 * which returns the sprite for further changes such as scaling.
 */
#include "game/lobby/upgrade/arms/LineMarks.h"

#include "game/ui/Layout.h"

namespace {

// Marks share the same centre, so these values decide what covers what: selected over equipped,
// and both over the lock.
constexpr int SELECTED_Z = 100;
constexpr int EQUIPPED_Z = 99;
constexpr int LOCK_Z = 90;

qnSprite* addMark(qnSprite& button, const char* spriteId, int zOrder)
{
    return addSprite(button, spriteId,
                     {.at = button.getContentSize() * 0.5f, .anchor = rt::ANCHOR_CENTRE, .z = zOrder});
}

} // namespace

void LineMarks::addSelected(qnSprite& button, bool large)
{
    addMark(button, large ? "effect_31" : "effect_29", SELECTED_Z);
}

void LineMarks::addEquipped(qnSprite& button, bool large)
{
    addMark(button, large ? "effect_32" : "effect_30", EQUIPPED_Z);
}

void LineMarks::addLargeLock(qnSprite& button)
{
    addMark(button, "effect_28", LOCK_Z);
}

void LineMarks::addLock(qnSprite& button, float scale)
{
    addMark(button, "effect/28/effect_0", LOCK_Z)->setScale(scale);
}
