#pragma once

namespace BuildingKind {
enum : int { None = -1, Mine, Alchemy, Bank, PowCamp, Random, Count };
}

/// How many fields of the home base can hold a building.
inline constexpr int BUILDING_FIELD_COUNT = 5;
