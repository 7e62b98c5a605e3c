#pragma once

#include "game/data/tables/battle/qnWeaponData.h"

#include <optional>

// The weapon rows of what the player has equipped, raised to the player's levels. Nothing for an empty slot.

std::optional<qnWeaponData> getMagicRow();
std::optional<qnWeaponData> getTroopRow();
qnWeaponData getHeroSkillRow();
/// What the hero on the castle shoots with.
qnWeaponData getHeroWeaponRow();
