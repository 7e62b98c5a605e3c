#pragma once

#include "engine/core/qnTypes.h"
#include "runtime/input/Listeners.h"
#include "runtime/scene/Layer.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

/// The last view of a map, kept by its screen so that the next one can start from it.
struct qnWindowMapUpdateData {
    float x = 0;
    float y = 0;
    float scale = 0;
    bool changed = false; ///< Set by every report; the map view never clears it.
};

/// Shows a map that is larger than the window. One finger drags it, two zoom it, and a tap clicks it.
/// Map positions are points of the content node.
class qnWindowMap : public rt::Layer {
public:
    /// Installs the content, works out the zoom limits, and shows its bottom-left corner at the largest zoom.
    virtual void initMap(rt::Node* content, int zOrder);

    /// Starts listening to touches.
    void setReceiveEvent();

    /// The record, which outlives the view, is told of every scale, and of positions while `m_reportPosition` is set.
    void setMapUpdateInfo(qnWindowMapUpdateData* record) { m_updateData = record; }

    /// The boxes of the HUD's pictures over the map, in window points. What the map is centred on goes between the
    /// bands that they cover along the top and the bottom of the window. The map does not move now.
    void setHud(std::vector<rt::Rect> boxes);
    /// Keeps a label of something on the map, a child of the map at any depth, out from under the HUD while any of it
    /// would show in its place: it is moved up or down just clear of the pictures that it would lie under. Its
    /// position now is its place.
    void keepClearOfHud(rt::Node& label);
    /// Places the labels kept clear of the HUD anew, as after every move; for when one has shown, hidden or grown.
    void placeClearOfHud();

    /// Marks something drawn on the map, a child of the map at any depth, that a view which has come to rest must not
    /// leave under the HUD: it is to be clear of the HUD's pictures, or plainly cut by the window's edge. What the map
    /// paints with it, if anything, is part of it: `painted` is that area in points of its parent, about its position.
    void keepOutFromUnderHud(rt::Node& mark, const std::optional<rt::Rect>& painted = std::nullopt);
    /// Moves the map up or down as little as leaves every mark so, or as few of them under the HUD as it can, as far
    /// as the limits allow; where that leaves one under the HUD, also a short step sideways if that clears more.
    void settleClearOfHud();

    void setMapPosition(CVector2<float> position);
    /// Brings a map position to the middle of what the HUD leaves clear, as far as the limits allow.
    void centerMap(CVector2<float> mapPosition);
    /// Brings the middle of what a node draws, a child of the map at any depth, to the middle of what the HUD leaves
    /// clear, as far as the limits allow. A node that draws nothing leaves the map where it is.
    void centerMapOn(const rt::Node& drawn);
    /// Moves the map up or down as little as takes an area of it out from under the HUD, as far as the limits allow.
    void bringClearOfHud(qnRect<float> mapArea);
    /// The middle of what the HUD leaves clear, in window points.
    CVector2<float> getClearCenter() const;
    /// Does not move the map; see `updateScreenMaxMoveRect`.
    void setScale(float scale) override;
    /// Works out anew how far the map can move at its current scale.
    void updateScreenMaxMoveRect();

    CVector2<float> getMapPosByScreenPos(CVector2<float> screenPosition) const
    {
        return convertToNodeSpace(screenPosition);
    }
    CVector2<float> getScreenPosByMapPos(CVector2<float> mapPosition) const { return convertToWorldSpace(mapPosition); }
    CVector2<float> getMapPosByTouch(const rt::Touch& touch) const { return getMapPosByScreenPos(touch.location); }

    rt::Node* getMapContent() const { return m_content; }

protected:
    /// A touch has ended that neither dragged nor zoomed the map.
    virtual void onClicked(CVector2<float> /*mapPosition*/) {}
    /// A single finger has moved, whether or not the map went with it.
    virtual void onMoved(CVector2<float> /*mapPosition*/) {}

    float m_minScale = 1;
    float m_maxScale = 1;
    bool m_reportPosition = false;
    bool m_limitPosition = true; ///< Keeps the map's edges from entering the window.

private:
    /// In map coordinates, but for the offset.
    struct Pinch {
        CVector2<float> center;
        CVector2<float> offset; ///< From the window centre to `center`, in window points, so that it stays put.
        float distanceSum;
        int samples;
    };

    void onTouchesBegan(std::span<const rt::Touch> touches);
    void onTouchesMoved(std::span<const rt::Touch> touches);
    void onTouchesEnded(std::span<const rt::Touch> touches);
    void forgetTouches(std::span<const rt::Touch> touches);
    void drag(CVector2<float> movement);
    void beginPinch();
    void continuePinch();
    float getFingerDistance() const;

    /// A label kept clear of the HUD, and its place in its parent.
    struct HeldLabel {
        rt::WeakRef<rt::Node> node;
        CVector2<float> place;
    };

    rt::WeakRef<rt::Node> m_content;
    CVector2<float> m_mapSize{0, 0};
    CVector2<float> m_minPosition{0, 0};
    std::vector<rt::Rect> m_hudBoxes;
    float m_hudTop = 0;    ///< How far the HUD reaches down from the top of the window.
    float m_hudBottom = 0; ///< How far up from the bottom.
    std::vector<HeldLabel> m_heldLabels;
    /// A mark kept out from under the HUD, and what is painted with it about its position.
    struct Mark {
        rt::WeakRef<rt::Node> node;
        std::optional<rt::Rect> painted;
    };
    std::vector<Mark> m_marks;
    qnWindowMapUpdateData* m_updateData = nullptr;

    std::map<int, CVector2<float>> m_fingers; ///< Map positions by touch id.
    std::optional<Pinch> m_pinch;
    float m_dragDistance = 0; ///< In screen points.
    bool m_touchBegan = false;
    bool m_touchUsed = false;
};
