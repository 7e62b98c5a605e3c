/*
 * Supplies what a single picture needs beyond the runtime's sprite: collision rectangles, an
 * anchor that survives mirroring, and alpha kept as a float. A base collision rectangle, when set,
 * is scaled, mirrored and moved into the world; otherwise the drawn bounds are used. Colour goes
 * through setAlpha(), which in turn sets the opacity.
 */
#include "engine/sprite/qnSprite.h"

#include "engine/core/qnLogger.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"

#include <algorithm>
#include <cmath>

qnRect<float> qnSprite::getSpriteRect(CVector2<float> position) const
{
    const rt::Rect box = getBoundingBox();
    const rt::Vec2 low = box.origin + position;
    const rt::Vec2 high = box.max() + position;
    return {low.x, low.y, high.x, high.y};
}

qnRect<float> qnSprite::getCollisionRect(CVector2<float> position, float scale) const
{
    if (!m_baseCollisionRect.isSet())
        return getSpriteRect(position);
    return getCollisionRect(m_baseCollisionRect, scale, position, isFlippedX(), isFlippedY());
}

qnRect<float> qnSprite::getCollisionRect(const qnRect<float>& rect, float scale, CVector2<float> position, bool flipX,
                                         bool flipY)
{
    // A rectangle with x from -10 to 30 covers -30 to 10 when flipped. Since image y runs down and
    // world y up, y from -40 to 0 has its bottom at 0 unflipped and at -40 flipped.
    const float left = position.x + (flipX ? -rect.x2 : rect.x1) * scale;
    const float bottom = position.y + (flipY ? rect.y1 : -rect.y2) * scale;
    return {left, bottom, left + rect.width() * scale, bottom + rect.height() * scale};
}

std::optional<rt::Vec2> qnSprite::getCollisionReach() const
{
    if (!m_baseCollisionRect.isSet())
        return std::nullopt;
    return getReachOfRect(m_baseCollisionRect);
}

rt::Vec2 qnSprite::getReachOfRect(const qnRect<float>& rect)
{
    // The larger distance on each axis covers both flips: x from -10 to 30 reaches 30.
    return {std::max(std::abs(rect.x1), std::abs(rect.x2)), std::max(std::abs(rect.y1), std::abs(rect.y2))};
}

void qnSprite::setAnchorPoint(rt::Vec2 anchor)
{
    m_unmirroredAnchor = anchor;
    Sprite::setAnchorPoint(anchor);
}

void qnSprite::setFlipX(bool flip)
{
    setFlippedX(flip);
    // Worked out from the unmirrored anchor, so repeated calls do not add up: 0.25 becomes 0.75
    // when flipped and 0.25 again afterwards.
    Sprite::setAnchorPoint({flip ? 1 - m_unmirroredAnchor.x : m_unmirroredAnchor.x, m_unmirroredAnchor.y});
}

void qnSprite::setAlpha(float alpha)
{
    m_alpha = alpha;
    setOpacity(qnColorF::toByte(alpha));
}

void qnSprite::setColor(const qnColorF& color)
{
    Sprite::setColor(color.toBytes());
    setAlpha(color.a);
}

void qnSprite::clearTextures(bool remove)
{
    if (getTexture())
        rt::director().textures().remove(getTexture());
    if (remove)
        removeFromParent();
}

void qnSprite::setSpriteState(std::string_view /*state*/)
{
    qnLogger::log(LogLevel::Error, "qnSprite::setSpriteState why call me??");
}
