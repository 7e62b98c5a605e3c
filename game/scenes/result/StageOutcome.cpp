/*
 * Records the end of a stage in the player's progress and works out what it pays. doClearProcess
 * has to run first: it stores the castle's health, reports the scores and moves the region
 * progress on, and the StageOutcome it returns feeds the other functions. The outcome keeps
 * firstClear because the progress can no longer answer that question once the region is marked as
 * cleared. getClearReward only computes, while dropParts also changes the inventory and leaves the
 * saving to its caller.
 */
#include "game/scenes/result/StageOutcome.h"

#include "engine/services/qnAnalytics.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/unit/qnField.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"

namespace {

struct RegionAchievement {
    int region;
    Achievement achievement;
};

constexpr RegionAchievement REGION_ACHIEVEMENTS[] = {{1, Achievement::ClearRegion1},
                                                     {FIRST_BOSS_REGION, Achievement::ClearRegion10},
                                                     {EPISODE_1_LAST_REGION, Achievement::ClearRegion100},
                                                     {EPISODE_2_LAST_REGION, Achievement::ClearRegion190}};
constexpr float NARROW_VICTORY_HEALTH = 0.05f;

struct FixedDrop {
    int region;
    int partsTemplate;
};

constexpr FixedDrop TUTORIAL_DROP{2, 10001}; ///< The part that the second result's lesson talks about.
constexpr FixedDrop FIRST_CLEAR_DROPS[] = {{5, 20001}, {10, 40001}, {20, 1040002}};
constexpr int CERTAIN = 100;

constexpr int INVASION_ARMED = 1;
constexpr int INVASION_LIFESTONES = 5;
constexpr int EPISODE_2_INVASION_LIFESTONES = 8;

// Without a tower the stored health stays as it was, but the end date is still set and both pushes
// are still updated.
void startCastleRest()
{
    // Hero play too: the castle set out at half its health and comes home with what it has left.
    if (const qnDefaultObject* tower = qnBattle::getTower())
        progress().castleHealth = tower->getHealth();
    qnSave::getInstance()->setStageEndDate();
    qnGame::getInstance()->updateRestoreHealthPush();
    qnGame::getInstance()->updateLongTimeNoSeePush();
}

void reportScores(bool cleared)
{
    qnGame::getInstance()->registerScore();
    checkAchievementAfterStageEnd();
    const qnDefaultObject* tower = qnBattle::getTower();
    // Only a win counts here. With 1000 health in full, ending at 40 is a ratio of 0.04 and
    // unlocks it, while 60 is too much.
    if (cleared && tower && tower->getHealthRatio() <= NARROW_VICTORY_HEALTH)
        qnGame::getInstance()->unlockAchievement(Achievement::NarrowVictory);
}

// Reached only on the first clear of FIRST_BOSS_REGION, so a replay never restarts the invasion's
// date.
void armBossInvasion()
{
    progress().bossInvadeState = INVASION_ARMED;
    setCurrentDateData(progress().bossInvadeDate);
    qnSave::getInstance()->saveGame();
    qnGame::getInstance()->updateBossInvadePush();
}

void clearRegion(StageOutcome& outcome)
{
    const int region = outcome.region;
    // Must be read before setClearRegion below, or each clear would look like a repeat.
    outcome.firstClear = !progress().isClearedRegion(region);
    // Not tied to the first clear: a repeated clear of such a region asks for the same unlock
    // again.
    for (const RegionAchievement& row : REGION_ACHIEVEMENTS)
        if (row.region == region)
            qnGame::getInstance()->unlockAchievement(row.achievement);
    if (outcome.isFirstClearOf(FIRST_BOSS_REGION))
        armBossInvasion();
    progress().setClearRegion(region);

    // The last region of an episode has no successor, so nextRegion then stays NO_REGION and the
    // result menu offers no way on.
    if (region < (getEpisodeByRegion(region) == Episode::First ? EPISODE_1_LAST_REGION : EPISODE_2_LAST_REGION)) {
        outcome.nextRegion = region + 1;
        // A replay never pulls the progress back: clearing region 3 with the progress at 12 leaves
        // 12, while clearing region 12 raises it to 13.
        progress().progressRegion = std::max(progress().progressRegion, outcome.nextRegion);
    }
}

// The tutorial part comes with any clear of region 2 until the SecondResult lesson is complete, so
// a replay can still bring it. The others need a first clear: region 10 gives 40001 the first time
// and NO_PART afterwards.
int getFixedDrop(const StageOutcome& outcome)
{
    if (outcome.region == TUTORIAL_DROP.region && !qnSave::getInstance()->isCompleteTutorial(Tutorial::SecondResult))
        return TUTORIAL_DROP.partsTemplate;
    for (const FixedDrop& drop : FIRST_CLEAR_DROPS)
        if (outcome.isFirstClearOf(drop.region))
            return drop.partsTemplate;
    return NO_PART;
}

} // namespace

