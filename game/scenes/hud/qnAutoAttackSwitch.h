#pragma once

#include "game/ui/Layout.h"

/// The HUD's button that lets the main gun aim by itself, and the sign that blinks while it does.
class qnAutoAttackSwitch {
public:
    static constexpr int OFF_BUTTON = 1001;
    static constexpr int ON_BUTTON = 1002;

    /// The button's top-left corner in the window.
    static rt::Vec2 getButtonPos();

    /// The handler is given the id of the button that was pressed.
    qnAutoAttackSwitch(rt::Node& hud, const ButtonHandler& handler);

    void setAutoAttack(bool on);
    void update(float dt);

private:
    rt::Ref<rt::MenuItem> m_offButton;
    rt::Ref<rt::MenuItem> m_onButton;
    rt::Ref<qnSprite> m_indicator;
    float m_blinkTime = 0; ///< Seconds.
};
