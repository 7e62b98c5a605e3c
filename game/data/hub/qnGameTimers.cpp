/*
 * Handles what depends on elapsed time: the castle's rest, the daily reward, and the building and
 * producing in the fields. State and start dates live in the save, and local notifications follow
 * them. Methods that schedule a notification first cancel the one with the same id, so a repeated
 * call replaces it. The player's push setting holds back scheduling but not cancelling.
 */
#include "engine/core/qnLogger.h"
#include "engine/core/qnNotification.h"
#include "game/data/Saturate.h"
#include "game/data/hub/BuildingInfo.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnStringManager.h"

namespace {

/// The ids of the local notifications. To those of the buildings the number of the field is added.
enum : int {
    PUSH_HEALED = 1,
    PUSH_LONG_ABSENCE = 3,
    PUSH_BOSS_INVADE = 4,
    // The building blocks lie 32 apart, so field numbers must stay below 32: field 32 under
    // construction would get id 132, which belongs to field 0 of PUSH_PRODUCED.
    PUSH_CONSTRUCTED = 100,
    PUSH_PRODUCED = 132,
    PUSH_RESERVED = 164, ///< Only ever cancelled.
};

constexpr int LONG_ABSENCE_SECONDS = 7 * SECONDS_PER_DAY;
constexpr int DAYS_FOR_ACHIEVEMENT = 30;

const qnStringManager& strings()
{
    return *qnStringManager::getInstance();
}

qnDateData now()
{
    qnDateData date;
    setCurrentDateData(date);
    return date;
}

/// A health that is not a number counts too, so that a rest mends it.
bool isCastleDamaged()
{
    // Written as a negated comparison on purpose: comparisons with NaN are false, so a plain
    // "greater than" would call such a castle sound.
    return !(save().getCurrentMaxTowerStat()[Stat::Health] <= save().getGameProgressData().castleHealth);
}

void schedulePush(int id, const std::string& message, int delaySeconds)
{
    if (save().isUsePush())
        scheduleNotificationWithItem(id, "", message, strings().getString("msg_ok"), delaySeconds);
}

/// Schedules a notification for the end of a waiting time, if that runs and is not over.
void scheduleCountdownPush(int id, const char* messageId, const qnDateData& start, int seconds)
{
    // A wait of 3600 seconds that began 600 seconds ago leaves 3000. The result counts only if the
    // start date is set, which the next line tests.
    const int remaining = saturatedSubtract(seconds, getPassSecondsAfterDate(start));
    if (start.isSet() && remaining > 0)
        schedulePush(id, strings().getString(messageId), remaining);
}

void rescheduleBuildingPush(int id, const char* messageId, int kind, int delaySeconds)
{
    // Cancelled separately because schedulePush does nothing when pushes are off, and the old
    // notice would then remain.
    cancelNotification(id);
    schedulePush(id, strings().formatString(messageId, getBuildingName(kind)), delaySeconds);
}

void cancelBuildingPushes(int firstId)
{
    for (int field = 0; field < BUILDING_FIELD_COUNT; ++field)
        cancelNotification(firstId + field);
}

/// Leaves a numbered trail in the log, which shows how far a run of calls to the platform got.
class Trail {
public:
    explicit Trail(const char* operation) : m_operation(operation) {}

    void mark() { qnLogger::log(LogLevel::Error, "qnGame::%s() %d", m_operation, ++m_marks); }

private:
    // Kept as a bare pointer, so the name must outlive the trail; the callers pass literals.
    const char* m_operation;
    int m_marks = 0;
};

} // namespace

bool qnGame::checkRestoreHealth(rt::Node* parent)
{
    qnGameProgressData& progress = save().getGameProgressDataRef();
    // A rest of exactly RESTORE_HEALTH_SECONDS is enough. An undamaged castle keeps its date and
    // shows no message.
    if (getPassSecondsAfterDate(progress.stageEndDate) < RESTORE_HEALTH_SECONDS || !isCastleDamaged())
        return false;

    progress.castleHealth = save().getCurrentMaxTowerStat()[Stat::Health];
    // With the date unset, scheduleCountdownPush finds no running wait and plans no further
    // healing notice.
    progress.stageEndDate = {};
    save().saveGame();
    if (parent)
        m_screenFlow.showMessage(*parent, strings().getString("msg_health_healed"));
    return true;
}