StageOutcome doClearProcess(bool cleared)
{
    startCastleRest();
    reportScores(cleared);
    qnBattle::getCurrentGameMap()->reserveCurrentGameProgress();

    StageOutcome outcome{.cleared = cleared};
    // Stages numbered below 1 write no region progress, even when cleared, and their outcome keeps
    // NO_REGION.
    if (const int region = qnGame::getInstance()->getCurrentStageRegionId(); region >= 1) {
        outcome.region = region;
        if (cleared)
            clearRegion(outcome);
    }
    return outcome;
}

void logFirstStageFail(const StageOutcome& outcome)
{
    if (outcome.firstClear || progress().isPrgressEvent(ProgressEvent::FirstStageFail))
        return;
    // The event is set and saved before the reports go out, so that later calls return above.
    progress().setProgressEvent(ProgressEvent::FirstStageFail);
    qnSave::getInstance()->saveGame();
    qnGame& game = *qnGame::getInstance();
    analyticsLogEvent("first_stage_fail", {"stage", game.getCurrentStageId()});
    game.reserveServerLog("first_stage_fail", game.getCurrentStageId(), STORE_NAME, 0);
}

void logGameProcessInfo(const StageOutcome& outcome)
{
    qnGame& game = *qnGame::getInstance();
    const int region = game.getCurrentStageRegionId();
    const char* result = outcome.cleared ? "clear" : "fail";
    if (region >= 0 && outcome.cleared)
        analyticsLogEventByType("level", region, 0, "", "");
    analyticsLogEvent("stage_result", {"stage", game.getCurrentStageId(), "result", result});
    // The entry is only reserved here. The result menu calls sendReservedServeLog when the player
    // makes a choice.
    if (region >= 0)
        game.reserveServerLog("game_result", game.getCurrentStageId(), result,
                              qnSave::getInstance()->getAsset(Resource::Gold));
}

qnGameResourceData getClearReward(const StageOutcome& outcome)
{
    if (qnGame::getInstance()->getCurrentStageId() != StageId::BOSS_INVADE)
        return outcome.firstClear ? qnField::getStage().clearReward : qnField::getStage().retryReward;
    // An invasion pays lifestones and nothing else: 5, or 8 once the player's progress is in the
    // second episode.
    const bool inEpisode2 = getCurrentEpisodeModeByCurrentProgress() == Episode::Second;
    qnGameResourceData reward;
    reward.setValue(Resource::Lifestone, inEpisode2 ? EPISODE_2_INVASION_LIFESTONES : INVASION_LIFESTONES);
    return reward;
}

std::optional<qnUpgradePartsData> dropParts(const StageOutcome& outcome)
{
    const qnStageData& row = qnField::getStage();
    const float ratio = outcome.firstClear ? row.parts_drop_ratio : row.retry_parts_drop_ratio;
    int partsTemplate = getFixedDrop(outcome);
    // A fixed part is certain. Otherwise the fraction is cut off: a ratio of 12.5 and a factor of
    // 1.1 make 13.75, so the chance is 13.
    const int chance = partsTemplate != NO_PART
                           ? CERTAIN
                           : truncateToInt(ratio * qnGame::getInstance()->getDropRatioByStageProgress());
    // A full inventory takes nothing, not even a certain part.
    if (!qnLib::isMatchProbability(chance) || progress().isInventoryFull())
        return std::nullopt;

    const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
    if (partsTemplate == NO_PART)
        partsTemplate = parts.getRandomParts(PartsCategory::All, PartsType::Any, row.parts_drop_grade_min,
                                             row.parts_drop_grade_max);
    // A template without a usable row shows itself by an index of NO_PART, and the drop ends
    // before the inventory is touched.
    if (parts.getUpgradePartsData(partsTemplate).index == NO_PART)
        return std::nullopt;

    // The grade is rolled apart from the template and within the stage's own limits, for a fixed
    // part as well.
    const int grade = qnLib::nextRandom(row.parts_drop_grade_min, row.parts_drop_grade_max);
    const qnUpgradePartsData part = parts.makeUpgradePartsDataAppliedRandom(partsTemplate, true, grade);
    progress().addToInventory(part, true);
    return part;
}
