#pragma once

#include <array>

enum class PlayType { Normal, Hero, Endless, BossInvade };
enum class FieldType { Land, Water, Sky };

/// The side stages of the world map. Only First and Second ever open.
namespace MiniRegion {
enum : int { Mine, First, Second, Third, Count };
}

/// The stages that are no region's. A region's stage has the region's number as its id.
namespace StageId {
inline constexpr std::array<const char*, MiniRegion::Count> MINI_REGIONS = {"10001", "10002", "10003", "10004"};
inline constexpr const char* BOSS_INVADE = "10005";
inline constexpr const char* DEEP_DUNGEON = "11000";
} // namespace StageId

/// The region id of a stage that is no region's.
inline constexpr int NO_REGION = -1;
inline constexpr int FIRST_BOSS_REGION = 10; ///< Invasions begin once it is passed.
inline constexpr int EPISODE_1_LAST_REGION = 100;
inline constexpr int EPISODE_2_LAST_REGION = 190;

namespace Episode {
enum : int { First = 1, Second = 2, Beyond = 7 };
}
