/*
 * Runs one stage from its start to its result. An update moves the objects, then handles zones,
 * spawning and the automatic warp; once the stage has ended, a countdown takes the place of those
 * steps and finally the listener shows a closing scene or the result. The end comes from a death
 * reported to killObject, or from finding no enemies after the play time is up. initStage must
 * come first, since it creates the spawner that the other steps use.
 */
#include "game/battle/stage/qnStageProgress.h"

#include "engine/core/qnLogger.h"
#include "engine/sprite/qnSprite.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/components/qnMoveComponentTower.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/unit/UnitCommand.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/qnWeapon.h"
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectManager.h"

namespace {

constexpr float WARP_TUTORIAL_LEAD_SECONDS = 1.5f;
constexpr float CLEAR_CHECK_SECONDS = 1;
constexpr float END_SECONDS = 2;
constexpr float BOSS_END_SECONDS = 3.8f;
// Position units per second: the castle covers 1024 in the two seconds of END_SECONDS.
constexpr float VICTORY_RUN_SPEED = 512;

void countOne(int& counter)
{
    counter = saturatedAdd(counter, 1);
}

// Empty when the stage has no closing scene, which a negative index marks, or when the player has
// already seen it.
std::optional<qnCinemaSceneFile> findDueClosingScene(std::string_view stageId)
{
    const qnCinemaSceneFile closing = getCinemaSceneFile(stageId, true);
    if (closing.index < 0 || qnSave::getInstance()->isSeeCinemaScene(closing.index))
        return std::nullopt;
    return closing;
}

} // namespace

void qnStageProgress::initStage(const qnStageData& stage)
{
    m_stage = stage;
    const int region = qnGame::getInstance()->getCurrentStageRegionId();
    // Only regions from 1 up are looked up in the progress; below that every play counts as a
    // first one.
    m_firstPlay = region < 1 || !progress().isClearedRegion(region);
    if (region < 1 && (stage.play_type == PlayType::Endless || stage.play_type == PlayType::BossInvade))
        takeStrengthFromProgress();
    m_warpRemain = stage.warp_time;
    // Built from m_stage and not from the parameter, and only now, so that the spawner gets the
    // strength taken over above.
    m_spawner.emplace(m_stage);
    scheduleUpdate();
}

/// A side stage is as hard, and pays as well, as the furthest region that the player has reached.
void qnStageProgress::takeStrengthFromProgress()
{
    const qnStageData& furthest = qnGame::getInstance()->getCurrentProgressStageData();
    m_stage.npc_health = furthest.npc_health;
    m_stage.npc_power = furthest.npc_power;
    m_stage.boss_health = furthest.boss_health;
    m_stage.boss_power = furthest.boss_power;
    m_stage.mini_game_reward = furthest.mini_game_reward;
}

void qnStageProgress::updateStageProgressMain(float dt)
{
    // Cinema mode halts the objects as well, whereas the event mode below halts only the stage's
    // own steps.
    if (m_cinemaMode)
        return;
    // The objects are updated before m_ended is read, so an end that falls within this update
    // starts its countdown in the same pass.
    qnBattle::getAppObjectManager()->update(dt);
    if (isStageEventMode())
        return;
    if (m_ended) {
        updateEndStage(dt);
        return;
    }
    // Zones that the castle merely rushes through are not entered; the one it has reached is
    // entered when the warp is over.
    if (!isWarping())
        changeZone();
    m_spawner->updateTimeStop(dt);
    updateStageProgress(dt);
    updateEndlessMode(dt);
}

bool qnStageProgress::isWarping() const
{
    const qnDefaultObject* tower = qnBattle::getTower();
    return tower && tower->isBerserk();
}

int qnStageProgress::getCurrentZone() const
{
    const qnDefaultObject* tower = qnBattle::getTower();
    if (!tower || m_stage.zone_width <= 0)
        return 0;
    // With a zone width of 1000, a castle 2500 beyond TOWER_SCREEN_X is in zone 2.
    return truncateToInt((tower->getPos().x - TOWER_SCREEN_X) / m_stage.zone_width);
}

