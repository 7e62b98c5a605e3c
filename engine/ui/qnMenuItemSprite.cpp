/*
 * Runs a button's press animation and its repeated clicks. A press or release sets the click
 * state, and update() adds up time, moves from waiting to repeating, and clicks through doClick().
 * Each change of state goes through enterClickState(), which also zeroes the timer, so the time
 * always belongs to the current state. It is setAutoClick() that schedules update().
 */
#include "engine/ui/qnMenuItemSprite.h"

#include "engine/core/qnLogger.h"
#include "runtime/action/Actions.h"

namespace {

constexpr float SELECTED_SCALE = 0.85f;
constexpr float AUTO_CLICK_PULSE_SECONDS = 0.05f;

} // namespace

qnMenuItemSprite::qnMenuItemSprite(rt::Node* normal, rt::Node* selected, rt::Node* disabled, Callback callback)
    : MenuItem(normal, selected, disabled, std::move(callback))
{
    if (normal) {
        m_normalPosition = normal->getPosition();
        m_normalScale = normal->getScale();
    }
}

void qnMenuItemSprite::setAutoClick(float firstDelay, float period)
{
    qnLogger::log(LogLevel::Debug, "qnMenuItemSprite::setAutoClick %f, %f", firstDelay, period);
    // Ends any repetition under way: a button held during this call repeats only once it is
    // pressed again.
    enterClickState(ClickState::Released);
    if (firstDelay < 0) {
        unscheduleUpdate();
        return;
    }
    m_autoClickFirstDelay = firstDelay;
    m_autoClickPeriod = period;
    scheduleUpdate();
}

void qnMenuItemSprite::selected()
{
    enterClickState(ClickState::Waiting);
    MenuItem::selected();
    if (m_useSelectedAnimation)
        selectAnimation();
}

void qnMenuItemSprite::unselected()
{
    enterClickState(ClickState::Released);
    MenuItem::unselected();
    if (m_useSelectedAnimation)
        unselectAnimation();
}

void qnMenuItemSprite::update(float dt)
{
    m_autoClickTime += dt;
    if (m_clickState == ClickState::Repeating && m_autoClickTime >= m_autoClickPeriod) {
        // Keeps the remainder so that the rate holds: with a period of 0.1 and steps of 0.07, the
        // click at 0.14 leaves 0.04. One update clicks at most once.
        m_autoClickTime -= m_autoClickPeriod;
        doClick();
    } else if (m_clickState == ClickState::Waiting && m_autoClickTime >= m_autoClickFirstDelay) {
        // Comes before the click, so that a state set from within the callback is not overwritten.
        enterClickState(ClickState::Repeating);
        doClick();
    }
}

void qnMenuItemSprite::enterClickState(ClickState state)
{
    m_clickState = state;
    m_autoClickTime = 0;
}

void qnMenuItemSprite::doClick()
{
    qnLogger::log(LogLevel::Debug, "qnMenuItemSprite::doClick()");
    activate();
    selectAnimation();
    using namespace rt::act;
    runAction(sequence(delay(AUTO_CLICK_PULSE_SECONDS), call([this] { unselectAnimation(); })));
}

void qnMenuItemSprite::selectAnimation()
{
    if (rt::Node* image = getPressImage()) {
        // The box must be measured before the scale changes. A resting image 100 wide moves by 7.5
        // and shrinks to 85, which leaves 7.5 on either side.
        image->setPosition(m_normalPosition + image->getBoundingBox().size * ((1 - SELECTED_SCALE) * 0.5f));
        image->setScale(SELECTED_SCALE * m_normalScale);
    }
}

void qnMenuItemSprite::unselectAnimation()
{
    if (rt::Node* image = getPressImage()) {
        image->setPosition(m_normalPosition);
        image->setScale(m_normalScale);
    }
}

rt::Node* qnMenuItemSprite::getPressImage() const
{
    return getSelectedImage() ? getSelectedImage() : getNormalImage();
}
