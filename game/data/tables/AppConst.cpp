/*
 * Fills global variables from the rows of the constant table and can put them back to their
 * starting values. CONSTANTS links each key to the address of its variable; initAppConst passes
 * the rows to parseConst, which finds the entry, and assign converts the cell to the variable's
 * type. resetAppConst walks the same list, so one entry covers both loading and resetting. The
 * region count and the two advertising settings are not in that list and are set separately.
 */
#include "game/data/tables/AppConst.h"

#include "engine/util/qnDateData.h"
#include "game/data/Saturate.h"
#include "game/data/ids/Stages.h"
#include "game/data/reader/qnTableFile.h"

#include <algorithm>
#include <variant>

namespace {

constexpr int DEFAULT_ADMOB_RATIO = 50;
constexpr int DEFAULT_FREE_DRAW_MINUTES = 30;

} // namespace

int ammo_bundle = 0;
int auction_prisoner_change_sec = 0;
int bunker_capacity = 0;
float default_stun_duration = 0;
std::string disable_effect;
int fishing_max_success_probability = 0;
int fishing_min_success_probability = 0;
int fishing_require_prisoner = 0;
int fishing_reward_gold = 0;
std::string freeze_effect;
float in_game_price_ratio = 0;
int max_prisoner_gold = 0;
int min_main_ammo_for_start = 0;
int min_prisoner_gold = 0;
int mini_region_0 = 0;
float mini_region_0_drop_stone_gap = 0;
int mini_region_1 = 0;
int mini_region_2 = 0;
int mini_region_mine = 0;
float npc_23_debuff_duration = 0;
float npc_23_debuff_probability = 0;
float nuke_damage = 0;
float radar_energy_use_per_sec = 0;
int radar_repair_gold = 0;
int radar_repair_health = 0;
float second_item_ratio = 0;
std::string stun_effect;
int tower_repair_gold = 0;
int tower_repair_health = 0;

int CURRENT_REGION_SIZE = 0;
int SHOW_ADMOB_RATIO = DEFAULT_ADMOB_RATIO;
int FREE_DRAW_PARTS_AD_MINIUTES = DEFAULT_FREE_DRAW_MINUTES;

namespace {

// Cells are taken by position here, not by column name; the column between these two is not read.
constexpr int KEY_COLUMN = 0;
constexpr int VALUE_COLUMN = 2;

// The pointer type held in variable decides how assign converts the cell.
struct Constant {
    std::string_view key;
    std::variant<int*, float*, std::string*> variable;
    // Matters for float variables only: the cell is read with integer() and then converted, so the
    // variable holds a whole number.
    bool dropsFraction = false;
};

// A new constant needs an entry here as well as its variable; without one it is neither loaded nor
// reset. The pointers stay valid because the variables have static storage.
const Constant CONSTANTS[] = {
    {"ammo_bundle", &ammo_bundle},
    {"auction_prisoner_change_sec", &auction_prisoner_change_sec},
    {"bunker_capacity", &bunker_capacity},
    {"default_stun_duration", &default_stun_duration},
    {"disable_effect", &disable_effect},
    {"fishing_max_success_probability", &fishing_max_success_probability},
    {"fishing_min_success_probability", &fishing_min_success_probability},
    {"fishing_require_prisoner", &fishing_require_prisoner},
    {"fishing_reward_gold", &fishing_reward_gold},
    {"freeze_effect", &freeze_effect},
    {"in_game_price_ratio", &in_game_price_ratio},
    {"max_prisoner_gold", &max_prisoner_gold},
    {"min_main_ammo_for_start", &min_main_ammo_for_start},
    {"min_prisoner_gold", &min_prisoner_gold},
    {"mini_region_0", &mini_region_0},
    {"mini_region_0_drop_stone_gap", &mini_region_0_drop_stone_gap},
    {"mini_region_1", &mini_region_1},
    {"mini_region_2", &mini_region_2},
    {"mini_region_mine", &mini_region_mine},
    {"npc_23_debuff_duration", &npc_23_debuff_duration},
    {"npc_23_debuff_probability", &npc_23_debuff_probability},
    {"nuke_damage", &nuke_damage, true},
    {"radar_energy_use_per_sec", &radar_energy_use_per_sec},
    {"radar_repair_gold", &radar_repair_gold},
    {"radar_repair_health", &radar_repair_health},
    {"second_item_ratio", &second_item_ratio},
    {"stun_effect", &stun_effect},
    {"tower_repair_gold", &tower_repair_gold},
    {"tower_repair_health", &tower_repair_health},
};

// The last branch takes whatever is not an int or float to be a string. If the variant gained a
// fourth type, std::get would throw there.
void assign(const Constant& constant, const qnTableCell& cell)
{
    if (const auto* integer = std::get_if<int*>(&constant.variable))
        **integer = cell.integer();
    else if (const auto* real = std::get_if<float*>(&constant.variable))
        **real = constant.dropsFraction ? static_cast<float>(cell.integer()) : cell.real();
    else
        *std::get<std::string*>(constant.variable) = cell.text();
}

void parseConst(const qnTableRow& row)
{
    // A linear search by key. Rows with an unknown key are skipped, and if a key occurs twice the
    // later row wins, because it overwrites the earlier value.
    const Constant* constant = std::ranges::find(CONSTANTS, row.at(KEY_COLUMN).text(), &Constant::key);
    if (constant != std::end(CONSTANTS))
        assign(*constant, row.at(VALUE_COLUMN));
}

} // namespace

int getFreeDrawAdSeconds()
{
    // A plain int product by 60 would overflow above 35791394 minutes, which is undefined
    // behaviour. The default of 30 minutes gives 1800.
    return saturatedMultiply(FREE_DRAW_PARTS_AD_MINIUTES, SECONDS_PER_MINUTE);
}

void initGameConst()
{
    CURRENT_REGION_SIZE = EPISODE_2_LAST_REGION;
}

void initAppConst()
{
    qnTableFile file("constant");
    while (const auto row = file.nextRow())
        parseConst(*row);
}

void resetAppConst()
{
    // Declared outside the loop so that the text outlives the cells made from it.
    const std::string nothing;
    for (const Constant& constant : CONSTANTS)
        assign(constant, qnTableCell(nothing));
    // These three have no entry in CONSTANTS, so the loop doesn't reach them. The region count
    // stays 0 until initGameConst runs again; initAppConst does not restore it.
    CURRENT_REGION_SIZE = 0;
    SHOW_ADMOB_RATIO = DEFAULT_ADMOB_RATIO;
    FREE_DRAW_PARTS_AD_MINIUTES = DEFAULT_FREE_DRAW_MINUTES;
}
