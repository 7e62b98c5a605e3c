#pragma once

#include <string>

// The values of the constant table, each named after its key. They are 0 or empty until it is read.
extern int ammo_bundle;
extern int auction_prisoner_change_sec;
extern int bunker_capacity;
extern float default_stun_duration; ///< Seconds.
extern std::string disable_effect;
extern int fishing_max_success_probability;
extern int fishing_min_success_probability;
extern int fishing_require_prisoner;
extern int fishing_reward_gold;
extern std::string freeze_effect;
extern float in_game_price_ratio;
extern int max_prisoner_gold;
extern int min_main_ammo_for_start;
extern int min_prisoner_gold;
extern int mini_region_0;                  ///< Seconds, like those of the other mini regions.
extern float mini_region_0_drop_stone_gap; ///< Seconds.
extern int mini_region_1;
extern int mini_region_2;
extern int mini_region_mine;
extern float npc_23_debuff_duration;    ///< Seconds.
extern float npc_23_debuff_probability; ///< Percent.
extern float nuke_damage;
extern float radar_energy_use_per_sec;
extern int radar_repair_gold;
extern int radar_repair_health;
extern float second_item_ratio; ///< Factor on the chance of item drops when a stage is replayed.
extern std::string stun_effect;
extern int tower_repair_gold;
extern int tower_repair_health;

/// The number of playable regions; 0 until initGameConst has run.
extern int CURRENT_REGION_SIZE;

// The server's answers replace these two.
extern int SHOW_ADMOB_RATIO; ///< Percent.
extern int FREE_DRAW_PARTS_AD_MINIUTES;
/// FREE_DRAW_PARTS_AD_MINIUTES in seconds, however large the server made it.
int getFreeDrawAdSeconds();

inline constexpr int BOSS_INVADE_TIME = 86400; ///< Seconds between invasions.
inline constexpr int RACING_SECONDS = 1200;
inline constexpr int RESTORE_HEALTH_SECONDS = 3600;
inline constexpr int SHOW_STAGE_RESULT_AD_MINUTES = 2;
/// A stage that lies this many regions behind the player's progress drops next to nothing.
inline constexpr int PREVENT_DROP_STAGE_GAP = 10;

void initGameConst();
/// Reads the constant table. A key that it lacks keeps its value.
void initAppConst();
/// Gives every variable above the value that it had when the process started.
void resetAppConst();
