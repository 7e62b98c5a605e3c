#pragma once

#include "runtime/render/Material.h"
#include "runtime/scene/Node.h"

namespace rt {

/// A node that draws with a blend function and a shader of its choice.
class Drawable : public Node {
public:
    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    Shader* getShader() const { return m_shader; }
    /// Null restores the plain one.
    virtual void setShader(Shader* shader);

protected:
    Material materialOf(Texture* texture) const { return {texture, m_shader, m_blend}; }

private:
    BlendFunc m_blend;
    Ref<Shader> m_shader;
};

/// Shows a region of a texture, one pixel a point. Anchored at its centre. With no texture it draws nothing.
class Sprite : public Drawable {
public:
    Sprite();
    explicit Sprite(Texture* texture);
    Sprite(Texture* texture, const Rect& region);
    /// The whole of a picture file, through the texture cache; null when it cannot be loaded.
    static Sprite* createFromFile(const std::string& file);

    Texture* getTexture() const { return m_texture; }
    /// In pixels, from the top-left corner of the texture.
    const Rect& getTextureRegion() const { return m_region; }
    /// Both also set the content size.
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, const Rect& region);

    /// Mirror the picture inside the content box; children are left alone.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    /// Where a point of the content box, given as a share of its size, lies in the texture (0 to 1).
    Vec2 textureCoordinateAt(Vec2 share) const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> m_texture;
    Rect m_region;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace rt
