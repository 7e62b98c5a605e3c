#pragma once

class qnSprite;

/// The marks on a round upgrade button. The large ones are for the button that crowns a page.
namespace LineMarks {
void addSelected(qnSprite& button, bool large);
void addEquipped(qnSprite& button, bool large);
void addLargeLock(qnSprite& button);
/// The same lock, still and shrunk. It also suits a card.
void addLock(qnSprite& button, float scale);
} // namespace LineMarks
