#pragma once

#include <array>

/// Where a part is worn: the five castle slots in order, then the four hero slots.
namespace PartsType {
enum : int { None = -1, Top, CastleWeapon, Cradle, Move, Middle, Head, HeroWeapon, Deco, Body, Count };
/// As a filter: parts of every type.
inline constexpr int Any = None;
} // namespace PartsType

namespace CastleSlot {
enum : int { Top, Weapon, Cradle, Move, Middle, Count };
}

namespace HeroSlot {
enum : int { Head, Weapon, Deco, Body, Count };
}

/// The types that a random part is drawn from.
enum class PartsCategory { None = -1, Castle, Hero, OneType, All };

inline constexpr int MAX_PARTS_GRADE = 5;
inline constexpr int MAX_PARTS_LEVEL = 100;

/// The index of a missing template, and the unique index of an empty slot or a free inventory entry.
inline constexpr int NO_PART = -1;

/// The entries of a qnUpgradePartsStat. The hero's Mana is mana recovery, and its Damage is shown as power.
namespace Stat {
enum : int { Health, Mana, Damage, Critical, Piercing, Count };
}

/// The words of the parts table, by Stat.
inline constexpr std::array<const char*, Stat::Count> STAT_WORDS{"hp", "mana", "damage", "critical", "piercing"};

/// The values of a part, or the sum over equipped parts, by Stat; the last three are unused.
using qnUpgradePartsStat = std::array<float, 8>;

constexpr qnUpgradePartsStat addStats(qnUpgradePartsStat sum, const qnUpgradePartsStat& more)
{
    for (std::size_t stat = 0; stat < sum.size(); ++stat)
        sum[stat] += more[stat];
    return sum;
}

constexpr bool isUpgradePartsTypeHero(int type)
{
    return type >= PartsType::Head && type <= PartsType::Body;
}

constexpr int getUpgradePartsTypeByCastleParts(int slot)
{
    return slot >= 0 && slot < CastleSlot::Count ? slot : PartsType::None;
}

constexpr int getUpgradePartsTypeByHeroParts(int slot)
{
    return slot >= 0 && slot < HeroSlot::Count ? PartsType::Head + slot : PartsType::None;
}
