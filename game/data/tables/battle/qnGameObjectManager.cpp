/*
 * Turns the object table into one qnGameObjectData per row, looked up by id. For each row init
 * calls paraseData, which has readUnit build the unit; readUnit in turn has readSkill fill the
 * nested skill from the same row. Along the way the ids of units with the Spawn bit are collected.
 * The stage table's loader uses those ids as column names, so this table has to be loaded before
 * the stages.
 */
#include "game/data/tables/battle/qnGameObjectManager.h"

#include "game/data/reader/qnTableFile.h"

namespace {

// The skill has no table of its own: its columns stand in the unit's row, which is why the row is
// passed on whole.
qnGameObjectSkillData readSkill(const qnTableRow& row)
{
    qnGameObjectSkillData skill;
    skill.type = getGameObjectSkillId(row["skill_1"].text());
    skill.skill_1_param1 = row["skill_1_param1"].text();
    skill.skill_1_param2 = row["skill_1_param2"].text();
    // Read as a whole number although the field is a float, unlike damage and the ranges below.
    skill.fly_ratio = static_cast<float>(row["fly_ratio"].integer());
    skill.damage = row["damage"].real();
    skill.interval = row["interval"].real();
    skill.skill_range = row["skill_range"].real();
    skill.damage_range = row["damage_range"].real();
    skill.damage_target_count = row["damage_target_count"].integer();
    skill.continue_count = row["continue_count"].integer();
    skill.attack_id = row["attack_id"].text();
    skill.attack_frame = row["attack_frame"].integers();
    skill.firePos = {row["firepos_x"].integer(), row["firepos_y"].integer()};
    skill.projectile_id = row["projectile_id"].text();
    skill.projectile_boom_option = row["projectile_boom_option"].text();
    skill.projectile_param1 = row["projectile_param1"].text();
    skill.projectile_speed = row["projectile_speed"].real();
    // Passes 1 as an explicit fallback, where the other numeric columns use plain real() or
    // integer(). The 0 in the struct's declaration is therefore not the fallback for a loaded row.
    skill.projectile_draw_priority = row["projectile_draw_priority"].realOr(1);
    skill.projectile_move = row["projectile_move"].integer();
    skill.projectile_first_angle = row["projectile_first_angle"].real();
    skill.projectile_first_angle_maintance = row["projectile_first_angle_maintance"].real();
    skill.projectile_move_param1 = row["projectile_move_param1"].real();
    skill.projectile_move_param2 = row["projectile_move_param2"].real();
    skill.projectile_boom_sound = row["projectile_boom_sound"].text();
    skill.skill_effect = row["skill_effect"].text();
    skill.attack_sound = row["attack_sound"].text();
    return skill;
}

qnGameObjectData readUnit(const qnTableRow& row)
{
    qnGameObjectData unit;
    unit.id = row["id"].text();
    unit.sprite_id = row["sprite_id"].text();
    unit.id_for_desc = row["id_for_desc"].text();
    // The result is a bit mask, not a single value, so it has to be tested with & as paraseData
    // does for Spawn.
    unit.object_type = getGameObjectType(row["object_type"].text());
    unit.transform_to = row["transform_to"].text();
    unit.to_prisoner_ratio = row["to_prisoner_ratio"].real();
    unit.stun_ratio = row["stun_ratio"].real();
    unit.skill_ratio = row["skill_ratio"].real();
    unit.freeze_ratio = row["freeze_ratio"].real();
    // The column attack_type is read twice. Here the whole cell becomes one mask, which
    // isCanAttack tests; further down it is split into words.
    unit.attack_type = getGameObjectType(row["attack_type"].text());
    unit.object_grade = getGameObjectGrade(row["object_grade"].text());
    unit.health = row["health"].real();
    unit.receive_damage = row["receive_damage"].flag();
    unit.see_by_subweapon = row["see_by_subweapon"].flag();
    unit.move_type = getMoveTypeByString(row["move_type"].text());
    unit.npc_scale = row["npc_scale"].percent();
    unit.shadow_scale = row["shadow_scale"].percent();
    unit.move_speed = row["move_speed"].real();
    unit.spawn_interval = row["spawn_interval"].real();
    unit.hit_probability = row["hit_probability"].real();
    unit.knock_probability = row["knock_probability"].real();
    unit.knock_distance = row["knock_distance"].real();
    unit.knockback_speed = row["knockback_speed"].real();
    unit.tower_skill_receive = row["tower_skill_receive"].real();
    unit.hide = row["hide"].flag();
    unit.invisible = row["invisible"].flag();
    unit.show_by_radar = row["show_by_radar"].flag();
    unit.can_in_bunker = row["can_in_bunker"].flag();
    unit.eye_sight = row["eye_sight"].real();
    unit.drop_gold_min = row["drop_gold_min"].real();
    unit.drop_gold_max = row["drop_gold_max"].real();
    unit.ai_type = row["ai_type"].text();
    unit.ai_param1 = row["ai_param1"].text();
    unit.ai_param2 = row["ai_param2"].text();
    unit.ai_transform_to = row["ai_transform_to"].text();
    unit.ai_action_type = getAiActionType(row["ai_action_type"].text());
    unit.ai_action_param1 = row["ai_action_param1"].text();
    unit.ai_action_param2 = row["ai_action_param2"].text();
    unit.up_cave_cnt = row["up_cave_cnt"].integer();
    unit.move_when_attack = row["move_when_attack"].flag();
    unit.touch_by_action = row["touch_by_action"].text();
    unit.collide_action = row["collide_action"].text();
    unit.hit_effect = row["hit_effect"].text();
    unit.dead_effect = row["dead_effect"].text();
    unit.hit_state = row["hit_state"].text();
    unit.dead_state = row["dead_state"].text();
    unit.dead_sound = row["dead_sound"].text();
    // A mask cannot keep the order of the words, so the cell is split and each word converted
    // alone, in the order written. This list and attack_type come from the same cell and must be
    // changed together.
    for (const std::string& word : row["attack_type"].list())
        unit.attackTypeList.push_back(getGameObjectType(word));
    unit.skill = readSkill(row);
    return unit;
}

} // namespace

void qnGameObjectManager::init()
{
    // Both containers are emptied so that init can run again. Without the second clear each
    // spawnable id would be listed twice, and the stage loader would then add the same unit twice
    // to a stage. References obtained earlier from getGameObjectData must not be used after this
    // point.
    m_rows.clear();
    m_spawnList.clear();
    qnTableFile file("object");
    while (const auto row = file.nextRow())
        paraseData(*row);
}

void qnGameObjectManager::paraseData(const qnTableRow& row)
{
    qnGameObjectData unit = readUnit(row);
    // A bit test, so a unit that has further type bits besides Spawn is listed too. The id is
    // copied before the unit is moved into the map below; after the move unit.id could no longer
    // be relied on.
    if (unit.object_type & ObjectType::Spawn)
        m_spawnList.push_back(unit.id);
    // The key is taken from the row instead of unit.id, so it doesn't depend on the object that
    // the same call moves from.
    m_rows.emplace(row["id"].text(), std::move(unit));
}
