#pragma once

#include <array>

/// The upgrade lines of the main gun. Multishot opens level by level as the five before it rise.
namespace MainWeaponType {
enum : int { Critical, Power, Reload, Piercing, Stun, Multishot, Count };
}

/// The special arrows of the main gun. Flame opens level by level as the five before it rise.
namespace WeaponSkill {
enum : int { None = -1, Fire, Ice, Dark, Wind, Chaos, Flame, Count };
}

namespace Magic {
enum : int {
    None = -1,
    Default,
    Strong,
    Drain,
    IceBall,
    FireBall,
    BloodBall,
    IceStorm,
    FireStorm,
    BloodStorm,
    Ultimate,
    Count
};
}

// The words from which the upgrade windows build their text ids.
inline constexpr std::array<const char*, MainWeaponType::Count> MAIN_WEAPON_TYPE_NAMES = {
    "critical", "power", "reload", "piercing", "stun", "multishot"};
inline constexpr std::array<const char*, WeaponSkill::Count> WEAPON_SKILL_NAMES = {"fire", "ice",   "dark",
                                                                                   "wind", "chaos", "flame"};
inline constexpr std::array<const char*, Magic::Count> MAGIC_NAMES = {
    "default",    "strong",    "drain",      "ice_ball",    "fire_ball",
    "blood_ball", "ice_storm", "fire_storm", "blood_storm", "ultimate"};
