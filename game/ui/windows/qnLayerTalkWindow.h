#pragma once

#include "game/ui/windows/qnLayerTalkWindowListener.h"
#include "game/ui/windows/qnModalLayer.h"

#include <deque>
#include <string>
#include <vector>

namespace rt {
class Label;
}

/// Where the box of a talk window stands.
enum class TalkMode {
    Middle,
    Bottom,
    BottomLeft,
    OverButtons, ///< Low, but clear of the row of buttons along the bottom of the battle.
};

/// A dialogue box with a portrait. Its button and the back key turn the pages; after the last it removes itself.
/// While a popup or a board that asks to be answered is up, it is hidden and hears neither taps nor the back key.
class qnLayerTalkWindow : public qnModalLayer {
public:
    ~qnLayerTalkWindow() override;

    bool init() override;
    void update(float dt) override;
    void clickBackbutton() override { showReservedMessage(); }
    bool onTouchBegan(const rt::Touch& /*touch*/) override { return isVisible(); }
    int getBackButtonPriority() const override;

    void setListener(qnLayerTalkWindowListener* listener, int step);
    void setListenerForTutorial(qnLayerTalkWindowListener* listener) { m_tutorialListener = listener; }
    /// Builds the box, once. With an empty portrait id it has no portrait.
    void createMessage(const std::string& portraitId, const std::string& text, TalkMode mode, bool withPopIn);
    void createMessage(const std::string& portraitId, const std::vector<std::string>& pages, TalkMode mode,
                       bool withPopIn);
    /// Turns the page.
    void showReservedMessage();
    bool isEnded() const { return m_ended; }

private:
    void initWindow(bool withPopIn);
    /// Shows it, the first time with its pop-in, and tells the listener.
    void reveal();
    /// Gives the bottom-left corner of the box.
    rt::Vec2 createTalkWindow(const std::string& portraitId, const std::string& text, TalkMode mode);
    void menuCallback(int id);

    rt::WeakRef<rt::Label> m_label;
    std::deque<std::string> m_pages; ///< Those still to show.
    float m_pageTime = 0;            ///< Seconds.
    bool m_ended = false;
    bool m_revealed = false;
    bool m_withPopIn = false;
    rt::WeakRef<qnLayerTalkWindowListener> m_listener;
    int m_step = -1;
    rt::WeakRef<qnLayerTalkWindowListener> m_tutorialListener;
};
