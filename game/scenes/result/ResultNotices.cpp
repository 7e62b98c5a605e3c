/*
 * Fills the notice lines of the result screen from three sources: a fixed table of reminders, the
 * building field that the stage has just opened, and the count of deep dungeon clears. Reminders
 * are handed over together with a condition, so that the notice can be tested again later instead
 * of being decided here. The deep dungeon count is the one piece of progress that is changed.
 */
#include "game/scenes/result/ResultNotices.h"

#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/Buildings.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/scenes/result/StageOutcome.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"
#include "game/ui/feedback/qnScreenNotification.h"

#include <optional>

namespace {

constexpr float REPAIR_ADVICE_HEALTH = 0.5f;

qnSave& save()
{
    return *qnSave::getInstance();
}

// A date that was never set counts as due. With a wait of 3600 seconds, 3599 passed seconds are
// too few and 3600 are enough.
bool isDue(const qnDateData& last, int waitSeconds)
{
    return !last.isSet() || getPassSecondsAfterDate(last) >= waitSeconds;
}

bool isAnyProductReady()
{
    for (int field = 0; field < BUILDING_FIELD_COUNT; ++field)
        if (save().isRegionBuildingProduced(field))
            return true;
    return false;
}

/// Something that waits at the home base, told for as long as it waits: the windows of this screen can see to some
/// of them, the shop to the free draws and the upgrades to the castle.
struct Reminder {
    const char* textId;
    qnColorF color;
    // A plain function pointer, so the lambdas in the table capture nothing and read the save
    // afresh at each call.
    bool (*holds)();
};

const Reminder REMINDERS[] = {
    {"msg_inform_racing_enable", COLOR_WHITE,
     [] { return isDue(save().getGameProgressData().racingDate, RACING_SECONDS); }},
    {"msg_inform_free_parts_draw", COLOR_WHITE,
     [] { return isDue(save().getGameProgressDataEx().freeDrawAdDate, getFreeDrawAdSeconds()); }},
    {"msg_inform_free_items_draw", COLOR_WHITE,
     [] { return isDue(save().getGameProgressDataEx().dailyItemAdDate, getFreeDrawAdSeconds()); }},
    {"msg_inform_produce_enable", COLOR_WHITE, isAnyProductReady},
    {"msg_inform_heal_tower", COLOR_RED,
     [] { return !qnGame::getInstance()->isValidTowerHealthForStartGame(REPAIR_ADVICE_HEALTH); }},
};

/// The building field that the stage has opened, if any.
std::optional<int> getOpenedField(const StageOutcome& outcome)
{
    // Only a first clear opens a field, so a replay of either region yields nothing.
    if (outcome.isFirstClearOf(FIRST_BOSS_REGION))
        return BuildingField::Boss;
    if (outcome.isFirstClearOf(EPISODE_1_LAST_REGION))
        return BuildingField::Episode;
    return std::nullopt;
}

} // namespace

void showNotificationForMainPost(rt::Node& screen, const StageOutcome& outcome)
{
    qnScreenNotificationManager& notices = *qnScreenNotificationManager::getInstance();
    for (const Reminder& reminder : REMINDERS)
        notices.addNotification(screen, getText(reminder.textId), reminder.color, reminder.holds);
    // The condition copies the field number, because the optional is gone when this block ends. It
    // stops holding once the field is built on.
    if (const std::optional<int> field = getOpenedField(outcome)) {
        notices.addNotification(screen, getText("msg_inform_enable_build_more_building"), COLOR_GREEN,
                                [field = *field] { return !save().isRegionBuildingConstructed(field); });
    }
    qnGameProgressData& progress = save().getGameProgressDataRef();
    if (outcome.cleared && qnGame::getInstance()->getCurrentStageId() == StageId::DEEP_DUNGEON) {
        // Each call adds one, so this function must run once for each finished stage. The
        // saturated sum stops at the limit instead of wrapping round.
        progress.deepDungeonClearCount = saturatedAdd(progress.deepDungeonClearCount, 1);
        notices.addNotification(screen, getText("msg_clear_deepdungeon", progress.deepDungeonClearCount), COLOR_BLUE);
        // showResult has already saved by the time this runs, so the new count needs a save of its
        // own.
        save().saveGame();
    }
}
