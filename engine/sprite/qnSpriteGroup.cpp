/*
 * Forwards changes of look and transform to the members through tellMembers(), and answers
 * questions about bounds and anchor from the current member. The calls go through pointers to
 * virtual methods, so a member that is itself a group passes them on to its own members. Derived
 * classes add members with addMember() and choose m_currentSprite.
 */
#include "engine/sprite/qnSpriteGroup.h"

#include <glm/common.hpp>

namespace {

// Without a current member there is no area, but the rectangle still lies at the asked position.
qnRect<float> emptyRectAt(CVector2<float> position)
{
    return {position.x, position.y, position.x, position.y};
}

} // namespace

void qnSpriteGroup::addMember(qnSprite* member, int zOrder)
{
    // The list holds its own reference, so a member outlives its removal from the node tree.
    m_members.emplace_back(member);
    addChild(member, zOrder);
}

qnRect<float> qnSpriteGroup::getSpriteRect(CVector2<float> position) const
{
    return m_currentSprite ? m_currentSprite->getSpriteRect(position) : emptyRectAt(position);
}

qnRect<float> qnSpriteGroup::getCollisionRect(CVector2<float> position, float scale) const
{
    return m_currentSprite ? m_currentSprite->getCollisionRect(position, scale) : emptyRectAt(position);
}

std::optional<rt::Vec2> qnSpriteGroup::getCollisionReach() const
{
    rt::Vec2 reach{0, 0};
    for (const qnSprite* member : m_members) {
        const std::optional<rt::Vec2> memberReach = member->getCollisionReach();
        // One member without a fixed reach leaves the whole group without one.
        if (!memberReach)
            return std::nullopt;
        // Taken for each axis by itself: reaches of (30, 40) and (50, 20) give (50, 40). A group
        // without members reaches 0.
        reach = glm::max(reach, *memberReach);
    }
    return reach;
}

rt::Vec2 qnSpriteGroup::getCurrentAnchorPoint() const
{
    // The qualified call matters: derived classes override getAnchorPoint() to call this method,
    // and an unqualified call would recurse without end.
    return m_currentSprite ? m_currentSprite->getAnchorPoint() : qnSprite::getAnchorPoint();
}

void qnSpriteGroup::clearTextures(bool remove)
{
    for (qnSprite* member : m_members) {
        // Detached here because a member's own clearTextures() leaves its parent only when
        // `remove` is true.
        member->removeFromParent();
        member->clearTextures(remove);
    }
    qnSprite::clearTextures(remove);
}

void qnSpriteGroup::setAlpha(float alpha)
{
    // Stored so that getAlpha() answers for the group. qnSprite::setAlpha() is not used, since its
    // setOpacity() call would land in the group's override and tell the members a second time.
    m_alpha = alpha;
    tellMembers(&qnSprite::setAlpha, alpha);
}

void qnSpriteGroup::setFlipX(bool flip)
{
    tellMembers(&qnSprite::setFlipX, flip);
}

void qnSpriteGroup::setFlipY(bool flip)
{
    tellMembers(&qnSprite::setFlipY, flip);
}

void qnSpriteGroup::setColor(const qnColorF& color)
{
    tellMembers(&qnSprite::setColor, color);
}

void qnSpriteGroup::setBlendMode(rt::BlendFunc blend)
{
    tellMembers(&qnSprite::setBlendMode, blend);
}

void qnSpriteGroup::setShader(rt::Shader* shader)
{
    tellMembers(&qnSprite::setShader, shader);
}

void qnSpriteGroup::setOpacity(int opacity)
{
    tellMembers(&qnSprite::setOpacity, opacity);
}

void qnSpriteGroup::setAnchorPoint(rt::Vec2 anchor)
{
    tellMembers(&qnSprite::setAnchorPoint, anchor);
}

void qnSpriteGroup::setIgnoreAnchorPointForPosition(bool ignore)
{
    tellMembers(&qnSprite::setIgnoreAnchorPointForPosition, ignore);
}

void qnSpriteGroup::setScale(float scale)
{
    tellMembers(&qnSprite::setScale, scale);
}

void qnSpriteGroup::setScaleXY(rt::Vec2 scale)
{
    tellMembers(&qnSprite::setScaleXY, scale);
}

void qnSpriteGroup::setScaleX(float scale)
{
    tellMembers(&qnSprite::setScaleX, scale);
}

void qnSpriteGroup::setScaleY(float scale)
{
    tellMembers(&qnSprite::setScaleY, scale);
}

void qnSpriteGroup::setRotation(float degrees)
{
    tellMembers(&qnSprite::setRotation, degrees);
}

void qnSpriteGroup::setSkew(rt::Vec2 degrees)
{
    tellMembers(&qnSprite::setSkew, degrees);
}