void qnStageProgress::changeZone()
{
    const int zone = getCurrentZone();
    if (zone == m_zone)
        return;
    // A warp may carry the castle past the last zone. That counts as reaching it, or the final boss would never come.
    const bool wasInLastZone = isInLastZone();
    // The zone changes between the two isInLastZone calls, so only the step into the last zone
    // counts, and moving on within it does not announce it again.
    m_zone = zone;
    const bool reachesLastZone = isInLastZone() && !wasInLastZone;
    m_spawner->enterZone(zone, reachesLastZone);
    if (!reachesLastZone)
        return;
    qnLogger::log(LogLevel::Debug, "reach last zone");
    if (qnDefaultObject* tower = qnBattle::getTower())
        tower->setMessage(qnMessage(UnitCommand::LastZone));
}

void qnStageProgress::updateStageProgress(float dt)
{
    m_playTime += dt;
    m_spawner->updateDifficulty(dt);
    // Once time is up, waves and the automatic warp stop, the main spawn goes on only in an
    // endless stage or a boss zone, and the clear check begins.
    if (m_timeUp) {
        if (m_stage.play_type == PlayType::Endless || isBossZone())
            m_spawner->updateMainSpawn(dt);
        checkStageClear(dt);
        return;
    }

    m_timeUp = m_playTime >= (m_stage.field_type == FieldType::Land ? m_stage.play_time_land : m_stage.play_time_air);
    if (m_timeUp)
        return;
    // Spawning rests during a warp, while the countdown to the next one goes on.
    if (!isWarping()) {
        m_spawner->updateMainSpawn(dt);
        m_spawner->updateWaveSpawn(dt, m_zone);
    }
    upateAutoWarp(dt);
}

float qnStageProgress::getWarpRatio() const
{
    // With a warp_time of 20 and 5 seconds left this is 0.25. The remainder can fall below zero
    // while a warp is held back, so it is clamped. With no warp ahead the ratio stays 1.
    return isWarpAhead() && m_stage.warp_time > 0 ? std::max(m_warpRemain, 0.0f) / m_stage.warp_time : 1;
}

void qnStageProgress::upateAutoWarp(float dt)
{
    if (!isWarpAhead())
        return;
    m_warpRemain -= dt;
    // This is tried in each update until the lesson counts as completed. If the listener shows no
    // lesson, the warp goes ahead as usual.
    if (m_warpRemain <= WARP_TUTORIAL_LEAD_SECONDS && !qnSave::getInstance()->isCompleteTutorial(Tutorial::Warp)) {
        // The warp that the lesson explains waits with it.
        if (qnBattle::getListener().isAimingMagic() || stopForWarpTutorial())
            return;
    }
    // A warp that began before the last had ended would skip the zone in between, and every zone after it.
    if (m_warpRemain <= 0 && !isWarping())
        rush();
}

bool qnStageProgress::stopForWarpTutorial()
{
    qnBattleListener& listener = qnBattle::getListener();
    // The listener is asked before anything is stopped, because it is the one that undoes the
    // stop; without a lesson the battle would stay paused.
    if (!listener.showWarpTutorial())
        return false;
    setTutorialMode(true);
    if (qnWeapon* weapon = listener.getCurrentMainWeapon())
        weapon->setStopUpdate(true);
    qnBattle::getCurrentGameMap()->pauseGame();
    return true;
}

void qnStageProgress::rush()
{
    // The countdown restarts even if the castle cannot rush. Left at zero or below, it would call
    // this again in the next update.
    m_warpRemain = m_stage.warp_time;
    const qnDefaultObject* tower = qnBattle::getTower();
    // Only a castle with the ground movement component rushes; for another component the cast
    // gives null, and neither sound nor rush follows.
    if (auto* wheels = tower ? dynamic_cast<qnMoveComponentTowerGround*>(tower->getMoveComponent()) : nullptr) {
        qnGame::getInstance()->playSound("sound/snd_tower_rush");
        wheels->startRush();
    }
}

void qnStageProgress::updateEndlessMode(float dt)
{
    const bool yieldsStones = m_stage.id == StageId::MINI_REGIONS[MiniRegion::First] ||
                              m_stage.id == StageId::MINI_REGIONS[MiniRegion::Second];
    // The timer comes last in the condition, so it runs only in the stages that yield stones.
    if (m_stage.play_type != PlayType::Endless || !yieldsStones || !m_stoneTimer.tick(dt, mini_region_0_drop_stone_gap))
        return;
    const int least = getCurrentEpisodeModeByCurrentProgress() == Episode::First ? 1 : 2;
    qnSave::getInstance()->addAsset(Resource::Stone, qnLib::nextRandom(least, least + 1));
    showResourceSparkle(Resource::Stone);
    qnGame::getInstance()->playSound("sound/snd_eat_item");
}

