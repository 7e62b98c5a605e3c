/*
 * Builds the framed area and a horizontal scroll view inside it, and attaches the layer to the
 * window once it is filled, so getScrollView is valid as soon as make returns.
 */
#include "game/lobby/upgrade/common/qnWindowUpgradeCommonScrollViewLayer.h"

#include "game/ui/Layout.h"

namespace {

// The origin is a top-left corner while the layer is placed by its bottom left, so y reaches down
// 629 design points.
constexpr rt::Vec2 LAYER_OFFSET{10, -629};
constexpr rt::Rect VIEW{{23, 24}, {525, 422}};
constexpr float SCROLL_BAR_WIDTH = 2;

} // namespace

qnWindowUpgradeCommonScrollViewLayer* qnWindowUpgradeCommonScrollViewLayer::make(rt::Node& window, rt::Vec2 origin)
{
    auto* layer = rt::make<qnWindowUpgradeCommonScrollViewLayer>();
    layer->initInventory();
    return place(window, layer, {.at = origin + LAYER_OFFSET * uiScale(), .anchor = rt::ANCHOR_BOTTOM_LEFT});
}

void qnWindowUpgradeCommonScrollViewLayer::initInventory()
{
    const qnSprite* frame = addSprite(*this, "ui/back_6", {.anchor = rt::ANCHOR_BOTTOM_LEFT, .scale = uiScale()});
    // The bounding box already includes the frame's scale, so uiScale is not applied again.
    setContentSize(frame->getBoundingBox().size);
    m_scrollView = place(*this, rt::make<rt::ScrollView>(VIEW.size * uiScale(), rt::ScrollView::Direction::Horizontal),
                         {.at = VIEW.origin * uiScale()});
    m_scrollView->setScrollBar(SCROLL_BAR_WIDTH, rt::WHITE);
}
