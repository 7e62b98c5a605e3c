#pragma once

#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "game/ui/windows/qnModalLayer.h"

/// The base of every window: a background picture, the standard OK and close buttons, and a deferred close.
class qnWindowCommon : public qnModalLayer {
public:
    /// Makes a window of a subclass from the arguments and shows it with a sound: the whole of a subclass's `make`.
    template <class Window, class... Arguments>
    static Window* open(rt::Node& parent, int zOrder, Arguments&&... arguments)
    {
        Window* window = rt::make<Window>(std::forward<Arguments>(arguments)...);
        if (window) {
            window->qnWindowCommon::show(parent, zOrder);
            playUiSound(UiSound::TAP);
        }
        return window;
    }

    /// Builds the window as a modal one and pops it in.
    void show(rt::Node& parent, int zOrder);
    /// Subclasses call this first and then build their contents. A modal window hears the touches.
    virtual void initWindow(bool modal);
    /// The window stays until this frame's updates are over. Asking again does no harm.
    virtual void closeWindow();
    bool isClosing() const { return m_closing; }
    void clickBackbutton() override { closeWindow(); }
    /// Of the OK and close buttons. The ids 0 to 2 close the window.
    void menuCallback(int id);

    /// Replaces the background. By default it is centred. Null, with no background left, for an unknown id.
    qnSprite* addCommonBg(const std::string& spriteId, rt::Vec2 topLeft = DEFAULT_POSITION, float scale = uiScale());
    void addOkButtton(rt::Vec2 topCentre = DEFAULT_POSITION);
    void addCancelButton(rt::Vec2 topLeft = DEFAULT_POSITION);

protected:
    rt::Vec2 m_bgPos{}; ///< The background's top-left corner in the window.
    rt::Ref<qnSprite> m_bgSprite;

private:
    bool m_closing = false;
};
