#pragma once

namespace BuildingKind {
enum : int { None = -1, Mine, Alchemy, Bank, PowCamp, Random, Count };
}

/// The fields of the home base, each named after what opens it.
namespace BuildingField {
enum : int { First, Boss, Flame, Troops, Episode };
}

/// How many fields of the home base can hold a building.
inline constexpr int BUILDING_FIELD_COUNT = 5;
