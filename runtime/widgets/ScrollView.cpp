/*
 * Turns finger moves into one clamped offset and places the inner node by it. The touch listener
 * drags at once, while the scheduled update measures the finger's speed and, after the finger is
 * lifted, lets the content glide on. Dragging, gliding and resizing all go through
 * setScrollOffset, which keeps the offset between 0 and range().
 */
#include "runtime/widgets/ScrollView.h"

#include "runtime/input/Listeners.h"
#include "runtime/render/Renderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {
namespace {

/// Both are rates a second: how fast the speed follows the finger, and how fast it dies away once that is lifted.
constexpr float FOLLOW_RATE = 25;
constexpr float FRICTION = 4;
/// Points a second.
constexpr float STOPPING_SPEED = 10;

} // namespace

ScrollView::ScrollView(Vec2 size, Direction direction) : m_inner(make<Node>()), m_direction(direction)
{
    setContentSize(size);
    m_inner->setContentSize(size);
    addChild(m_inner);
    const auto letGo = [this](const Touch&) { m_held = false; };
    addTouchListener({.began =
                          [this](const Touch& touch) {
                              if (m_held || !isVisibleInTree() || !containsWorldPoint(touch.location))
                                  return false;
                              m_speed = 0;
                              return m_held = true;
                          },
                      .moved = [this](const Touch& touch) { drag(touch); },
                      .ended = letGo,
                      .cancelled = letGo,
                      .swallows = true});
    scheduleUpdate();
}

void ScrollView::setInnerContainerSize(Vec2 size)
{
    m_inner->setContentSize(glm::max(size, getContentSize()));
    m_speed = 0;
    setScrollOffset(0);
}

float ScrollView::range() const
{
    return std::max(0.0f, (m_inner->getContentSize() - getContentSize())[axis()]);
}

void ScrollView::setScrollOffset(float offset)
{
    m_offset = std::clamp(offset, 0.0f, range());
    // y points up, so a content 300 high in a view 100 high sits at y -200 for offset 0 and rises
    // to 0 for offset 200.
    const Vec2 atTopLeft{0, getContentSize().y - m_inner->getContentSize().y};
    m_inner->setPosition(atTopLeft + (m_direction == Direction::Horizontal ? Vec2{-m_offset, 0} : Vec2{0, m_offset}));
}

void ScrollView::setScrollBar(float width, Color color)
{
    m_barWidth = width;
    m_barColor = color;
}

void ScrollView::drag(const Touch& touch)
{
    const Vec2 moved = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation);
    // A finger that moves left or up raises the offset.
    const float gained = m_direction == Direction::Horizontal ? -moved.x : moved.y;
    m_draggedNow += gained;
    setScrollOffset(m_offset + gained);
}

void ScrollView::update(float dt)
{
    const float dragged = std::exchange(m_draggedNow, 0.0f);
    if (m_held && dt > 0) {
        // The exponential keeps the blend independent of the frame rate: at 1/60 s about 66 % of
        // the old speed stays and 34 % comes from the finger. A finger that rests before it is
        // lifted thus brings the speed down.
        m_speed = std::lerp(dragged / dt, m_speed, std::exp(-FOLLOW_RATE * dt));
    } else if (std::abs(m_speed) > STOPPING_SPEED) {
        setScrollOffset(m_offset + m_speed * dt);
        m_speed *= std::exp(-FRICTION * dt);
    }
}

void ScrollView::drawTree(Renderer& renderer, const Transform& toWorld)
{
    const Vec2 size = getContentSize();
    renderer.pushClip(toWorld.apply(Rect{{}, size}));
    Node::drawTree(renderer, toWorld);
    renderer.popClip();

    if (m_barWidth <= 0 || range() <= 0)
        return;
    // For a view of 100 on a content of 400 the share is 0.25: the bar is 25 long and starts at 75
    // for the full offset of 300, so it ends at the edge.
    const float share = size[axis()] / m_inner->getContentSize()[axis()];
    const float length = size[axis()] * share;
    const float start = m_offset * share;
    const Rect bar = m_direction == Direction::Horizontal
                         ? Rect{{start, 0}, {length, m_barWidth}}
                         : Rect{{size.x - m_barWidth, size.y - start - length}, {m_barWidth, length}};
    renderer.addBox({}, toWorld, bar, m_barColor);
}

} // namespace rt
