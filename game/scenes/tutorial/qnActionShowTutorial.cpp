/*
 * Waits out a delay, then opens a lesson over the battle and holds the battle until the talk is
 * over. update() does the waiting and opens the first lesson; endTalk() then chains BossAppears to
 * BossAdvice, and the end of the advice releases the battle and removes this node. The battle
 * stays held between the two.
 */
#include "game/scenes/tutorial/qnActionShowTutorial.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/ids/LessonSights.h"
#include "game/scenes/tutorial/BattleHold.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/Layout.h"

void qnActionShowTutorial::initShowTutorial(float delaySeconds, int tutorial, std::int64_t objectId)
{
    m_remainDelay = delaySeconds;
    m_tutorial = tutorial;
    m_objectId = objectId;
    scheduleUpdate();
}

void qnActionShowTutorial::update(float dt)
{
    m_remainDelay -= dt;
    // The delay keeps running down while magic is being aimed, so a lesson already due opens on
    // the first update after the aiming ends.
    if (m_remainDelay > 0 || qnBattle::getListener().isAimingMagic())
        return;
    // From here on the lesson is either shown or dropped for good; nothing schedules another try.
    unscheduleUpdate();
    // It would open behind the result, take its back key and count as read.
    if (qnBattle::getCurrentStageProgress()->isEndStage())
        return;
    // Null when the unit is no longer alive. The lesson is shown even so, without the mark and the
    // hand.
    const qnDefaultObject* boss = qnBattle::getAppObjectManager()->getAliveObject(m_objectId);
    // Marked before the lesson is queued, because showTutorial() may open the window at once and
    // ask it to keep Sight::Boss in view.
    if (boss)
        markSight(boss->getSprite(), Sight::Boss);
    qnTutorial::getInstance()->showTutorial(getBattleRoot(), m_tutorial, this, true);
    holdBattleForTutorial(true);

    if (m_tutorial == Tutorial::BossAppears && boss) {
        // The hand is a child of the battle root and not of the map, so the map position has to be
        // converted.
        const rt::Vec2 position = qnBattle::getCurrentGameMap()->getScreenPosByMapPos(boss->getPos());
        m_handArrow = addSprite(*getBattleRoot(), HAND_ARROW_SPRITE,
                                {.at = position, .scale = uiScale(), .z = ZOrder::HAND_ARROW});
    }
}

void qnActionShowTutorial::endTalk(int tutorial)
{
    // The hand points at the boss while its lesson is read; drawn over the talk box, it would hide the advice's words.
    if (m_handArrow)
        m_handArrow->removeFromParent();
    if (tutorial == Tutorial::BossAppears) {
        // Forced, so it appears even if the save has it as complete, and without the pop-in, as it
        // takes over from the box just read.
        qnTutorial::getInstance()->showTutorial(getBattleRoot(), Tutorial::BossAdvice, this, true, false);
    } else if (tutorial == Tutorial::BossAdvice) {
        releaseBattleFromTutorial();
        // Kept last, since the parent's reference may be what keeps this node alive.
        removeFromParent();
    }
}
