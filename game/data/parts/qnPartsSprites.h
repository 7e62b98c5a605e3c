#pragma once

#include "engine/core/qnTypes.h"
#include "game/data/ids/Stages.h"

#include <span>

class qnSprite;

/// Where the hero stands on the castle.
inline constexpr CVector2<float> HERO_SPRITE_POS{0, 78};

/// A figure put together from parts. A part that cannot be found is left out; without its base there is no figure.
struct qnPartsSprite {
    qnSprite* sprite = nullptr;
    qnSprite* weapon = nullptr; ///< One of the figure's children.
};

/// `equipped` holds the parts' unique indexes by CastleSlot. The field chooses between wheels, hull and rotors.
qnPartsSprite makeTowerSpriteByParts(std::span<const int> equipped, FieldType field);

/// `equipped` holds the parts' unique indexes by HeroSlot. The figure stands at HERO_SPRITE_POS.
qnPartsSprite makeHeroSpriteByParts(std::span<const int> equipped);