// An ordinary enemy only adds to the kill count, while a boss's death wins the stage and the
// castle's loses it.
void qnStageProgress::killObject(const qnDefaultObject* unit)
{
    if (unit->getFaction() == Faction::Enemy) {
        countOne(progress().killCount);
        if (unit->isBoss())
            endStage(true);
    } else if (unit->isTower()) {
        endStage(false);
    }
}

// Called only after the play time is up, and counts units only when the timer fires. Dead enemies
// are counted until they have left, so the stage does not end while one is still on the field.
void qnStageProgress::checkStageClear(float dt)
{
    if (m_stage.play_type != PlayType::Endless && m_clearCheckTimer.tick(dt, CLEAR_CHECK_SECONDS) &&
        qnBattle::getAppObjectManager()->getFactionObjectSize(Faction::Enemy, false) == 0)
        endStage(true);
}

void qnStageProgress::endStage(bool cleared)
{
    if (m_ended)
        return;
    // Set before the message goes out, so that a receiver whose reaction leads back here cannot
    // end the stage twice. The first outcome stands.
    m_ended = true;
    m_cleared = cleared;
    m_endRemain = cleared && isBossZone() ? BOSS_END_SECONDS : END_SECONDS;
    const qnMessage message(cleared ? UnitCommand::StageCleared : UnitCommand::StageFailed);
    qnBattle::getAppObjectManager()->sendMessage(message, Faction::Any);
}

void qnStageProgress::updateEndStage(float dt)
{
    // A closing scene is acted out around the castle, which must still be in view for it.
    if (qnDefaultObject* tower = qnBattle::getTower(); tower && m_cleared && !findDueClosingScene(m_stage.id))
        tower->setPos(tower->getPos() + rt::Vec2(VICTORY_RUN_SPEED * dt, 0));
    // The countdown is emptied when it runs out, so leaveStage is called once although updates
    // continue.
    if (!m_endRemain)
        return;
    *m_endRemain -= dt;
    if (*m_endRemain <= 0) {
        m_endRemain.reset();
        leaveStage();
    }
}

void qnStageProgress::leaveStage()
{
    countOne(m_cleared ? progress().clearCount : progress().failCount);
    // Fractions are dropped at each stage's end: 100 seconds saved plus 59.9 played gives 159. The
    // sum is made in double because a float holds whole numbers exactly only up to 16,777,216.
    progress().playSeconds = truncateToInt(progress().playSeconds + double{m_playTime});

    // A due scene is passed over after a defeat, which goes straight to the result.
    if (const std::optional<qnCinemaSceneFile> closing = findDueClosingScene(m_stage.id); closing && m_cleared)
        qnBattle::getListener().showEndCinemaScene(closing->file, closing->index);
    else
        qnBattle::getListener().showResult(m_cleared);
}

void qnStageProgress::setCinemaScene(bool on)
{
    // Set before the castle is looked up, so a stage without one is halted too.
    m_cinemaMode = on;
    qnDefaultObject* tower = qnBattle::getTower();
    if (!tower)
        return;
    // The hero is hidden during a scene except in the second episode, and is shown again whenever
    // the mode is switched off.
    if (qnSprite* hero = tower->getDefaultObjectSprite(UnitSpriteSlot::Hero))
        hero->setVisible(!on ||
                         getEpisodeByRegion(qnGame::getInstance()->getCurrentStageRegionId()) == Episode::Second);
    if (!on)
        tower->setMessage(qnMessage(UnitCommand::CinemaEnd));
}

qnDefaultObject* qnStageProgress::createNpc(const qnGameObjectData& row, Faction faction, float health, rt::Vec2 pos,
                                            bool boss)
{
    return m_spawner->createNpc(row, faction, health, pos, boss);
}

qnDefaultObject* qnStageProgress::createNpc(const std::string& id, Faction faction, float health, rt::Vec2 pos,
                                            bool boss)
{
    return createNpc(qnGameObjectManager::getInstance()->getGameObjectData(id), faction, health, pos, boss);
}
