/*
 * Turns table words, weapon skills and magics into the attribute of a hit, by position in three
 * constant lists. What falls outside a list comes out as DAMAGE_TYPE_NORMAL.
 */
#include "game/data/ids/DamageTypes.h"

#include "game/data/Checked.h"
#include "game/data/ids/UpgradeTypes.h"
#include "game/data/reader/Words.h"

namespace {

// In the order of qnDamageType, since the position becomes the value: "dark" is 3. Ultimate and
// heal have no word.
constexpr std::array ATTRIBUTE_WORDS{"normal", "fire", "ice", "dark", "knockback", "disable"};

// By WeaponSkill: Wind knocks back, Chaos disables and Flame counts as normal.
constexpr std::array<qnDamageType, WeaponSkill::Count> WEAPON_SKILL_DAMAGE{DAMAGE_TYPE_FIRE,    DAMAGE_TYPE_ICE,
                                                                           DAMAGE_TYPE_DARK,    DAMAGE_TYPE_KNOCKBACK,
                                                                           DAMAGE_TYPE_DISABLE, DAMAGE_TYPE_NORMAL};

// By Magic. An entry left out at the end would be zero, which is DAMAGE_TYPE_NORMAL.
constexpr std::array<qnDamageType, Magic::Count> MAGIC_DAMAGE{
    DAMAGE_TYPE_NORMAL, DAMAGE_TYPE_NORMAL, DAMAGE_TYPE_DARK, DAMAGE_TYPE_ICE,  DAMAGE_TYPE_FIRE,
    DAMAGE_TYPE_DARK,   DAMAGE_TYPE_ICE,    DAMAGE_TYPE_FIRE, DAMAGE_TYPE_DARK, DAMAGE_TYPE_ULTIMATE};

} // namespace

qnDamageType getDamageTypeByString(std::string_view word)
{
    return enumOfWord(ATTRIBUTE_WORDS, word, DAMAGE_TYPE_NORMAL);
}

qnDamageType getDamageTypeByWeaponSkill(int skill)
{
    return elementOr(WEAPON_SKILL_DAMAGE, skill, DAMAGE_TYPE_NORMAL);
}

qnDamageType getDamageTypeByMagicSkill(int magic)
{
    return elementOr(MAGIC_DAMAGE, magic, DAMAGE_TYPE_NORMAL);
}
