#pragma once

#include <span>

/// How far each arrow of a volley turns from the aim, in clockwise degrees. A count beyond the largest volley gives
/// that one, and a count below 1 none.
std::span<const float> getShotAngles(int arrowCount);

/// The sprite of a WeaponSkill's arrow, or of the plain one. It grows finer with the player's upgrades.
const char* getArrowSprite(int arrowType);

/// The WeaponSkill whose arrows are loaded next, by the cast chances of the player's upgrades; often none.
int getRandomCastArrowType();
