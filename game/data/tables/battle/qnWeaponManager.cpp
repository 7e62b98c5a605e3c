/*
 * Loads the weapon table into a map keyed by id and answers lookups from it. init empties the map
 * and turns each row into a record through readWeapon; the queries read only that map, so they
 * find no weapon before init has run. Magic and troop lookups build an id from a number and go
 * through getWeaponData, while the list query copies the matching records out and sorts them.
 */
#include "game/data/tables/battle/qnWeaponManager.h"

#include "game/data/reader/Words.h"
#include "game/data/reader/qnTableFile.h"

namespace {

// The words stand in the order of EquipType from Main on, so a new kind goes to the same place in
// both.
constexpr std::array EQUIP_TYPE_WORDS{"main", "sub_0", "sub_1", "prisoner", "skill", "hero", "item"};

qnWeaponData readWeapon(const qnTableRow& row)
{
    qnWeaponData weapon;
    weapon.id = row["id"].text();
    weapon.weapon_index = row["weapon_index"].integer();
    weapon.order_index = row["order_index"].integer();
    // A word outside the list gives None, and getWeaponListHasEquipType then leaves the weapon out
    // of its lists.
    weapon.equip_type = enumOfWord(EQUIP_TYPE_WORDS, row["equip_type"].text(), EquipType::None);
    weapon.weapon_type = row["weapon_type"].text();
    weapon.param1 = row["param1"].text();
    weapon.param2 = row["param2"].text();
    weapon.param3 = row["param3"].text();
    weapon.open_episode = row["open_episode"].integer();
    // The fallback is -1 and not the field's default of 0, which keeps a row without a position
    // apart from one at position 0.
    weapon.equip_pos = row["equip_pos"].integerOr(-1);
    weapon.prisoner_probability = row["prisoner_probability"].real();
    weapon.require_drag = row["require_drag"].flag();
    weapon.icon_id = row["icon_id"].text();
    weapon.upgrade_icon_id = row["upgrade_icon_id"].text();
    weapon.equip_sprite = row["equip_sprite"].text();
    weapon.click_continue = row["click_continue"].flag();
    weapon.require_ammo = row["require_ammo"].integer();
    weapon.require_prisoner = row["require_prisoner"].integer();
    weapon.require_mana = row["require_mana"].integer();
    weapon.cooltime = row["cooltime"].real();
    weapon.hit_ratio = row["hit_ratio"].real();
    weapon.damage = row["damage"].real();
    weapon.damage_per_level = row["damage_per_level"].real();
    weapon.health = row["health"].real();
    weapon.health_per_level = row["health_per_level"].real();
    weapon.debuff_duration = row["debuff_duration"].real();
    weapon.debuff_duration_per_level = row["debuff_duration_per_level"].real();
    weapon.eye_sight = row["eye_sight"].real();
    weapon.damage_range = row["damage_range"].real();
    weapon.damage_target_count = row["damage_target_count"].integer();
    weapon.piercing = row["piercing"].integer();
    weapon.can_see_invisible = row["can_see_invisible"].flag();
    weapon.use_sound = row["use_sound"].text();
    weapon.use_effect = row["use_effect"].text();
    weapon.effect_probability = row["effect_probability"].real();
    weapon.ammo = row["ammo"].text();
    weapon.ammo_attribute = getDamageTypeByString(row["ammo_attribute"].text());
    weapon.ammo_attribute_value = row["ammo_attribute_value"].real();
    weapon.ammo_move = row["ammo_move"].integer();
    weapon.ammo_fire_size = row["ammo_fire_size"].integer();
    weapon.ammo_speed = row["ammo_speed"].real();
    weapon.first_angle = row["first_angle"].real();
    weapon.angle_maintance_time = row["angle_maintance_time"].real();
    weapon.attack_frame = row["attack_frame"].integers();
    weapon.firePos = {row["fire_pos_x"].real(), row["fire_pos_y"].real()};
    weapon.ammo_boom_effect = row["ammo_boom_effect"].text();
    weapon.boom_skill = row["boom_skill"].text();
    weapon.ammo_sound = row["ammo_sound"].text();
    weapon.ammo_gold = row["ammo_gold"].real();
    weapon.ammo_gold_per_level = row["ammo_gold_per_level"].real();
    weapon.max_ammo_count = row["max_ammo_count"].integer();
    weapon.buy_ammo_bundle = row["buy_ammo_bundle"].integer();
    weapon.price.readPriceColumns(row);
    // Comes after readPriceColumns so that the buy_lifestone column has the last word on the
    // lifestones of buyPrice.
    weapon.price.buyPrice.setValue(Resource::Lifestone, row["buy_lifestone"].integer());
    return weapon;
}

} // namespace

void qnWeaponManager::init()
{
    // Without this a second read would keep the old rows, since emplace does not replace an id
    // that is already there.
    m_rows.clear();
    qnTableFile file("weapon");
    m_whole = file.isWhole();
    while (const auto row = file.nextRow())
        paraseData(*row);
}

void qnWeaponManager::paraseData(const qnTableRow& row)
{
    // Of two rows with the same id the first one stays.
    m_rows.emplace(row["id"].text(), readWeapon(row));
}

const qnWeaponData& qnWeaponManager::getMagicWeaponData(int magic) const
{
    // Magic 3 is looked up as "skill_3". The reference holds until the table is read again.
    return getWeaponData("skill_" + std::to_string(magic));
}

const qnWeaponData& qnWeaponManager::getTroopWeaponData(int troop) const
{
    return getWeaponData("prisoner_" + std::to_string(troop));
}

std::vector<qnWeaponData> qnWeaponManager::getWeaponListHasEquipType(EquipType type) const
{
    std::vector<qnWeaponData> weapons;
    for (const auto& [id, weapon] : m_rows) {
        // Rows with an unknown kind hold None, so the first test makes a request for None give an
        // empty list instead of those rows.
        if (type != EquipType::None && weapon.equip_type == type)
            weapons.push_back(weapon);
    }
    // The map is walked by id, and a stable sort keeps that order between weapons of equal
    // order_index.
    std::ranges::stable_sort(weapons, {}, &qnWeaponData::order_index);
    return weapons;
}
