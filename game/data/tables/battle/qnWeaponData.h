#pragma once

#include "engine/core/qnTypes.h"
#include "game/data/ids/DamageTypes.h"
#include "game/data/upgrade/qnUpgradeData.h"

#include <string>
#include <vector>

enum class EquipType { None = -1, Main, Sub0, Sub1, Prisoner, Skill, Hero, Item };

/// A row of the weapon table. Fields in snake case are named after their columns; chances are in percent.
struct qnWeaponData {
    std::string id;
    int weapon_index = 0; ///< The weapon's number within its kind.
    int order_index = 0;
    EquipType equip_type = EquipType::None;
    std::string weapon_type;
    std::string param1;
    std::string param2;
    std::string param3;
    int open_episode = 0;
    int equip_pos = 0;
    float prisoner_probability = 0;
    bool require_drag = false;
    std::string icon_id;
    std::string upgrade_icon_id;
    std::string equip_sprite;
    bool click_continue = false; ///< It fires again while the finger is held.
    int require_ammo = 0;
    int require_prisoner = 0;
    int require_mana = 0;
    float cooltime = 0; ///< Seconds.
    float hit_ratio = 0;
    float damage = 0;
    float damage_per_level = 0; ///< Percent of damage.
    float health = 0;
    float health_per_level = 0;          ///< Percent of health.
    float debuff_duration = 0;           ///< Seconds.
    float debuff_duration_per_level = 0; ///< Seconds.
    float eye_sight = 0;
    float damage_range = 0;
    int damage_target_count = 0;
    float boomEffectChance = 100; ///< The chance that a shot with piercings left flies on.
    int piercing = 0;
    float criticalChance = 0;
    bool can_see_invisible = false;
    std::string use_sound;
    std::string use_effect;
    float effect_probability = 0;
    std::string ammo;
    qnDamageType ammo_attribute = DAMAGE_TYPE_NORMAL;
    float ammo_attribute_value = 0;
    int ammo_move = 0;
    int ammo_fire_size = 0;
    float ammo_speed = 0;
    float first_angle = 0;          ///< Degrees.
    float angle_maintance_time = 0; ///< Seconds for which the first angle is held.
    std::vector<int> attack_frame;
    CVector2<float> firePos{}; ///< Columns fire_pos_x and fire_pos_y.
    std::string ammo_boom_effect;
    std::string boom_skill;
    std::string ammo_sound;
    qnUpgradeData price; ///< With max_upgrade_level.
    float ammo_gold = 0;
    float ammo_gold_per_level = 0;
    int max_ammo_count = 0;
    int buy_ammo_bundle = 0;

    float getDamage(int level) const;
    float getHealth(int level) const;
    float getDebuffDuration(int level) const;
    /// True until the player has reached the weapon's episode.
    bool isLockedCurrentProgress() const;
};
