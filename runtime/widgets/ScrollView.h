#pragma once

#include "runtime/scene/Node.h"

namespace rt {

struct Touch;

/// A clipped view of a larger content that a finger drags along one axis, with inertia and a scroll bar.
/// It swallows the touches that begin inside it, after its content has heard them. Anchored at its bottom-left corner.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Vec2 size, Direction direction);

    /// The parent of what scrolls. Add the content to this.
    Node* getInnerContainer() const { return m_inner; }
    /// Raised to the view's own size. The view goes back to the top-left corner of the content.
    void setInnerContainerSize(Vec2 size);
    /// How far the content is scrolled from its top-left corner, in points.
    float getScrollOffset() const { return m_offset; }
    void setScrollOffset(float offset);

    /// The bar lies along the bottom or the right edge, and shows while there is something to scroll to.
    void setScrollBar(float width, Color color);

    void update(float dt) override;

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    int axis() const { return m_direction == Direction::Horizontal ? 0 : 1; }
    float range() const;
    void drag(const Touch& touch);

    Ref<Node> m_inner;
    Direction m_direction;
    float m_offset = 0;
    float m_speed = 0;      ///< Points of offset a second.
    float m_draggedNow = 0; ///< Offset gained since the last update.
    bool m_held = false;
    float m_barWidth = 0;
    Color m_barColor;
};

} // namespace rt
