/*
 * Runs a boss's invasion of the base, with its whole course kept in the saved bossInvadeState: a
 * negative value is the stage of a pending invasion, negated. checkBossInvade shows a pending one
 * again or, after enough time, draws a stage and starts a new one. initForBossInvade puts up the
 * notice, the fires and the boss, and startBossInvade hands the stage to the game and restarts the
 * clock.
 */
#include "engine/util/qnLib.h"
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectData.h"
#include "game/lobby/base/qnMainPost.h"
#include "game/lobby/base/qnMainPostBossAction.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/scenes/widgets/qnCastleBurnMarks.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"
#include "game/ui/feedback/qnScreenNotification.h"

#include <algorithm>

namespace {

constexpr rt::Vec2 FIRE_PLACES[] = {{210, 251}, {725, 389}};
constexpr int FIRE_Z = 100;
constexpr int INVASION_ANSWERED = 1; ///< The invasion state from the tap on a boss until the next one comes.
constexpr std::array<std::string_view, 2> SPRITES_THAT_NEVER_INVADE{"npc_206", "npc_203"};

int getPendingStage()
{
    // Stage 7 is saved as -7, and 0 - (-7) gives 7 again.
    return saturatedSubtract(0, progress().bossInvadeState);
}

/// One of the stages behind the player whose boss can come to the base, if there is any.
std::optional<int> getRandomInvadeStage()
{
    std::vector<int> stages;
    // The stage that the player has reached is left out: with progressRegion at 5, stages 1 to 4
    // are looked at, as far as CURRENT_REGION_SIZE allows.
    for (int stage = 1; stage < progress().progressRegion && stage <= CURRENT_REGION_SIZE; ++stage) {
        const qnGameObjectData* boss = findFirstBoss(stage);
        if (boss && std::ranges::count(SPRITES_THAT_NEVER_INVADE, boss->sprite_id) == 0)
            stages.push_back(stage);
    }
    // An empty list must not reach the draw, whose upper bound would be -1.
    if (stages.empty())
        return std::nullopt;
    return stages[static_cast<std::size_t>(qnLib::nextRandom(0, static_cast<int>(stages.size()) - 1))];
}

} // namespace

void qnMainPost::checkBossInvade()
{
    if (progress().progressRegion <= FIRST_BOSS_REGION)
        return;
    // An invasion still pending from before is shown with its old stage; nothing is drawn or saved
    // anew.
    if (progress().bossInvadeState < 0) {
        initForBossInvade();
        return;
    }

    const int elapsed = getPassSecondsAfterDate(progress().bossInvadeDate);
    // The clock was set back. Counting again from now keeps the wait from lasting until the clock
    // has caught up with the old date.
    if (elapsed < 0) {
        setCurrentDateData(progress().bossInvadeDate);
        qnSave::getInstance()->saveGame();
    }
    if (elapsed < BOSS_INVADE_TIME)
        return;
    // When no stage qualifies, state and date stay as they are, so the next check tries again.
    if (const auto stage = getRandomInvadeStage()) {
        // Must come before initForBossInvade, which reads the stage back from this value.
        progress().bossInvadeState = -*stage;
        qnSave::getInstance()->saveGame();
        initForBossInvade();
        qnTutorial::getInstance()->showTutorial(getParent(), Tutorial::BossInvasion, this, true, true);
    }
}

void qnMainPost::initForBossInvade()
{
    qnScreenNotificationManager::getInstance()->addNotification(*getParent(), getText("msg_cap_boss_invade"),
                                                                COLOR_RED);
    for (const rt::Vec2& at : FIRE_PLACES)
        addSprite(*this, qnCastleBurnMarks::FIRE_SPRITE, {.at = at, .z = FIRE_Z});
    m_boss = place(*this, rt::make<qnMainPostBossAction>(), {});
    centerMap(m_boss->initBossAction(getPendingStage()));
}

void qnMainPost::startBossInvade()
{
    qnGame& game = *qnGame::getInstance();
    // The stage has to be read before the next line overwrites it; after that getPendingStage
    // would give -1.
    game.startBossInvade(getPendingStage());
    progress().bossInvadeState = INVASION_ANSWERED;
    setCurrentDateData(progress().bossInvadeDate);
    qnSave::getInstance()->saveGame();
    game.updateBossInvadePush();
    m_boss.reset();
}
