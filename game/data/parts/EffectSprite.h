#pragma once

#include "runtime/core/Geometry.h"

#include <string_view>

class qnSprite;

namespace rt {
class Node;
}

/// The sprite of that id with the blend and scale of the effect table; null when there is none.
qnSprite* makeEffectSprite(std::string_view id);

/// Adds such a sprite to a parent, which it leaves when its animation ends.
qnSprite* playEffectSprite(rt::Node* parent, std::string_view id, rt::Vec2 pos, int zOrder);
