#pragma once

#include "game/data/ids/LessonSights.h"
#include "game/ui/windows/qnLayerTalkWindowListener.h"
#include "game/ui/windows/qnModalLayer.h"

#include <array>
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
    Top,         ///< A little smaller, with a smaller portrait beside the box.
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
    /// Before `createMessage`: the box waits until these are on screen and still, and then stands where it covers
    /// none of them, or as little as it can.
    void keepInView(std::vector<Sight> sights) { m_sights = std::move(sights); }
    /// Builds the box, once. With an empty portrait id it has no portrait.
    void createMessage(const std::string& portraitId, const std::string& text, TalkMode mode, bool withPopIn);
    void createMessage(const std::string& portraitId, const std::vector<std::string>& pages, TalkMode mode,
                       bool withPopIn);
    /// Turns the page.
    void showReservedMessage();
    bool isEnded() const { return m_ended; }

private:
    void initWindow(bool withPopIn);
    /// Tells the listener, once, that the talk is about to show.
    void prepare();
    /// Shows it, the first time with its pop-in, and tells the listener.
    void reveal();
    void createTalkWindow(const std::string& portraitId, const std::string& text);
    /// Moves the box, its portrait and its button there.
    void setPlacement(TalkMode mode);
    /// What shows of a node under the frame, in the frame's points.
    rt::Rect getBoxInFrame(const rt::Node& node) const;
    /// The boxes of the frame and the portrait, in window points, where they would stand.
    std::array<rt::Rect, 2> getCover(TalkMode mode);
    /// False while what it is to keep in view has yet to come in or to come to rest.
    bool findPlacement(float dt);
    TalkMode pickPlacement(const std::vector<rt::Rect>& sights);
    void menuCallback(int id);

    rt::WeakRef<rt::Node> m_frame;
    rt::WeakRef<rt::Node> m_portrait;
    rt::WeakRef<rt::Node> m_menu;
    rt::WeakRef<rt::Label> m_label;
    std::vector<Sight> m_sights;
    std::vector<rt::Rect> m_lastSightBoxes;
    float m_sightWait = 0;           ///< Seconds.
    std::deque<std::string> m_pages; ///< Those still to show.
    float m_pageTime = 0;            ///< Seconds.
    bool m_ended = false;
    bool m_prepared = false; ///< The listener has been told that the talk is about to show.
    bool m_revealed = false;
    bool m_withPopIn = false;
    rt::WeakRef<qnLayerTalkWindowListener> m_listener;
    int m_step = -1;
    rt::WeakRef<qnLayerTalkWindowListener> m_tutorialListener;
};