bool qnGame::checkContinusConnectAndReward(rt::Node* parent)
{
    m_hasFortuneCookie = false;
    qnGameProgressData& progress = save().getGameProgressDataRef();
    // The day is saved before the window opens, so leaving the game there does not lose it.
    // Without a parent the day still counts, but nothing is shown.
    const auto reward = [&](int day) {
        save().setContinuationConnectDay(day);
        save().saveGame();
        if (parent)
            m_screenFlow.openDailyReward(*parent, day);
    };

    // The very first connection gets the reward of day 1 but returns false; true is kept for later
    // days.
    if (!progress.lastConnectDate.isSet()) {
        reward(1);
        return false;
    }
    const int seconds = getPassSecondsAfterUTC0(progress.lastConnectDate);
    // The last connection lies in the future, as after the clock was set back. Moving it to now
    // lets the count go on without waiting for the clock to catch up; this call gives no reward.
    if (seconds < 0) {
        progress.lastConnectDate = now();
        save().saveGame();
    }
    if (seconds < SECONDS_PER_DAY)
        return false;

    // The count grows by one however many days have passed, and a missed day does not reset it. A
    // negative stored count starts again at 1.
    const int day = saturatedAdd(std::max(progress.connectDay, 0), 1);
    // Multiplied before dividing, or the result would be 0 until day 30. With a full mark of 100,
    // day 7 gives 700 / 30 = 23.
    unlockAchievement(Achievement::ConnectDays, saturatedMultiply(day, ACHIEVEMENT_COMPLETE) / DAYS_FOR_ACHIEVEMENT);
    reward(day);
    return true;
}

void qnGame::startConstructBuilding(int field, int kind)
{
    save().setRegionBuilding(field, kind);
    save().setRegionBuildingConstructed(field, false);
    save().setRegionBuildingConstructStartDate(field, now());
    // The date was set to now just above, so the full building time is also the delay of the
    // notice.
    rescheduleBuildingPush(PUSH_CONSTRUCTED + field, "push_construct_complete", kind, getBuildingTimeSec(kind));
}

void qnGame::completeConstructBuilding(int field)
{
    save().setRegionBuildingConstructed(field, true);
    // A finished building begins with its produce ready; startProduce clears the mark when the
    // next round begins.
    save().setRegionBuildingProduced(field, true);
    cancelNotification(PUSH_CONSTRUCTED + field);
}

void qnGame::startProduce(int field)
{
    save().setRegionBuildingProduced(field, false);
    save().setRegionBuildingProduceStartDate(field, now());
    // The kind comes from the save, so the building must be set in the field before production
    // starts.
    const int kind = save().getRegionBuilding(field);
    rescheduleBuildingPush(PUSH_PRODUCED + field, "push_produce_complete", kind, getProduceTimeSec(kind));
}

void qnGame::completeProduce(int field)
{
    save().setRegionBuildingProduced(field, true);
    cancelNotification(PUSH_PRODUCED + field);
}

void qnGame::updateRestoreHealthPush()
{
    cancelRestoreHealthPush();
    // The countdown starts from the end of the stage, not from this call, so repeated updates do
    // not delay the notice.
    const qnDateData& stageEnd = save().getGameProgressData().stageEndDate;
    if (isCastleDamaged())
        scheduleCountdownPush(PUSH_HEALED, "push_heal_completed", stageEnd, RESTORE_HEALTH_SECONDS);
}

void qnGame::cancelRestoreHealthPush()
{
    cancelNotification(PUSH_HEALED);
}

void qnGame::updateLongTimeNoSeePush()
{
    cancelLongTimeNoSeePush();
    // Each call moves the notice to a full seven days from now, so it appears only after that long
    // without another update.
    schedulePush(PUSH_LONG_ABSENCE, strings().getString("push_long_time_no_see"), LONG_ABSENCE_SECONDS);
}

void qnGame::cancelLongTimeNoSeePush()
{
    cancelNotification(PUSH_LONG_ABSENCE);
}

void qnGame::updateBossInvadePush()
{
    cancelNotification(PUSH_BOSS_INVADE);
    const qnGameProgressData& progress = save().getGameProgressData();
    // Up to and including FIRST_BOSS_REGION no invasion is announced, and the cancel above has
    // removed any earlier notice.
    if (progress.progressRegion > FIRST_BOSS_REGION)
        scheduleCountdownPush(PUSH_BOSS_INVADE, "push_cap_boss_invade", progress.bossInvadeDate, BOSS_INVADE_TIME);
}

// Covers the castle, the long absence and the boss. Notices for buildings are planned when their
// work starts.
void qnGame::updateAllPush()
{
    Trail trail("updateAllPush");
    trail.mark();
    trail.mark();
    updateRestoreHealthPush();
    trail.mark();
    trail.mark();
    updateLongTimeNoSeePush();
    trail.mark();
    updateBossInvadePush();
    trail.mark();
}

void qnGame::cancelAllPush()
{
    Trail trail("cancelAllPush");
    trail.mark();
    cancelRestoreHealthPush();
    trail.mark();
    cancelLongTimeNoSeePush();
    // The ids of all fields are cancelled whether or not something was planned, so no record of
    // pending notices is needed.
    for (const int firstId : {PUSH_CONSTRUCTED, PUSH_PRODUCED, PUSH_RESERVED}) {
        trail.mark();
        cancelBuildingPushes(firstId);
    }
    trail.mark();
    cancelNotification(PUSH_BOSS_INVADE);
}
