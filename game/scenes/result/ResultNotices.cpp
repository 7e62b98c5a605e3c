#include "game/scenes/result/ResultNotices.h"

#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/scenes/result/StageOutcome.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"
#include "game/ui/feedback/qnScreenNotification.h"

namespace {

constexpr float REPAIR_ADVICE_HEALTH = 0.5f;

bool isDue(const qnDateData& last, int waitSeconds)
{
    return !last.isSet() || getPassSecondsAfterDate(last) >= waitSeconds;
}

bool isAnyProductReady(const qnSave& save)
{
    for (int field = 0; field < BUILDING_FIELD_COUNT; ++field)
        if (save.isRegionBuildingProduced(field))
            return true;
    return false;
}

} // namespace

void showNotificationForMainPost(rt::Node& screen, const StageOutcome& outcome)
{
    qnSave& save = *qnSave::getInstance();
    qnGameProgressData& progress = save.getGameProgressDataRef();
    const qnGameProgressDataEx& adDates = save.getGameProgressDataEx();
    const int adWait = getFreeDrawAdSeconds();
    const auto notify = [&screen](const std::string& text, const qnColorF& color = COLOR_WHITE) {
        qnScreenNotificationManager::getInstance()->addNotification(screen, text, color);
    };

    if (isDue(progress.racingDate, RACING_SECONDS))
        notify(getText("msg_inform_racing_enable"));
    if (isDue(adDates.freeDrawAdDate, adWait))
        notify(getText("msg_inform_free_parts_draw"));
    if (isDue(adDates.dailyItemAdDate, adWait))
        notify(getText("msg_inform_free_items_draw"));
    if (isAnyProductReady(save))
        notify(getText("msg_inform_produce_enable"));
    if (!qnGame::getInstance()->isValidTowerHealthForStartGame(REPAIR_ADVICE_HEALTH))
        notify(getText("msg_inform_heal_tower"), COLOR_RED);
    if (outcome.isFirstClearOf(EPISODE_1_LAST_REGION) || outcome.isFirstClearOf(FIRST_BOSS_REGION))
        notify(getText("msg_inform_enable_build_more_building"), COLOR_GREEN);
    if (outcome.cleared && qnGame::getInstance()->getCurrentStageId() == StageId::DEEP_DUNGEON) {
        progress.deepDungeonClearCount = saturatedAdd(progress.deepDungeonClearCount, 1);
        notify(getText("msg_clear_deepdungeon", progress.deepDungeonClearCount), COLOR_BLUE);
        save.saveGame();
    }
}
