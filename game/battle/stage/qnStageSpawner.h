#pragma once

#include "game/battle/qnBattleTypes.h"
#include "game/battle/stage/qnIntervalTimer.h"
#include "runtime/core/Geometry.h"

#include <string>
#include <vector>

class qnDefaultObject;
struct qnGameObjectData;
struct qnStageData;

/// Brings on the enemies of a stage: the weighted groups, the waves and the bosses.
class qnStageSpawner {
public:
    /// As the health of a new unit: what its row says.
    static constexpr float ROW_HEALTH = -1;

    /// The row must outlive the spawner.
    explicit qnStageSpawner(const qnStageData& stage);

    qnDefaultObject* createNpc(qnGameObjectData row, Faction faction, float health, rt::Vec2 pos, bool boss) const;
    void spawnNpc(const std::string& id, int count, bool boss) const;
    void spawnBossHideWave(int count) const;
    void timeStop(float duration);
    bool isBossZone() const { return m_bossZone; }

    // The steps of a frame. Zones count from 0 here.
    void enterZone(int zone, bool isLastZone);
    void updateTimeStop(float dt);
    void updateDifficulty(float dt);
    void updateMainSpawn(float dt);
    void updateWaveSpawn(float dt, int zone);

private:
    qnDefaultObject* spawnEnemy(const std::string& id, int placeInFile, bool boss) const;
    void checkSpawnBoss(int zone, bool isLastZone);
    void spawnBoss(const std::string& id);
    void doSpawnMainNpc();
    std::vector<float> makeBalancedNpcRatio() const;
    void setSpawnMainNpc(bool enabled);

    const qnStageData& m_stage;

    qnIntervalTimer m_spawnTimer;
    float m_spawnGap;
    int m_groupMin;
    int m_groupMax;
    std::vector<int> m_spawnedCounts; ///< By entry of the stage's npc list.
    int m_mainSpawnCount = 0;
    bool m_spawnEnabled = true;
    float m_timeStopRemain = 0;

    qnIntervalTimer m_reduceTimer;
    qnIntervalTimer m_hpUpTimer;
    float m_hpBonus = 0;

    qnIntervalTimer m_waveTimer;
    float m_zoneTime = 0;
    std::vector<bool> m_waveSpawned;
    bool m_bossZone = false;
};
