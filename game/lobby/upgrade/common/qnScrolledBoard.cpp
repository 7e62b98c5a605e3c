/*
 * Lies inside a scroll view and passes real taps to onTap in its own coordinates. A subclass finds
 * the cell and reports it through tellListener.
 */
#include "game/lobby/upgrade/common/qnScrolledBoard.h"

#include "game/ui/Layout.h"
#include "runtime/input/Listeners.h"

namespace {
/// A touch that ends this far from its start, in design points, was a scroll.
constexpr float SCROLL_DISTANCE = 30;
} // namespace

qnScrolledBoard::qnScrolledBoard()
{
    Node::setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    // Each touch is accepted at its start, because a tap can be told from a scroll only when the
    // touch ends.
    addTouchListener({.began = [](const rt::Touch&) { return true; },
                      .ended = [this](const rt::Touch& touch) { onTouchEnded(touch); }});
}

void qnScrolledBoard::setScrollView(rt::ScrollView& scrollView)
{
    m_scrollView = &scrollView;
    scrollView.getInnerContainer()->addChild(this);
    resize(getContentSize());
}

void qnScrolledBoard::resize(rt::Vec2 size)
{
    setContentSize(size);
    if (!m_scrollView)
        return;
    // The offset is read before the size changes and set again afterwards, so the view does not
    // jump.
    const float offset = m_scrollView->getScrollOffset();
    m_scrollView->setInnerContainerSize(size);
    m_scrollView->setScrollOffset(offset);
}

void qnScrolledBoard::tellListener(int cell)
{
    if (m_listener)
        m_listener->selectInventory(*this, cell);
}

void qnScrolledBoard::onTouchEnded(const rt::Touch& touch)
{
    // The limit grows with the interface: at a scale of 2, a move of 60 or more is a scroll.
    const bool scrolled = glm::distance(touch.startLocation, touch.location) >= SCROLL_DISTANCE * uiScale();
    if (!scrolled && m_scrollView && m_scrollView->containsWorldPoint(touch.location))
        onTap(convertToNodeSpace(touch.location));
}
