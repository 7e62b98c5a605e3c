/*
 * Turns a row of weapon data into a ready weapon object. The row's type is looked up in a table
 * that pairs each name with a function that builds the matching class, and the new weapon is then
 * given the row, its level and its owner. A new weapon class becomes reachable through an entry in
 * that table.
 */
#include "game/battle/weapons/WeaponFactory.h"

#include "game/battle/hero/qnWeaponHeroSkill.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/qnAreaWeapons.h"
#include "game/battle/weapons/qnMagicWeapons.h"
#include "game/battle/weapons/qnWeaponAssault.h"
#include "game/battle/weapons/qnWeaponGun.h"
#include "game/battle/weapons/qnWeaponLaser.h"

#include <algorithm>

namespace {

// Gives every class the same function signature, so that the table can hold plain function
// pointers and only the chosen weapon is built.
template <typename Weapon>
std::unique_ptr<qnWeapon> construct()
{
    return std::make_unique<Weapon>();
}

struct WeaponKind {
    std::string_view type;
    std::unique_ptr<qnWeapon> (*construct)();
};

constexpr WeaponKind WEAPON_KINDS[] = {
    {"gun", construct<qnWeaponGun>},
    {"ammo", construct<qnWeaponAmmo>},
    {"stun", construct<qnWeaponStun>},
    {"laser", construct<qnWeaponLaser>},
    {"floor", construct<qnWeaponFlood>},
    {"focus", construct<qnWeaponFocus>},
    {"prison", construct<qnWeaponPrison>},
    {"finger", construct<qnWeaponFinger>},
    {"nuclear", construct<qnWeaponNuclear>},
    {"assault", construct<qnWeaponAssault>},
    {"transform", construct<qnWeaponTransform>},
    {"fill_magic", construct<qnWeaponFillMagic>},
    {"ammo_magic", construct<qnWeaponAmmoMagic>},
    {"hero_skill", construct<qnWeaponHeroSkill>},
    {"direct_magic", construct<qnWeaponDirectMagic>},
};

} // namespace

std::unique_ptr<qnWeapon> makeWeapon(const qnWeaponData& row)
{
    // A type that is not in the table is no error: it yields a plain qnWeapon, which strikes the
    // area around its point.
    const WeaponKind* kind = std::ranges::find(WEAPON_KINDS, row.weapon_type, &WeaponKind::type);
    std::unique_ptr<qnWeapon> weapon = kind != std::end(WEAPON_KINDS) ? kind->construct() : construct<qnWeapon>();
    // The caller gets the weapon already initialised.
    weapon->initWeapon(row, 1, qnBattle::getTower());
    return weapon;
}
