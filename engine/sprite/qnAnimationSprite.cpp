#include "engine/sprite/qnAnimationSprite.h"

#include <algorithm>

void qnAnimationSprite::setAnimation(std::vector<qnAniData> keys, float endFrame, bool loop)
{
    m_keys = std::move(keys);
    m_keyTimes.clear();
    for (const qnAniData& key : m_keys)
        m_keyTimes.push_back(key.time);
    for (const qnAniData& key : m_keys) {
        if (!key.sprite)
            continue;
        key.sprite->setVisible(false);
        addMember(key.sprite);
    }
    m_endFrame = endFrame;
    m_repeatEnd = endFrame;
    m_loop = loop;
    m_clock = 0;
    animate();
}

void qnAnimationSprite::setRepeatFrameId(int startIndex, int endIndex)
{
    if (m_keys.empty())
        return;
    const int lastIndex = getEndFrameId() - 1;
    m_repeatIndex = std::clamp(startIndex, 0, lastIndex);
    m_repeatStart = m_keys[m_repeatIndex].time;
    const int repeatEndIndex = std::clamp(endIndex, 0, lastIndex);
    m_repeatEnd = repeatEndIndex < lastIndex ? m_keys[repeatEndIndex + 1].time : m_endFrame;
}

void qnAnimationSprite::update(float dt)
{
    if (!m_keys.empty())
        m_clock += m_animationRatio * dt;
    if (m_loop && m_clock > m_endFrame)
        startNextPass();
    else
        animate();
    if (m_selfRemoveWhenEndAnimation && isEndAnimation())
        removeFromParent();
}

void qnAnimationSprite::startNextPass()
{
    m_endFrame = m_repeatEnd;
    m_clock = m_repeatStart;
    if (m_loopCnt >= 1 && --m_loopCnt == 0) {
        m_loop = false;
        m_clock = m_repeatEnd;
    }
    animate();
    m_frameId = m_repeatIndex;
    m_currentSprite = m_keys.empty() ? nullptr : getSpriteShownFor(m_repeatIndex);
}

void qnAnimationSprite::animate()
{
    if (m_keys.empty())
        return;
    const int lastIndex = getEndFrameId() - 1;
    if (m_clock < m_keyTimes.front() || m_clock > m_keyTimes.back()) {
        const int index = m_clock < m_keyTimes.front() ? 0 : lastIndex;
        show(index, m_keys[index].position, m_keys[index].alpha);
        return;
    }
    for (int index = 0; index < lastIndex; ++index) {
        const float fromTime = m_keyTimes[index];
        const float toTime = m_keyTimes[index + 1];
        if (m_clock < fromTime || m_clock > toTime)
            continue;
        const qnAniData& from = m_keys[index];
        const qnAniData& to = m_keys[index + 1];
        const float share = toTime > fromTime ? (m_clock - fromTime) / (toTime - fromTime) : 0;
        show(index, from.position + (to.position - from.position) * share,
             from.alpha + (to.alpha - from.alpha) * share);
        return;
    }
}

void qnAnimationSprite::show(int keyIndex, CVector2<float> position, float alpha)
{
    m_frameId = keyIndex;
    m_currentSprite = getSpriteShownFor(keyIndex);
    if (m_shownSprite != m_currentSprite) {
        if (m_shownSprite)
            m_shownSprite->setVisible(false);
        if (m_currentSprite)
            m_currentSprite->setVisible(true);
        m_shownSprite = m_currentSprite;
    }
    if (!m_currentSprite)
        return;
    if (m_useAnimationAlpha)
        m_currentSprite->setAlpha(alpha);
    m_currentSprite->setPosition(m_flipX ? -position.x : position.x, position.y);
}

qnSprite* qnAnimationSprite::getSpriteShownFor(int keyIndex) const
{
    return m_keys[m_reverse ? m_keys.size() - 1 - keyIndex : keyIndex].sprite;
}

void qnAnimationSprite::resetAnimation()
{
    m_clock = 0;
    m_frameId = 0;
    update(0);
}

void qnAnimationSprite::setReverseAnimation(bool reverse)
{
    m_reverse = reverse;
    resetAnimation();
}

void qnAnimationSprite::setLoopCnt(int count)
{
    m_loopCnt = count;
    m_loop = true;
}

void qnAnimationSprite::setFlipX(bool flip)
{
    m_flipX = flip;
    qnSpriteGroup::setFlipX(flip);
}

void qnAnimationSprite::setFlipY(bool flip)
{
    m_flipY = flip;
    qnSpriteGroup::setFlipY(flip);
}

std::optional<rt::Vec2> qnAnimationSprite::getCollisionReach() const
{
    if (getBaseCollisionRect().isSet())
        return getReachOfRect(getBaseCollisionRect());
    return qnSpriteGroup::getCollisionReach();
}

qnRect<float> qnAnimationSprite::getCollisionRect(CVector2<float> position, float scale) const
{
    if (getBaseCollisionRect().isSet())
        return qnSprite::getCollisionRect(getBaseCollisionRect(), scale, position, m_flipX, m_flipY);
    return qnSpriteGroup::getCollisionRect(position, scale);
}
