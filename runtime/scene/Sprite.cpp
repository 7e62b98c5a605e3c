/*
 * Draws a region of a texture as a box, tinted with the node's colour. Setting a texture also
 * resets the content size to that of the region.
 */
#include "runtime/scene/Sprite.h"

#include "runtime/Director.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Shader.h"
#include "runtime/render/Texture.h"

namespace rt {

void Drawable::setShader(Shader* shader)
{
    m_shader = shader;
}

Sprite::Sprite()
{
    Node::setAnchorPoint(ANCHOR_CENTRE);
}

Sprite::Sprite(Texture* texture) : Sprite()
{
    setTexture(texture);
}

Sprite::Sprite(Texture* texture, const Rect& region) : Sprite()
{
    setTexture(texture, region);
}

Sprite* Sprite::createFromFile(const std::string& file)
{
    Texture* texture = director().textures().load(file);
    return texture ? make<Sprite>(texture) : nullptr;
}

void Sprite::setTexture(Texture* texture)
{
    // Without a texture the region and the content size become empty.
    setTexture(texture, {{}, texture ? texture->size() : Vec2{}});
}

void Sprite::setTexture(Texture* texture, const Rect& region)
{
    m_texture = texture;
    m_region = region;
    setContentSize(region.size);
}

Vec2 Sprite::textureCoordinateAt(Vec2 share) const
{
    // Texture rows run from the top.
    const Vec2 inRegion{m_flippedX ? 1 - share.x : share.x, m_flippedY ? share.y : 1 - share.y};
    // With a 16 x 16 region at (32, 0) of a 64 x 64 texture, unflipped, the share (0, 0) becomes
    // (0, 1) in the region and gives (32, 16) / 64 = (0.5, 0.25).
    return (m_region.origin + inRegion * m_region.size) / m_texture->size();
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    // The check also guards textureCoordinateAt(), which reads the texture's size.
    if (m_texture)
        renderer.addBox(materialOf(m_texture), toWorld, {{}, getContentSize()}, getColor(), textureCoordinateAt({0, 0}),
                        textureCoordinateAt({1, 1}));
}

} // namespace rt
