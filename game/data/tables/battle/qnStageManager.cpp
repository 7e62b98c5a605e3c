/*
 * Turns each row of the stage table into a qnStageData, looked up by id. paraseData first copies
 * the columns that hold one value, then lets small readers take apart the cells that hold lists:
 * health increases, bosses, the boss's hide wave and timed waves. The weights of ordinary enemies
 * come from columns named after unit ids, so qnGameObjectManager must have been initialised first.
 */
#include "game/data/tables/battle/qnStageManager.h"

#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/data/reader/Words.h"
#include "game/data/reader/qnTableFile.h"
#include "game/data/tables/battle/qnGameObjectManager.h"

namespace {

// The words carry no enumerators, so their position is the only link to PlayType and FieldType.
// Keep the order in step with those enums.
constexpr std::array PLAY_TYPE_WORDS{"normal", "hero", "endless", "boss_invade"};
constexpr std::array FIELD_TYPE_WORDS{"land", "water", "sky"};

/// Seconds; longer than any battle.
constexpr float NO_HP_UP_INTERVAL = 99999;
// A boss takes a unit id and a zone.
constexpr std::size_t VALUES_PER_BOSS = 2;
// A wave takes a unit id, a zone, a time and a count, in this order.
constexpr std::size_t VALUES_PER_WAVE = 4;

using Values = std::vector<std::string>;

// Covers the columns that map straight to one field. The lists, the health increase and the
// rewards still have their defaults on return, and paraseData fills them in.
qnStageData readSingleValues(const qnTableRow& row)
{
    qnStageData stage;
    stage.id = row["id"].text();
    stage.use_weapon = row["use_weapon"].text();
    stage.bgm = row["bgm"].text();
    stage.play_type = enumOfWord(PLAY_TYPE_WORDS, row["play_type"].text(), PlayType::Normal);
    stage.background = row["background"].text();
    stage.field_type = enumOfWord(FIELD_TYPE_WORDS, row["field_type"].text(), FieldType::Land);
    stage.is_radar = row["is_radar"].flag();
    stage.spawn_gap = row["spawn_gap"].real();
    stage.spawn_group_min = row["spawn_group_min"].integer();
    stage.spawn_group_max = row["spawn_group_max"].integer();
    stage.boss_spawn_gap = row["boss_spawn_gap"].real();
    stage.boss_spawn_group_min = row["boss_spawn_group_min"].integer();
    stage.boss_spawn_group_max = row["boss_spawn_group_max"].integer();
    stage.spawn_reduce_duration = row["spawn_reduce_duration"].real();
    stage.spawn_reduce_time = row["spawn_reduce_time"].real();
    stage.min_spawn_gap = row["min_spawn_gap"].real();
    // Read as a real number and cut to an integer, so 5.9 would give 5 zones.
    stage.zone_size = truncateToInt(row["zone_size"].real());
    stage.zone_width = row["zone_width"].real();
    stage.field_width = row["field_width"].real();
    stage.tower_speed = row["tower_speed"].real();
    stage.play_time_air = row["play_time_air"].real();
    stage.warp_distance = row["warp_distance"].real();
    stage.warp_speed = row["warp_speed"].real();
    stage.warp_time = row["warp_time"].real();
    stage.play_time_land = row["play_time_land"].real();
    stage.npc_health = row["npc_health"].real();
    stage.npc_power = row["npc_power"].real();
    stage.boss_health = row["boss_health"].real();
    stage.boss_power = row["boss_power"].real();
    stage.npc_health_ratio = row["npc_health_ratio"].real();
    stage.boss_health_ratio = row["boss_health_ratio"].real();
    stage.npc_power_ratio = row["npc_power_ratio"].real();
    stage.boss_power_ratio = row["boss_power_ratio"].real();
    stage.tranport_count = row["tranport_count"].integer();
    stage.tip_enemy = row["tip_enemy"].text();
    stage.parts_drop_ratio = row["parts_drop_ratio"].real();
    stage.retry_parts_drop_ratio = row["retry_parts_drop_ratio"].real();
    stage.parts_drop_grade_min = row["parts_drop_grade_min"].integer();
    stage.parts_drop_grade_max = row["parts_drop_grade_max"].integer();
    stage.mini_game_reward = row["mini_game_reward"].real();
    stage.drop_item_ratio = row["drop_item_ratio"].real();
    return stage;
}

// Expects exactly two values, interval and percent: "30" and "10" add 10 percent every 30 seconds.
// With fewer or more values the increase counts as not given; the interval then outlasts the
// battle and the percentage is 0.
void readHpUp(const Values& values, qnStageData& stage)
{
    const bool given = values.size() == 2;
    stage.hpUpInterval = given ? qnStringHelper::parseFloat(values[0]) : NO_HP_UP_INTERVAL;
    stage.hpUpPercent = given ? qnStringHelper::parseFloat(values[1]) : 0;
}

std::vector<qnNpcSpawnData> readNpcList(const qnTableRow& row)
{
    std::vector<qnNpcSpawnData> npcs;
    // Each spawnable unit has a column of its own, with its id as the heading. If the object table
    // isn't loaded yet, this loop has nothing to go through and the stage gets no ordinary
    // enemies. The result follows the order of the object table.
    for (const std::string& id : qnGameObjectManager::getInstance()->getSpawnNpcList()) {
        // A weight of zero or less leaves the unit out, so the weights in npcList are always
        // positive.
        if (const float weight = row[id].real(); weight > 0)
            npcs.push_back({id, weight});
    }
    return npcs;
}

std::vector<qnBossSpawnData> readBosses(const Values& values)
{
    std::vector<qnBossSpawnData> bosses;
    // An incomplete group at the end is dropped: five values give two bosses and the fifth is
    // ignored. Adding to i, instead of subtracting from the unsigned size, keeps the test right
    // for an empty list, where a subtraction would wrap round.
    for (std::size_t i = 0; i + VALUES_PER_BOSS <= values.size(); i += VALUES_PER_BOSS)
        bosses.push_back({values[i], qnStringHelper::parseInt(values[i + 1])});
    return bosses;
}

// The first value is the count and the rest are unit ids: "3", "a", "b" gives a count of 3 and two
// ids. A count without ids is ignored as a whole, leaving 0 and an empty list.
void readBossHideWave(const Values& values, qnStageData& stage)
{
    if (values.size() <= 1)
        return;
    stage.bossHideWaveCount = qnStringHelper::parseInt(values.front());
    stage.bossHideWaveIds.assign(values.begin() + 1, values.end());
}

std::vector<qnWaveSpawnData> readWaves(const Values& values)
{
    std::vector<qnWaveSpawnData> waves;
    // Steps through the list like readBosses: nine values give two waves, and the ninth is
    // ignored.
    for (std::size_t i = 0; i + VALUES_PER_WAVE <= values.size(); i += VALUES_PER_WAVE) {
        waves.push_back({.npcId = values[i],
                         .zone = truncateToInt(qnStringHelper::parseFloat(values[i + 1])),
                         .time = qnStringHelper::parseFloat(values[i + 2]),
                         .count = qnStringHelper::parseInt(values[i + 3])});
    }
    return waves;
}

} // namespace

void qnStageManager::init()
{
    // Drops the rows of an earlier load, so references from before the call become invalid.
    m_rows.clear();
    qnTableFile file("stage");
    while (const auto row = file.nextRow())
        paraseData(*row);
}

void qnStageManager::paraseData(const qnTableRow& row)
{
    qnStageData stage = readSingleValues(row);
    readHpUp(row["hp_up"].list(), stage);
    stage.npcList = readNpcList(row);
    stage.bossList = readBosses(row["boss"].list());
    readBossHideWave(row["boss_hide_wave"].list(), stage);
    stage.waveList = readWaves(row["wave"].list());
    // The arguments are positional: gold, prisoners, lifestones, stones. The reward for later
    // clears below passes gold alone.
    stage.clearReward = qnGameResourceData(row["clear_gold"].integer(), row["clear_prisoner"].integer(),
                                           row["clear_lifestone"].integer(), row["clear_stone"].integer());
    stage.retryReward = qnGameResourceData(row["retry_clear_gold"].integer());
    // Must stay last, because the stage is moved away here and the readers above still write to
    // it.
    m_rows.emplace(row["id"].text(), std::move(stage));
}
