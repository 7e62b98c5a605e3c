#pragma once

#include "runtime/widgets/Menu.h"

/// A button that shrinks about its centre while it is pressed, and can repeat its action while it is held.
class qnMenuItemSprite : public rt::MenuItem {
public:
    qnMenuItemSprite(rt::Node* normal, rt::Node* selected, rt::Node* disabled, Callback callback);

    static qnMenuItemSprite* create(rt::Node* normal, rt::Node* selected, rt::Node* disabled, Callback callback)
    {
        return rt::make<qnMenuItemSprite>(normal, selected, disabled, std::move(callback));
    }

    void setUseSelectedAnimation(bool use) { m_useSelectedAnimation = use; }

    /// While held, the button clicks after the first delay and then once a period, in seconds.
    /// A negative first delay switches that off.
    void setAutoClick(float firstDelay, float period);

    void selected() override;
    void unselected() override;
    void update(float dt) override;

private:
    enum class ClickState { Released, Waiting, Repeating };

    void enterClickState(ClickState state);
    void doClick();
    void selectAnimation();
    void unselectAnimation();
    rt::Node* getPressImage() const;

    rt::Vec2 m_normalPosition{0, 0};
    float m_normalScale = 1;
    bool m_useSelectedAnimation = true;
    ClickState m_clickState = ClickState::Released;
    float m_autoClickTime = 0;
    float m_autoClickFirstDelay = 0;
    float m_autoClickPeriod = 0;
};
