/*
 * Turns a stage's tables into enemies on the current map. The driver calls the update steps each
 * frame and enterZone on a change of zone; main groups, waves and bosses all end in spawnEnemy,
 * which draws a position, and createNpc, which applies the stage's strength. Main groups follow a
 * timer whose gap shrinks with time, and their kinds are balanced by a tally of what has come. A
 * boss switches the gap and group size for the main groups that follow. Time stops hold back the
 * main groups but not the waves.
 */
#include "game/battle/stage/qnStageSpawner.h"

#include "engine/core/qnLogger.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/unit/SpawnPos.h"
#include "game/battle/unit/UnitCommand.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageData.h"

#include <numeric>

namespace {

constexpr float WHOLE_WEIGHT = 100;
constexpr float FIRST_GAP_HEAD_START = 0.9f; ///< The share of the first gap that counts as passed.
constexpr float SHORTEST_SPAWN_GAP = 0.1f;   ///< Keeps a row with no gap from flooding the field.
constexpr int GROUPS_BEFORE_BALANCING = 5;
constexpr float WAVE_CHECK_SECONDS = 0.5f;

// Expects weights that sum to about 100. The draw runs from 0 to 99.9 and the first running sum
// above it wins: with weights 50, 30 and 20, a draw of 65 passes 50 and stops at 80, which gives
// index 1.
std::size_t pickByWeight(const std::vector<float>& weights)
{
    constexpr int TENTHS_OF_A_PERCENT = 1000;
    const float draw = qnLib::nextRandom(0, TENTHS_OF_A_PERCENT - 1) * 0.1f;
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > draw)
            return i;
    }
    // Reached when the weights sum to no more than the draw, through rounding or a table that
    // falls short of 100; the first entry takes those draws.
    return 0;
}

} // namespace

// With a gap of 10 the timer starts at 9, so the first group comes after about one second.
qnStageSpawner::qnStageSpawner(const qnStageData& stage)
    : m_stage(stage), m_spawnTimer(stage.spawn_gap * FIRST_GAP_HEAD_START), m_spawnGap(stage.spawn_gap),
      m_groupMin(stage.spawn_group_min), m_groupMax(stage.spawn_group_max), m_spawnedCounts(stage.npcList.size()),
      m_waveSpawned(stage.waveList.size())
{}

// The row is taken by value, so the scaling below never reaches the shared table.
qnDefaultObject* qnStageSpawner::createNpc(qnGameObjectData row, Faction faction, float health, rt::Vec2 pos,
                                           bool boss) const
{
    if (faction == Faction::Enemy) {
        row.skill.damage *= (boss ? m_stage.boss_power : m_stage.npc_power) * ONE_PERCENT;
        row.health *= (boss ? m_stage.boss_health : m_stage.npc_health) * ONE_PERCENT;
    }
    // Added after the percentages, so the bonus itself is not scaled by them.
    row.health += m_hpBonus;

    auto* unit = rt::make<qnDefaultObject>();
    qnBattle::getCurrentGameMap()->addChild(unit);
    unit->setBoss(boss);
    unit->initObject(row, faction, pos);
    unit->updateDrawPriority();
    // Comes last because it overrides the row's health together with the stage's strength and
    // bonus; ROW_HEALTH is negative and skips it.
    if (health > 0) {
        unit->setHealth(health);
        unit->setMaxHealth(health);
    }
    return unit;
}

qnDefaultObject* qnStageSpawner::spawnEnemy(const std::string& id, int placeInFile, bool boss) const
{
    const qnGameObjectData& row = qnGameObjectManager::getInstance()->getGameObjectData(id);
    return createNpc(row, Faction::Enemy, ROW_HEALTH, getRandomSpawnPos(row, placeInFile, SpawnSide::Right), boss);
}

void qnStageSpawner::spawnNpc(const std::string& id, int count, bool boss) const
{
    // The index becomes the place in the file, which spreads the group out instead of stacking it
    // on one spot.
    for (int i = 0; i < limitBatch(count); ++i)
        spawnEnemy(id, i, boss);
}

void qnStageSpawner::spawnBossHideWave(int count) const
{
    const std::vector<std::string>& ids = m_stage.bossHideWaveIds;
    if (ids.empty())
        return;
    const int size = limitBatch(count >= 1 ? count : m_stage.bossHideWaveCount);
    // Each member is drawn separately, so one id may come several times.
    for (int i = 0; i < size; ++i)
        spawnEnemy(ids[qnLib::nextRandom(0, static_cast<int>(ids.size()) - 1)], i, false);
}

void qnStageSpawner::timeStop(float duration)
{
    qnBattle::getAppObjectManager()->sendMessage(qnMessage(UnitCommand::StopAction, duration), Faction::Enemy);
    setSpawnMainNpc(false);
    // A new stop replaces what is left of a running one, even if it is shorter.
    m_timeStopRemain = duration;
}

void qnStageSpawner::updateTimeStop(float dt)
{
    // A disabled main spawn is the sign that a stop is running.
    if (m_spawnEnabled)
        return;
    m_timeStopRemain -= dt;
    if (m_timeStopRemain <= 0)
        setSpawnMainNpc(true);
}

