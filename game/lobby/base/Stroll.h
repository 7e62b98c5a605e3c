#pragma once

#include "engine/core/qnTypes.h"

class qnSprite;

// How the figures of the home base get about.

/// A place with whole coordinates in an area, borders included. The area may lie below or left of the origin.
CVector2<float> getRandomPlace(const qnRect<int>& area);

/// Moves a position by a distance toward a target, and turns the sprite to face that way.
/// True once it has come as far across as the target; the height plays no part in that.
bool strollToward(CVector2<float>& position, CVector2<float> target, float distance, qnSprite& sprite);
