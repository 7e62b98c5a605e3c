/*
 * Routes each touch to a lesson, a button, the aiming of a magic or the main weapon. onTouchBegan
 * decides who gets it and records that in m_touchedButton and m_dragAimer. The later events follow
 * these two, and both are cleared when the touch ends or is cancelled. In a pause or a stage
 * event, touches are taken but have no effect.
 */
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/scenes/hud/qnGameUi.h"
#include "runtime/input/Listeners.h"

#include <algorithm>

namespace {

bool isStageRunning()
{
    return !qnBattle::getCurrentStageProgress()->isEndStage();
}

} // namespace

void qnGameUi::listenToTouches()
{
    addTouchListener({.began = [this](const rt::Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const rt::Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const rt::Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const rt::Touch&) { cancelTouch(); }});
}

bool qnGameUi::onTouchBegan(const rt::Touch& touch)
{
    // Tested before isIgnoringTouches, so the tap that the mark waits for gets through even in a
    // stage event.
    if (m_lessons.isWaitingForTouch())
        return m_lessons.acceptTouch();
    if (isIgnoringTouches())
        return true;

    m_touchedButton = getSelectedGameUiButton(touch.location);
    if (!m_touchedButton) {
        m_mainWeapon->onTouchBegan(touch);
    } else if (qnWeapon* magic = m_touchedButton->getReadyDragMagic(); magic && isStageRunning()) {
        // emplace would destroy an aimer left by an earlier touch, so that one is cancelled first.
        if (m_dragAimer)
            m_dragAimer->cancel();
        m_dragAimer.emplace().initSkill(*magic, qnBattle::getCurrentGameMap()->getMapPosByTouch(touch));
    }
    return true;
}

void qnGameUi::onTouchMoved(const rt::Touch& touch)
{
    if (isIgnoringTouches())
        return;
    // While a magic is being aimed, the main weapon does not hear of the movement.
    if (m_dragAimer)
        m_dragAimer->onTouchMoved(touch);
    else
        m_mainWeapon->onTouchMoved(touch);
}

void qnGameUi::onTouchEnded(const rt::Touch& touch)
{
    // A finger that is lifted during a lesson must not be left holding the trigger.
    if (isIgnoringTouches()) {
        cancelTouch();
        return;
    }
    // A tap counts only if the finger is lifted over the button where it came down and the stage
    // is still running. Sliding off the button is the way to change one's mind.
    if (m_dragAimer)
        m_dragAimer->onTouchEnded(touch);
    else if (m_touchedButton && m_touchedButton == getSelectedGameUiButton(touch.location) && isStageRunning())
        m_touchedButton->use();
    m_dragAimer.reset();
    m_touchedButton = nullptr;
    m_mainWeapon->onTouchEnded(touch);
}

void qnGameUi::cancelTouch()
{
    // The aimer is told to cancel before it is destroyed, so that the magic is not cast.
    if (m_dragAimer)
        m_dragAimer->cancel();
    m_dragAimer.reset();
    m_touchedButton = nullptr;
    m_mainWeapon->deselectWeapon();
}

bool qnGameUi::isIgnoringTouches() const
{
    return m_pauseMode || qnBattle::getCurrentStageProgress()->isStageEventMode();
}

qnGameSkillButton* qnGameUi::getSelectedGameUiButton(rt::Vec2 point)
{
    // The first match in slot order wins. On a stage without buttons the result is null, so the
    // touch goes to the main weapon.
    const auto button = std::ranges::find_if(m_buttons, [point](const auto& each) { return each.contains(point); });
    return button == m_buttons.end() ? nullptr : &*button;
}
