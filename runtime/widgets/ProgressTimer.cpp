/*
 * Draws a share of a sprite's picture as a box or as a fan of quads. The sprite isn't drawn
 * itself: each draw reads its texture, shader, blend function, colour and texture coordinates
 * afresh, so later changes to these show. The size is taken from it just once, in the constructor.
 */
#include "runtime/widgets/ProgressTimer.h"

#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr float FULL_PERCENTAGE = 100;
constexpr Vec2 MIDDLE{0.5f, 0.5f};

/// Where a hand that has turned clockwise from twelve o'clock meets the edge of the unit square.
Vec2 edgePoint(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component stretches the hand to the edge: an eighth of a turn gives
    // (0.71, 0.71), which becomes the corner (1, 1).
    return MIDDLE + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

ProgressTimer::ProgressTimer(Sprite* sprite, Type type) : m_sprite(sprite), m_type(type)
{
    Node::setAnchorPoint(ANCHOR_CENTRE);
    if (sprite)
        setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage)
{
    // NaN gives 0 too, because the comparison is then false.
    m_percentage = percentage > 0 ? std::min(percentage, FULL_PERCENTAGE) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!m_sprite || !m_sprite->getTexture() || m_percentage == 0)
        return;
    const Material material{m_sprite->getTexture(), m_sprite->getShader(), m_sprite->getBlendFunc()};
    if (m_type == Type::Bar)
        drawBar(renderer, toWorld, material);
    else
        drawSector(renderer, toWorld, material);
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& toWorld, const Material& material) const
{
    const Vec2 extent{m_percentage / FULL_PERCENTAGE, 1};
    renderer.addBox(material, toWorld, {{}, extent * getContentSize()}, m_sprite->getColor(),
                    m_sprite->textureCoordinateAt({0, 0}), m_sprite->textureCoordinateAt(extent));
}

void ProgressTimer::drawSector(Renderer& renderer, const Transform& toWorld, const Material& material) const
{
    const auto vertexAt = [&](Vec2 share) {
        // Mirrors the place and the texture coordinate together, so the sector turns the other way
        // while the picture keeps its sides.
        if (m_reverse)
            share.x = 1 - share.x;
        return Vertex{toWorld.apply(share * getContentSize()), m_sprite->textureCoordinateAt(share),
                      m_sprite->getColor().premultiplied()};
    };

    // One quad a quarter: the centre, where the quarter starts, its corner, and where it ends.
    constexpr int QUARTERS = 4;
    constexpr float QUARTER = 1.0f / QUARTERS;
    const float turns = m_percentage / FULL_PERCENTAGE;
    for (int quarter = 0; quarter < QUARTERS; ++quarter) {
        const float start = static_cast<float>(quarter) * QUARTER;
        if (start >= turns)
            break;
        // At 30 % the second quarter starts at 0.25 and its last two corners are both held to 0.3,
        // so its quad shrinks to a triangle.
        renderer.addQuad(material, {vertexAt(MIDDLE), vertexAt(edgePoint(start)),
                                    vertexAt(edgePoint(std::min(turns, start + QUARTER / 2))),
                                    vertexAt(edgePoint(std::min(turns, start + QUARTER)))});
    }
}

} // namespace rt
