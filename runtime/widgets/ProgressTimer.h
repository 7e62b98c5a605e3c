#pragma once

#include "runtime/scene/Sprite.h"

namespace rt {

/// Shows a share of a sprite's picture, in that sprite's colour and opacity. Anchored at its centre; 0 % at the start.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial, ///< A sector that opens clockwise from twelve o'clock.
        Bar,    ///< A box that grows from the midpoint.
    };

    /// The sprite is kept but is no child. With null it shows nothing.
    ProgressTimer(Sprite* sprite, Type type);

    Sprite* getSprite() const { return m_sprite; }
    float getPercentage() const { return m_percentage; }
    /// Held to 0..100.
    void setPercentage(float percentage);

    /// Where a bar grows from, as a share of the size: (0, 0) at the start.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How far each axis of a bar follows the percentage: (1, 0) at the start, so that it fills from the left.
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }
    /// Makes a sector open anticlockwise.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void drawBar(Renderer& renderer, const Transform& toWorld, const Material& material) const;
    void drawSector(Renderer& renderer, const Transform& toWorld, const Material& material) const;

    Ref<Sprite> m_sprite;
    Type m_type;
    float m_percentage = 0;
    Vec2 m_midpoint{0, 0};
    Vec2 m_changeRate{1, 0};
    bool m_reverse = false;
};

} // namespace rt
