#pragma once

#include "runtime/scene/Sprite.h"

namespace rt {

/// Shows a share of a sprite's picture, in that sprite's colour and opacity. Anchored at its centre; 0 % at the start.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial, ///< A sector that opens clockwise from twelve o'clock.
        Bar,    ///< A box that fills from the left.
    };

    /// The sprite is kept but is no child. With null it shows nothing.
    ProgressTimer(Sprite* sprite, Type type);

    Sprite* getSprite() const { return m_sprite; }
    float getPercentage() const { return m_percentage; }
    /// Held to 0..100.
    void setPercentage(float percentage);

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
    bool m_reverse = false;
};

} // namespace rt
