#pragma once

#include "runtime/render/Image.h"
#include "runtime/scene/Layer.h"

class qnSprite;

namespace rt {
class Sprite;
}

/// A blot that splashes over part of the field, for the player to rub away.
class qnFillScreenObject : public rt::Layer {
public:
    /// The duration, in seconds, counts from when the blot has spread.
    void initFillScreenObject(rt::Vec2 centre, float duration);
    void update(float dt) override;
    void byeBye() { removeFromParent(); }

    /// What is left of the blot; empty while it still flies.
    const rt::Image& getFillImage() const { return m_fill; }

private:
    void spread();
    void erase(rt::Vec2 screenPos);

    rt::Vec2 m_centre{};
    float m_duration = 0;
    rt::Ref<qnSprite> m_flyingBlot;
    rt::Ref<rt::Sprite> m_fillSprite;
    rt::Image m_fill;
    rt::Image m_brush;
};

/// The one blot that may exist at a time. Whoever makes it sets this.
extern rt::WeakRef<qnFillScreenObject> g_fillScreenObject;
