#pragma once

#include "game/data/hub/qnBackbuttonAction.h"
#include "runtime/input/Listeners.h"
#include "runtime/scene/Layer.h"

/// What windows, popups and talk windows share: a backdrop over the whole screen, the pop-in, and a place among the
/// receivers of the back key from `init` until they are destroyed.
class qnModalLayer : public rt::ColorLayer, public qnBackbuttonAction {
public:
    virtual bool init();

    /// True takes the touch.
    virtual bool onTouchBegan(const rt::Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const rt::Touch& /*touch*/) {}
    virtual void onTouchEnded(const rt::Touch& /*touch*/) {}
    /// Veils what lies behind.
    virtual void endPopupScaleAction();
    int getBackButtonPriority() const override { return getLocalZOrder(); }
    const rt::Node* getBackButtonNode() const override { return this; }

    /// Whether a popup or a board that asks to be answered is up, or a talk has begun. A talk waits for it, since it
    /// would be drawn over its buttons, or beside it.
    static bool isHoldingTalks();
    /// The same, but for that talk itself.
    static bool isHoldingTalksFor(const qnModalLayer& talk);
    /// Whether a window, a popup, a board or a talk is up. A notice waits for it, since it would be drawn over it.
    static bool isHoldingNotices();
    /// Makes every talk that lies outside the layer wait while the layer is in the running scene, as a cut-scene
    /// does: its own talks go on, and the others come once it has ended. Does not count for `isHoldingTalks`.
    static void holdTalksOutside(rt::Node& layer);

protected:
    /// Makes talks, and notices, wait while this layer is in the running scene.
    void holdTalks();
    /// Makes notices wait while this layer is in the running scene.
    void holdNotices();
    /// Makes other talks wait while this talk is in the running scene: talks come one at a time.
    void holdOtherTalks();
    /// Has the three touch handlers called. A touch that is taken reaches nothing behind this layer.
    void listenToTouches();
    /// Ends in `endPopupScaleAction`.
    void popIn();
};
