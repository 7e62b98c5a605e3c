/*
 * Guards and performs the start of a stage, and scales drops by how far the stage lies behind the
 * player's progress. Both ways into a stage, the normal one and the boss invasion, meet in
 * enterStage, which records the stage id and region. getDropRatioByStageProgress later relies on
 * that region.
 */
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/qnStringManager.h"

namespace {

/// With no more than this share of its health, the castle only sets out when the player insists.
constexpr float LOW_HEALTH_RATIO = 0.31f;
constexpr int NO_POPUP = -1;

struct DropStep {
    int regionsBehind;
    float ratio;
};

constexpr DropStep DROP_STEPS[] = {{PREVENT_DROP_STAGE_GAP, 0.1f}, {PREVENT_DROP_STAGE_GAP / 2, 0.5f}, {2, 0.8f}};

int progressRegion()
{
    return qnSave::getInstance()->getGameProgressData().progressRegion;
}

} // namespace

bool qnGame::checkTowerStateForStartGame(rt::Node* parent, qnPopupWindowListener* listener, int& outPopupId)
{
    if (isValidTowerHealthForStartGame(LOW_HEALTH_RATIO))
        return true;
    const std::string& question = qnStringManager::getInstance()->getString("msg_lack_tower_health");
    // outPopupId is written only when the health is too low. Without a parent no question appears,
    // and the start is still refused.
    outPopupId = parent ? m_screenFlow.askQuestion(*parent, question, listener) : NO_POPUP;
    return false;
}

bool qnGame::isValidTowerHealthForStartGame(float ratio) const
{
    const qnSave& save = *qnSave::getInstance();
    // The comparison is strict: a castle at exactly the given ratio does not pass.
    return save.getGameProgressData().castleHealth / save.getCurrentMaxTowerStat()[Stat::Health] > ratio;
}

void qnGame::startStage(const std::string& stageId, int regionId)
{
    enterStage(stageId, regionId, qnStageManager::getInstance()->getStageData(stageId));
}

void qnGame::startBossInvade(int stageNumber)
{
    const qnStageManager& stages = *qnStageManager::getInstance();
    const qnStageData& source = stages.getStageData(std::to_string(stageNumber));
    // Taken as a copy, so that the table's own entry stays unchanged. The scenery and the enemies
    // come from the numbered stage, and the remaining values stay those of the invasion.
    qnStageData invasion = stages.getStageData(StageId::BOSS_INVADE);
    invasion.field_type = source.field_type;
    invasion.background = source.background;
    invasion.npcList = source.npcList;
    invasion.bossList = source.bossList;
    invasion.bossHideWaveCount = source.bossHideWaveCount;
    invasion.bossHideWaveIds = source.bossHideWaveIds;
    enterStage(StageId::BOSS_INVADE, NO_REGION, invasion);
}

void qnGame::enterStage(const std::string& stageId, int regionId, const qnStageData& stage)
{
    // A castle that sets out is no longer resting, so the notice of its healing is withdrawn.
    cancelRestoreHealthPush();
    m_stageId = stageId;
    m_stageRegionId = regionId;
    m_screenFlow.startStage(stage);
    m_stageStartAsset = qnSave::getInstance()->getAsset();
}

float qnGame::getDropRatioByStageProgress() const
{
    // A negative region stands for a stage outside the regions and counts as no gap at all.
    const int regionsBehind = m_stageRegionId < 0 ? 0 : saturatedSubtract(progressRegion(), m_stageRegionId);
    for (const DropStep& step : DROP_STEPS) {
        if (regionsBehind >= step.regionsBehind)
            return step.ratio;
    }
    return 1;
}

const qnStageData& qnGame::getCurrentProgressStageData() const
{
    return qnStageManager::getInstance()->getStageData(std::to_string(progressRegion()));
}
