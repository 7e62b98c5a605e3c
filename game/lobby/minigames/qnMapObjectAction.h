#pragma once

#include "runtime/input/Listeners.h"
#include "runtime/scene/Node.h"

#include <optional>

class qnSprite;
class qnWindowMap;

/// Something to play with on the home base, whose child it is. The base hands it the taps that fall on it; through
/// its own listener it also hears every touch that no window takes. Positions are points of the base picture.
class qnMapObjectAction : public rt::Node {
public:
    explicit qnMapObjectAction(qnWindowMap& map) : m_map(map) {}

    /// Call it once the node has its parent. Subclasses call this and `update` first.
    virtual void initMapObject();
    void update(float dt) override;

    virtual bool isClickMapObject(rt::Vec2 position) const = 0;
    virtual void actionClickMapObject() = 0;

    /// Highlights a position and brings it into view, until `cancalPopupState`.
    void startPopFrame(rt::Vec2 position);
    virtual void cancalPopupState();
    bool isInPopupState() const { return m_popFrame.get() != nullptr; }

    /// While true, the base hands it no tap.
    bool dontDistrub() const { return m_dontDisturb; }
    /// While true, the base ignores every tap.
    bool swallowTouch() const { return m_swallowTouch; }

protected:
    virtual void onTouchBegan(const rt::Touch& /*touch*/) {}
    virtual void endPopFrameAnimation() {}
    void setDontDistrubAfter(bool value, float seconds) { m_comingDontDisturb = {value, seconds}; }

    rt::Node& getSceneLayer() const;
    /// The factor on prizes that goes with the player's progress.
    static float getRewardRatio();

    qnWindowMap& m_map;
    bool m_dontDisturb = false;
    bool m_swallowTouch = false;

private:
    struct DelayedFlag {
        bool value;
        float seconds;
    };

    rt::WeakRef<qnSprite> m_popFrame;
    bool m_popFramePlaying = false;
    std::optional<DelayedFlag> m_comingDontDisturb;
};
