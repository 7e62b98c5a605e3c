#pragma once

#include "game/ui/Layout.h"

// The large buttons along the bottom edge of the home base, the world map and the result screen.

/// From left to right.
enum class CornerSlot { Left, InnerLeft, InnerRight, Right };

qnMenuItemSprite* addCornerButton(rt::Menu& menu, rt::Node* image, int id, CornerSlot slot, ButtonHandler handler);

/// Carries the mark for new parts and the castle's fires, which follow the save once a second.
qnSprite* makeUpgradeButtonImage();
qnSprite* makeShopButtonImage();
