#pragma once

/// The names of the scene states.
namespace StateName {
inline constexpr const char* LOADING = "st_loading";
inline constexpr const char* INTRO = "st_intro";
inline constexpr const char* MAIN = "st_main"; ///< The home base.
inline constexpr const char* MAIN_MAP = "st_mainmap";
inline constexpr const char* START_STAGE = "st_start_stage";
inline constexpr const char* GAME = "st_game";
inline constexpr const char* ENDING = "st_ending";
} // namespace StateName
