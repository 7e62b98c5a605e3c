#pragma once

#include "runtime/scene/Layer.h"

/// Lets a screen appear out of black, and then removes itself.
class qnLayerFadeIn : public rt::ColorLayer {
public:
    qnLayerFadeIn() : ColorLayer(rt::BLACK) {}

    void initLayer(float seconds, bool swallowsTouches);
    void update(float dt) override;

private:
    float m_duration = 0;
    float m_elapsed = 0;
};