void qnStageSpawner::setSpawnMainNpc(bool enabled)
{
    qnLogger::log(LogLevel::Debug, "qnStageProgress::setSpawnMainNpc %d", enabled);
    m_spawnEnabled = enabled;
}

void qnStageSpawner::enterZone(int zone, bool isLastZone)
{
    // Wave times count from the entry into the zone.
    m_zoneTime = 0;
    checkSpawnBoss(zone, isLastZone);
}

void qnStageSpawner::checkSpawnBoss(int zone, bool isLastZone)
{
    for (const qnBossSpawnData& boss : m_stage.bossList) {
        // The table counts zones from 1 and the argument from 0, so a boss with zone 3 comes on
        // entering zone 2.
        if (boss.zone == qnBossSpawnData::LAST_ZONE ? isLastZone : boss.zone == zone + 1)
            spawnBoss(boss.npcId);
    }
}

void qnStageSpawner::spawnBoss(const std::string& id)
{
    // These values stay for the rest of the spawner's life, though updateDifficulty goes on
    // reducing the gap.
    m_spawnGap = m_stage.boss_spawn_gap;
    m_groupMin = m_stage.boss_spawn_group_min;
    m_groupMax = m_stage.boss_spawn_group_max;
    m_bossZone = true;

    const qnDefaultObject* boss = spawnEnemy(id, 0, true);
    if (qnGame::getInstance()->getCurrentStageRegionId() == FIRST_BOSS_REGION &&
        !qnSave::getInstance()->isCompleteTutorial(Tutorial::BossAppears))
        qnBattle::getListener().showBossTutorial(boss->getUniqueId());
}

void qnStageSpawner::updateDifficulty(float dt)
{
    if (m_hpUpTimer.tick(dt, m_stage.hpUpInterval))
        m_hpBonus += m_stage.npc_health * m_stage.hpUpPercent * ONE_PERCENT;
    // With a gap of 3, a step of 0.5 and a minimum of 2, the gap goes 2.5, 2 and then stays at 2.
    if (m_reduceTimer.tick(dt, m_stage.spawn_reduce_duration))
        m_spawnGap = std::max(m_spawnGap - m_stage.spawn_reduce_time, m_stage.min_spawn_gap);
}

void qnStageSpawner::updateMainSpawn(float dt)
{
    // The timer ticks before the flag is tested, so a group that falls due during a time stop is
    // dropped, not postponed.
    if (m_spawnTimer.tick(dt, std::max(m_spawnGap, SHORTEST_SPAWN_GAP)) && m_spawnEnabled)
        doSpawnMainNpc();
}

void qnStageSpawner::doSpawnMainNpc()
{
    if (m_stage.npcList.empty())
        return;
    const std::size_t pick = pickByWeight(makeBalancedNpcRatio());
    const int count = qnLib::nextRandom(m_groupMin, m_groupMax);
    spawnNpc(m_stage.npcList[pick].npcId, count, false);
    m_spawnedCounts[pick] += count;
    ++m_mainSpawnCount;
}

/// The weights of the next group, in percent: a kind that has come too often is held back by as much.
std::vector<float> qnStageSpawner::makeBalancedNpcRatio() const
{
    std::vector<float> stageWeights;
    for (const qnNpcSpawnData& npc : m_stage.npcList)
        stageWeights.push_back(npc.weight);

    std::vector<float> weights = stageWeights;
    const int total = std::accumulate(m_spawnedCounts.begin(), m_spawnedCounts.end(), 0);
    // The first five groups use the plain stage weights, as a tally that small says little; the
    // test of the total prevents a division by zero.
    if (m_mainSpawnCount >= GROUPS_BEFORE_BALANCING && total != 0) {
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // With weights 50 and 50 and tallies 15 and 5, the shares are 75 and 25, so the next
            // weights become 25 and 75.
            const double excess = m_spawnedCounts[i] * double{WHOLE_WEIGHT} / total - weights[i];
            weights[i] = static_cast<float>(std::max(weights[i] - excess, 0.0));
        }
    }

    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (sum <= 0)
        return stageWeights;
    // Cutting at zero can push the sum above 100, which pickByWeight does not expect: weights 20
    // and 80 with equal tallies give 0 and 110, scaled here to 0 and 100.
    for (float& weight : weights)
        weight = weight * WHOLE_WEIGHT / sum;
    return weights;
}

void qnStageSpawner::updateWaveSpawn(float dt, int zone)
{
    // Counted every frame, ahead of the early return, so the half-second check slows only the look
    // at the list, not the clock.
    m_zoneTime += dt;
    if (!m_waveTimer.tick(dt, WAVE_CHECK_SECONDS))
        return;
    for (std::size_t i = 0; i < m_stage.waveList.size(); ++i) {
        const qnWaveSpawnData& wave = m_stage.waveList[i];
        // The flag is never cleared, so a wave comes at most once.
        if (!m_waveSpawned[i] && wave.zone == zone + 1 && wave.time <= m_zoneTime) {
            spawnNpc(wave.npcId, wave.count, false);
            m_waveSpawned[i] = true;
        }
    }
}
