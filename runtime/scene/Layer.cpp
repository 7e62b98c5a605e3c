/*
 * Sizes layers to the window as it is when they are made, and draws a coloured layer as one box
 * over its content size.
 */
#include "runtime/scene/Layer.h"

#include "runtime/Director.h"
#include "runtime/render/Renderer.h"

namespace rt {

Layer::Layer()
{
    setContentSize(director().windowSize());
    Node::setAnchorPoint(ANCHOR_CENTRE);
    Node::setIgnoreAnchorPointForPosition(true);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, director().windowSize()) {}

ColorLayer::ColorLayer(Color color, Vec2 size)
{
    setContentSize(size);
    setColor(color);
    // Set separately, since setColor() leaves the alpha alone.
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.addBox({}, toWorld, {{}, getContentSize()}, getColor());
}

} // namespace rt
