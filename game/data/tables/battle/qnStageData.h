#pragma once

#include "game/data/ids/Stages.h"
#include "game/data/save/qnGameResourceData.h"

#include <string>
#include <vector>

struct qnNpcSpawnData {
    std::string npcId;
    float weight = 0;
};

struct qnBossSpawnData {
    static constexpr int LAST_ZONE = -1;

    std::string npcId;
    int zone = 0; ///< From 1, or LAST_ZONE.
};

struct qnWaveSpawnData {
    std::string npcId;
    int zone = 0;
    float time = 0; ///< Seconds.
    int count = 0;
};

/// A row of the stage table: one battle. Fields in snake case are named after their columns; times are in seconds.
struct qnStageData {
    std::string id;
    std::string use_weapon; ///< Empty for the player's own weapons.
    std::string bgm;
    PlayType play_type = PlayType::Normal;
    std::string background;
    FieldType field_type = FieldType::Land;
    bool is_radar = false;
    float spawn_gap = 0;
    int spawn_group_min = 0;
    int spawn_group_max = 0;
    float boss_spawn_gap = 0;
    int boss_spawn_group_min = 0;
    int boss_spawn_group_max = 0;
    float spawn_reduce_duration = 0; ///< The time between two reductions of the gap.
    float spawn_reduce_time = 0;     ///< What each takes off the gap.
    float min_spawn_gap = 0;
    float hpUpInterval = 0; ///< The time between two increases of the enemies' health.
    float hpUpPercent = 0;  ///< What each adds.
    int zone_size = 0;      ///< The number of zones.
    float zone_width = 0;
    float field_width = 0;
    float tower_speed = 0;
    float play_time_air = 0; ///< For water and sky.
    float warp_distance = 0;
    float warp_speed = 0;
    float warp_time = 0;
    float play_time_land = 0;
    float npc_health = 0; ///< Percent of the unit's row, like the next three.
    float npc_power = 0;
    float boss_health = 0;
    float boss_power = 0;
    float npc_health_ratio = 0;
    float boss_health_ratio = 0;
    float npc_power_ratio = 0;
    float boss_power_ratio = 0;
    int tranport_count = 0;
    std::string tip_enemy;
    std::vector<qnNpcSpawnData> npcList;
    float parts_drop_ratio = 0;
    float retry_parts_drop_ratio = 0;
    int parts_drop_grade_min = 0;
    int parts_drop_grade_max = 0;
    float mini_game_reward = 0;
    float drop_item_ratio = 0;
    qnGameResourceData clearReward; ///< For the first clear.
    qnGameResourceData retryReward; ///< For any later one.
    std::vector<qnBossSpawnData> bossList;
    std::vector<std::string> bossHideWaveIds; ///< The units that a withdrawing boss calls in.
    int bossHideWaveCount = 0;
    std::vector<qnWaveSpawnData> waveList;
};
