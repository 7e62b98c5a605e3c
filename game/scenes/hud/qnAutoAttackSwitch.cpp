/*
 * Swaps two buttons that lie on the same spot and blinks a sign in the window's top right while
 * auto attack is on. The state itself lives in the save. setAutoAttack writes it and brings the
 * pictures into line, and update reads it back to decide whether to blink.
 */
#include "game/scenes/hud/qnAutoAttackSwitch.h"

#include "game/data/ids/LessonSights.h"
#include "game/data/save/qnSave.h"

namespace {

constexpr rt::Vec2 BUTTON_POS{3, 115};
constexpr float INDICATOR_DROP = 114; ///< Below the window's top edge.
constexpr float BLINK_SECONDS = 0.5f;

} // namespace

rt::Vec2 qnAutoAttackSwitch::getButtonPos()
{
    return BUTTON_POS * uiScale();
}

qnAutoAttackSwitch::qnAutoAttackSwitch(rt::Node& hud, const ButtonHandler& handler)
{
    rt::Menu* menu = addMenu(hud);
    m_offButton = addButton(*menu, "uigame/auto_0", OFF_BUTTON, getButtonPos(), handler);
    m_onButton = addButton(*menu, "uigame/auto_1", ON_BUTTON, getButtonPos(), handler);
    markSight(m_offButton.get(), Sight::AutoAttackButton);
    markSight(m_onButton.get(), Sight::AutoAttackButton);
    const rt::Vec2 corner = windowSize() - rt::Vec2(0, INDICATOR_DROP * uiScale());
    m_indicator = addSprite(hud, "uigame/debuff_0", {.at = corner, .anchor = rt::ANCHOR_TOP_RIGHT, .scale = uiScale()});
    // This also writes to the save, so building the switch turns auto attack off.
    setAutoAttack(false);
}

void qnAutoAttackSwitch::setAutoAttack(bool on)
{
    qnSave::getInstance()->setAutoAttack(on);
    // The visible button is the one that changes the state: OFF_BUTTON while it is on, ON_BUTTON
    // while it is off.
    m_offButton->setVisible(on);
    m_onButton->setVisible(!on);
    m_indicator->setVisible(on);
    m_blinkTime = 0;
}

void qnAutoAttackSwitch::update(float dt)
{
    if (!qnSave::getInstance()->isAutoAttack())
        return;
    m_blinkTime += dt;
    if (m_blinkTime >= BLINK_SECONDS) {
        // Keeps the surplus so that the rhythm does not drift: at 0.52 seconds, 0.02 carry over.
        m_blinkTime -= BLINK_SECONDS;
        m_indicator->setVisible(!m_indicator->isVisible());
    }
}
