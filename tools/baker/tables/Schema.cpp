/*
 * Turns the compact descriptions in TABLES into the schemas by which the tables are read and
 * checked. Each text of columns is cut at blanks, and each piece at its colon into a name and a
 * kind. Kinds are not checked here: References acts on them cell by cell, so a misspelt one shows
 * only when a cell of that column is checked. The price check, the parameter check and the
 * filled-in cells use column names as plain text, so a rename must reach those too.
 */
#include "tools/baker/tables/Schema.h"

namespace baker {
namespace {

// A table's name has several uses: files are matched to it by their path, code fetches the table
// by it, and other tables use it as a kind. With the kind stage, for example, the stage_id of a
// region must name a row of the table stage.
struct Description {
    const char* name;
    // The column that identifies a row, id or index. It is not repeated among the columns, so the
    // check of the cells passes it by.
    const char* key;
    // Blanks and line breaks both part the columns, so the layout of the raw texts is free, but
    // neither a name nor a kind may hold a blank.
    const char* columns;
};

// A column holds a number unless a kind follows its name: text, flag, one of the words a|b, a list of the words +a|b,
// or a reference (see References.cpp).
constexpr Description TABLES[] = {
    {"constant", "id", "value:text"},
    {"object", "id", R"(
        sprite_id:sprite id_for_desc:text object_type:+tower|npc|soldier|building|spawn transform_to:object
        to_prisoner_ratio stun_ratio skill_ratio freeze_ratio attack_type:+tower|npc|soldier|building|spawn
        object_grade:normal|boss|noop health receive_damage:flag see_by_subweapon:flag move_type:text npc_scale
        shadow_scale move_speed spawn_interval hit_probability knock_probability knock_distance knockback_speed
        tower_skill_receive hide:flag invisible:flag show_by_radar:flag can_in_bunker:flag eye_sight drop_gold_min
        drop_gold_max ai_type:text ai_param1:text ai_param2:text ai_transform_to:object ai_action_type:text
        ai_action_param1:text ai_action_param2:text up_cave_cnt move_when_attack:flag touch_by_action:text
        collide_action:text hit_effect:sprite dead_effect:sprite hit_state:state dead_state:state dead_sound:sound
        skill_1:text skill_1_param1:text skill_1_param2:text fly_ratio damage interval skill_range damage_range
        damage_target_count continue_count attack_id:state attack_frame:frames firepos_x firepos_y projectile_id:sprite
        projectile_boom_option:text projectile_param1:text projectile_speed projectile_draw_priority projectile_move
        projectile_first_angle projectile_first_angle_maintance projectile_move_param1 projectile_move_param2
        projectile_boom_sound:sound skill_effect:sprite attack_sound:sound)"},
    {"weapon", "id", R"(
        weapon_index order_index equip_type:main|sub_0|sub_1|prisoner|skill|hero|item weapon_type:text param1:text
        param2:text param3:text open_episode equip_pos prisoner_probability require_drag:flag icon_id:sprite
        upgrade_icon_id:sprite equip_sprite:sprite click_continue:flag require_ammo require_prisoner require_mana
        cooltime hit_ratio damage damage_per_level health health_per_level debuff_duration debuff_duration_per_level
        eye_sight damage_range damage_target_count piercing can_see_invisible:flag use_sound:sound use_effect:sprite
        effect_probability ammo:sprite ammo_attribute:text ammo_attribute_value ammo_move ammo_fire_size ammo_speed
        first_angle angle_maintance_time attack_frame:numbers fire_pos_x fire_pos_y ammo_boom_effect:sprite
        boom_skill:text ammo_sound:sound max_upgrade_level buy_gold buy_prisoner buy_lifestone upgrade_gold
        upgrade_prisoner upgrade_gold_per_level upgrade_prisoner_per_level ammo_gold ammo_gold_per_level max_ammo_count
        buy_ammo_bundle)"},
    {"stage", "id", R"(
        use_weapon:weapon bgm:music play_type:normal|hero|endless|boss_invade background:map field_type:land|water|sky
        is_radar:flag spawn_gap spawn_group_min spawn_group_max boss_spawn_gap boss_spawn_group_min boss_spawn_group_max
        spawn_reduce_duration spawn_reduce_time min_spawn_gap hp_up:numbers zone_size zone_width field_width tower_speed
        play_time_air warp_distance warp_speed warp_time play_time_land npc_health npc_power boss_health boss_power
        npc_health_ratio boss_health_ratio npc_power_ratio boss_power_ratio tranport_count tip_enemy:object
        parts_drop_ratio retry_parts_drop_ratio parts_drop_grade_min parts_drop_grade_max mini_game_reward
        drop_item_ratio clear_gold clear_prisoner clear_lifestone clear_stone retry_clear_gold boss:bosses
        boss_hide_wave:escort wave:waves spawns:spawns)"},
    {"region", "id", "stage_id:stage stage_icon:sprite map:sprite map_division pos_x pos_y"},
    {"effect", "id", "effect:normal|linear_dodge|multiply|screen size"},
    {"upgrade_tower", "id", R"(
        save_index default_value value_per_level max_upgrade_level buy_gold buy_prisoner upgrade_gold upgrade_prisoner
        upgrade_gold_per_level upgrade_prisoner_per_level)"},
    {"upgrade_main_weapon", "id", "value gold lifestone stone prisoner ratio count attack_speed reload_attack_speed"},
    {"upgrade_main_weapon_skill", "id", "value gold lifestone stone prisoner attribute_chance cast_chance count"},
    {"upgrade_magic", "id", "value gold lifestone stone prisoner mana cooltime value1 value2 value3 value4 min_level"},
    {"upgrade_parts", "index", R"(
        sprite_id:sprite parts_type:top|cweapon|cradle|move|middle|head|hweapon|deco|body hero_skill param1:text
        grade_min grade_max default_attribute:+hp|mana|damage|critical|piercing random_attribute_size hp mana damage
        critical piercing value_per_level)"},
    {"upgrade_parts_price", "id", "gold stone prisoner lifestone"},
    {"shop", "index", R"(
        shop_sprite_id:sprite currency:text product_price
        type:gold|prisoner|lifestone|stone|item_power|item_heal|item_cooltime|booster_power|parts_draw|multishot
        buy_size param1:text param2:text param3:text card_id:text)"},
    {"shop_building", "id", "hours stones amount"},
    {"fcookie", "id", R"(
        string_id:string enemy_damage_ratio damage_ratio add_bonus_gold fishing_probability auction_price_ratio)"},
};

} // namespace

// Builds the list anew at each call, in the order of TABLES, which is also the order in which
// readTables reads the tables.
std::vector<Schema> getSchemas()
{
    std::vector<Schema> schemas;
    for (const Description& table : TABLES) {
        Schema schema{table.name, table.key};
        // splitWords drops the empty pieces that indents and line breaks leave, so no column comes
        // out without text.
        for (const std::string& column : splitWords(table.columns)) {
            const Words parts = split(column, ':');
            // "hide:flag" gives the parts hide and flag, while "health" gives a single part and
            // becomes a number. A kind such as "+tower|npc" is stored whole, with its plus and
            // bars, and checkWords takes it apart later.
            schema.columns.push_back({parts[0], parts.size() > 1 ? parts[1] : "number"});
        }
        schemas.push_back(std::move(schema));
    }
    return schemas;
}

} // namespace baker
