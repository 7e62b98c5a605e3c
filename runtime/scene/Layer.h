#pragma once

#include "runtime/scene/Node.h"

namespace rt {

/// A window-sized node that is placed by its bottom-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its colour and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = CLEAR);
    ColorLayer(Color color, Vec2 size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// The root of what the director runs.
class Scene : public Layer {};

} // namespace rt
