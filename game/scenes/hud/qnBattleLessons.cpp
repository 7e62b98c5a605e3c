/*
 * Leads the player through the battle's lessons as a chain, in which the end of one talk chooses
 * the next step. start opens the first talk of the region, and endTalk moves on from there. In
 * between, update runs the demonstration of aiming, and acceptTouch takes the player past the mark
 * on the magic button. m_aim and m_mark tell which of these two stages is under way.
 */
#include "game/scenes/hud/qnBattleLessons.h"

#include "engine/util/qnLib.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/weapons/qnWeaponGun.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/Milestones.h"
#include "game/data/qnScreenFlow.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/tutorial/BattleHold.h"
#include "game/scenes/tutorial/qnTutorial.h"

#include <glm/geometric.hpp>

namespace {

constexpr int WELCOME_REGION = 1;

// From the top-left corner of the button that they point at.
constexpr rt::Vec2 AUTO_ATTACK_ARROW_OFFSET{49, -53};
constexpr rt::Vec2 MARK_OFFSET{65, -64};
constexpr int MARK_Z = 9999;
constexpr float MARK_GUARD_SECONDS = 0.3f;

// In map units.
constexpr rt::Vec2 AIM_START{700, 400};
constexpr int AIM_SPREAD = 150;
constexpr float AIM_SPEED = 100;
constexpr float AIM_SNAP_DISTANCE = 10;
constexpr float AIM_WAIT_SECONDS = 1.5f;

} // namespace

void qnBattleLessons::start()
{
    qnTutorial& tutorial = *qnTutorial::getInstance();
    const int region = qnGame::getInstance()->getCurrentStageRegionId();
    if (region == WELCOME_REGION && tutorial.showTutorial(&m_hud, Tutorial::BattleWelcome, &m_hud))
        qnBattle::getCurrentStageProgress()->setTutorialMode(true);
    if (region == AUTO_ATTACK_REGION && tutorial.showTutorial(&m_hud, Tutorial::AutoAttack, &m_hud)) {
        holdBattleForTutorial(false);
        addHandArrow(qnAutoAttackSwitch::getButtonPos() + AUTO_ATTACK_ARROW_OFFSET * uiScale());
    }
}

void qnBattleLessons::endTalk(int tutorial)
{
    switch (tutorial) {
    // The help window interrupts the chain here. It resumes when the AfterHelp talk ends.
    case Tutorial::BattleWelcome:
        qnGame::getInstance()->getScreenFlow().openTutorialHelp(m_hud, ZOrder::POPUP);
        break;
    case Tutorial::AfterHelp:
        showNext(Tutorial::AimDemonstration);
        // Point and goal start out equal, so the target rests for AIM_WAIT_SECONDS before it first
        // moves.
        m_aim = {AIM_START, AIM_START};
        addHandArrow(qnBattle::getCurrentGameMap()->getScreenPosByMapPos(AIM_START));
        break;
    case Tutorial::AimDemonstration:
        endAimDemonstration();
        break;
    case Tutorial::MagicButton:
        showNext(Tutorial::BattleHint);
        break;
    case Tutorial::BattleHint:
        showNext(Tutorial::BattleBegins);
        break;
    case Tutorial::BattleBegins:
    case Tutorial::Warp:
    case Tutorial::AutoAttack:
        // These talks end a lesson, so the battle is let go. The arrow may be gone already, which
        // removeHandArrow allows for.
        removeHandArrow();
        releaseBattleFromTutorial();
        break;
    default:
        break;
    }
}

void qnBattleLessons::update(float dt)
{
    if (m_aim || m_mark)
        m_lessonTime += dt;
    if (!m_aim)
        return;
    moveTutorialTarget(dt);
    // The moving point is passed to the gun as a click each frame, so the gun follows the hand. A
    // stage whose main weapon is no gun still shows the hand moving.
    if (qnWeaponGun* gun = m_hud.getMainGun())
        gun->setClick(m_aim->point);
    // The arrow is used unchecked, so it must exist for as long as m_aim is set.
    m_handArrow->setPosition(qnBattle::getCurrentGameMap()->getScreenPosByMapPos(m_aim->point));
}

bool qnBattleLessons::acceptTouch()
{
    // The time runs on from the demonstration into the mark. A touch is therefore refused only
    // while the two together have lasted under 0.3 seconds.
    if (m_lessonTime < MARK_GUARD_SECONDS)
        return false;
    // Call this only while isWaitingForTouch is true, because the mark is used unchecked.
    m_mark->removeFromParent();
    m_mark.reset();
    showNext(Tutorial::MagicButton);
    return true;
}

void qnBattleLessons::showNext(int tutorial)
{
    qnTutorial::getInstance()->showTutorial(&m_hud, tutorial, &m_hud, true, false);
}

void qnBattleLessons::addHandArrow(rt::Vec2 position)
{
    // Takes down an earlier arrow first, so at most one is on the HUD.
    removeHandArrow();
    m_handArrow =
        addSprite(m_hud, HAND_ARROW_SPRITE, {.at = position, .scale = uiScale(), .z = ZOrder::HUD_HAND_ARROW});
}

void qnBattleLessons::removeHandArrow()
{
    if (m_handArrow)
        m_handArrow->removeFromParent();
    m_handArrow.reset();
}

void qnBattleLessons::endAimDemonstration()
{
    // Must go together with the arrow, or the next update would move an arrow that is no longer
    // there.
    m_aim.reset();
    removeHandArrow();
    if (qnWeaponGun* gun = m_hud.getMainGun())
        gun->cancelClick();

    const rt::Vec2 position = qnGameSkillButton::getSkillPos(qnGameSkillButton::MAGIC_SLOT) + MARK_OFFSET * uiScale();
    m_mark = addSprite(m_hud, "effect_87", {.at = position, .scale = uiScale(), .z = MARK_Z});
}

void qnBattleLessons::moveTutorialTarget(float dt)
{
    AimDemonstration& aim = *m_aim;
    // The exact comparison works because the snap below copies the goal into the point. It also
    // keeps a zero vector out of normalize.
    if (aim.point != aim.goal) {
        aim.point += glm::normalize(aim.goal - aim.point) * AIM_SPEED * dt;
        // At 100 units a second, a frame of up to 0.2 seconds moves 20 units at most and cannot
        // jump across the 10 units on either side of the goal.
        if (glm::distance(aim.point, aim.goal) <= AIM_SNAP_DISTANCE)
            aim.point = aim.goal;
        return;
    }
    aim.waitTime += dt;
    if (aim.waitTime >= AIM_WAIT_SECONDS) {
        const int side = qnLib::getRandomSign();
        // The goal is drawn around AIM_START and not around the last point, so x stays between 550
        // and 850 and the hand does not wander off.
        aim.goal.x = AIM_START.x + static_cast<float>(side * qnLib::nextRandom(0, AIM_SPREAD));
        aim.goal.y = static_cast<float>(qnLib::nextRandom(GROUND_Y_MIN, GROUND_Y_MAX));
        aim.waitTime = 0;
    }
}
