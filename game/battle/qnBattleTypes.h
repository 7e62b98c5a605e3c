#pragma once

#include <cstdint>
#include <span>

/// The unique id that names no object.
inline constexpr std::int64_t NO_OBJECT_ID = -1;

// The field, in map units.
inline constexpr int GROUND_Y_MIN = 135;     ///< The near edge of the ground band; whatever falls stops here.
inline constexpr int GROUND_Y_MAX = 271;     ///< The far edge of the ground band.
inline constexpr float GROUND_LINE_Y = 185;  ///< The castle stands on this line.
inline constexpr float TOWER_SCREEN_X = 130; ///< How far the camera keeps the castle from the left edge.

enum class Faction { Any = -1, Player, Enemy };

constexpr Faction getOpponentFaction(Faction faction)
{
    return faction == Faction::Player ? Faction::Enemy : Faction::Player;
}

/// The side filter of every search and hit.
struct qnFactionForSearch {
    Faction faction = Faction::Any;
    bool opponent = false; ///< Takes the units that are not of the faction.

    constexpr bool isSearchFaction(Faction other) const
    {
        if (faction == Faction::Any)
            return true;
        return other != Faction::Any && (other == faction) != opponent;
    }

    /// The factions that pass, the player's first.
    std::span<const Faction> getSearchFactionList() const
    {
        static constexpr Faction BOTH[] = {Faction::Player, Faction::Enemy};
        const std::span<const Faction> both(BOTH);
        if (faction == Faction::Any)
            return both;
        return isSearchFaction(Faction::Player) ? both.first(1) : both.last(1);
    }
};

/// Bits of a battle object's type code.
namespace BattleObjectType {
enum : int {
    Unit = 1,
    Projectile = 2,
    SpriteEffect = 4,
    FloorEffect = 8,
    DropItem = 16,
    Touchable = 32,
    LifeBag = 64,
};
}

/// Bits that keep a search to one side of its centre. A unit level with the centre always passes.
namespace SearchSide {
enum : int { Any = 0, Left = 1, Right = 2, Above = 4, Below = 8 };
}

/// Z-orders on the battle map. Units are ordered by their y, below all of these.
namespace DrawPriority {
inline constexpr int HERO_FLAME = 149999970;
inline constexpr int PIERCE_EFFECT = 149999980;
inline constexpr int FLOOR_EFFECT = 149999999;
inline constexpr int EFFECT = 150000000;
inline constexpr int TOWER_DEBUFF = 150000001;
inline constexpr int FILL_SCREEN = 150000050;
inline constexpr int DAMAGE_NUMBER = 150000096; ///< Plus the number's y.
inline constexpr int USE_EFFECT = 150000100;
} // namespace DrawPriority
