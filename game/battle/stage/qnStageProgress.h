#pragma once

#include "game/battle/stage/qnStageSpawner.h"
#include "game/data/tables/battle/qnStageData.h"
#include "runtime/scene/Node.h"

#include <optional>

/// The driver of a battle: each frame it updates every battle object and then moves the stage on through its zones,
/// its clock and the castle's warp to its end.
class qnStageProgress : public rt::Node {
public:
    void initStage(const qnStageData& stage);
    void update(float dt) override { updateStageProgressMain(dt); }

    /// Told by a unit that has died or been captured.
    void killObject(const qnDefaultObject* unit);

    /// Battle objects go on, but the stage stands still.
    void setTutorialMode(bool on) { m_tutorialMode = on; }
    bool isTutorialMode() const { return m_tutorialMode; }
    /// Nothing of the battle goes on.
    void setCinemaScene(bool on);
    bool isCinemaScene() const { return m_cinemaMode; }
    bool isStageEventMode() const { return m_tutorialMode || m_cinemaMode; }

    const qnStageData& getCurrentStageData() const { return m_stage; }
    bool isEndStage() const { return m_ended; }
    bool isFirstPlay() const { return m_firstPlay; }
    bool isBossZone() const { return m_spawner->isBossZone(); }
    float getPlayTime() const { return m_playTime; }
    /// Where the castle stands, counted from 0.
    int getCurrentZone() const;
    /// The share of the wait for the next warp that is left; 1 when no warp is to come.
    float getWarpRatio() const;

    /// Enemies get the stage's strength. A `health` above 0 replaces the row's.
    qnDefaultObject* createNpc(const qnGameObjectData& row, Faction faction, float health, rt::Vec2 pos, bool boss);
    qnDefaultObject* createNpc(const std::string& id, Faction faction, float health, rt::Vec2 pos, bool boss);
    void spawnNpc(const std::string& id, int count, bool boss) { m_spawner->spawnNpc(id, count, boss); }
    /// A count below 1 stands for the stage's own.
    void spawnBossHideWave(int count = -1) { m_spawner->spawnBossHideWave(count); }
    /// Holds the enemies and the main spawn.
    void timeStop(float duration) { m_spawner->timeStop(duration); }

private:
    void takeStrengthFromProgress();
    void updateStageProgressMain(float dt);
    void changeZone();
    bool isWarping() const;
    bool isInLastZone() const { return m_zone >= 0 && m_zone + 1 >= m_stage.zone_size; }
    bool isWarpAhead() const { return m_stage.field_type == FieldType::Land && !isInLastZone(); }
    void updateStageProgress(float dt);
    void upateAutoWarp(float dt);
    bool stopForWarpTutorial();
    void rush();
    void updateEndlessMode(float dt);
    void checkStageClear(float dt);
    void endStage(bool cleared);
    void updateEndStage(float dt);
    void leaveStage();

    qnStageData m_stage;
    std::optional<qnStageSpawner> m_spawner;

    bool m_cinemaMode = false;
    bool m_tutorialMode = false;
    bool m_firstPlay = true;
    bool m_timeUp = false;
    bool m_ended = false;
    bool m_cleared = false;
    int m_zone = -1; ///< As of the last frame outside a warp; -1 before the first.

    // In seconds.
    float m_playTime = 0;
    float m_warpRemain = 0;
    std::optional<float> m_endRemain;
    qnIntervalTimer m_clearCheckTimer;
    qnIntervalTimer m_stoneTimer;
};
