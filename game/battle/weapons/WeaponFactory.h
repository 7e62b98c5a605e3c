#pragma once

#include "game/battle/weapons/qnWeapon.h"

#include <memory>

/// The weapon of the row's `weapon_type`, at level 1 and carried by the castle of the running battle.
std::unique_ptr<qnWeapon> makeWeapon(const qnWeaponData& row);
