#pragma once

#include "engine/core/qnTypes.h"
#include "game/data/ids/UnitTraits.h"

#include <string>
#include <vector>

/// The skill of a row of the object table, with the projectile that it fires. Fields are named after their columns.
struct qnGameObjectSkillData {
    SkillId type = SkillId::None; ///< Column skill_1.
    std::string skill_1_param1;
    std::string skill_1_param2;
    float fly_ratio = 0;
    float damage = 0;
    float interval = 0; ///< Seconds.
    float skill_range = 0;
    float damage_range = 0;
    int damage_target_count = 0;
    int continue_count = 0;
    std::string attack_id;
    std::vector<int> attack_frame;
    CVector2<float> firePos{}; ///< Columns firepos_x and firepos_y.
    std::string projectile_id;
    std::string projectile_boom_option;
    std::string projectile_param1;
    float projectile_speed = 0;
    float projectile_draw_priority = 0;
    int projectile_move = 0;
    float projectile_first_angle = 0;           ///< Degrees.
    float projectile_first_angle_maintance = 0; ///< Seconds for which the first angle is held.
    float projectile_move_param1 = 0;
    float projectile_move_param2 = 0;
    std::string projectile_boom_sound;
    std::string skill_effect;
    std::string attack_sound;
};

/// A row of the object table: one kind of unit. Fields are named after their columns; chances are in percent.
struct qnGameObjectData {
    std::string id;
    std::string sprite_id;
    std::string id_for_desc;
    int object_type = 0; ///< ObjectType bits.
    std::string transform_to;
    float to_prisoner_ratio = 0;
    float stun_ratio = 0;
    float skill_ratio = 0; ///< The chance that a hit's debuffs act on the unit.
    float freeze_ratio = 0;
    int attack_type = 0; ///< ObjectType bits of what it may attack.
    ObjectGrade object_grade = ObjectGrade::None;
    float health = 0;
    bool receive_damage = false;
    bool see_by_subweapon = false;
    int move_type = 0;      ///< MoveType bits.
    float npc_scale = 0;    ///< 1 is the sprite's own size.
    float shadow_scale = 0; ///< Likewise.
    float move_speed = 0;
    float spawn_interval = 0; ///< The distance between the units of one group.
    float hit_probability = 0;
    float knock_probability = 0;
    float knock_distance = 0;
    float knockback_speed = 0;
    float tower_skill_receive = 0;
    bool hide = false;
    bool invisible = false;
    bool show_by_radar = false;
    bool can_in_bunker = false;
    float eye_sight = 0;
    float drop_gold_min = 0;
    float drop_gold_max = 0;
    std::string ai_type;
    std::string ai_param1;
    std::string ai_param2;
    std::string ai_transform_to;
    int ai_action_type = 0; ///< AiAction bits.
    std::string ai_action_param1;
    std::string ai_action_param2;
    int up_cave_cnt = 0;
    bool move_when_attack = false;
    std::string touch_by_action;
    std::string collide_action;
    std::string hit_effect;
    std::string dead_effect;
    std::string hit_state;
    std::string dead_state;
    std::string dead_sound;
    std::vector<int> attackTypeList; ///< The bits of attack_type one by one, the preferred target first.
    qnGameObjectSkillData skill;

    bool isCanAttack(int objectTypeMask) const { return (attack_type & objectTypeMask) != 0; }
};
