/*
 * Plays key frames against m_clock: update() advances the clock, then either animate() blends the
 * two keys around it or startNextPass() wraps it into the repeat range. Both end in show(), which
 * swaps the visible child and writes its position and alpha. The setters here call wakeActions(),
 * because qnAnimate lets its node's actions rest once isAtRest() holds, and a change made then
 * would otherwise not be played. setAnimation() has to come before setRepeatFrameId(), which reads
 * the stored steps.
 */
#include "engine/sprite/qnAnimationSprite.h"

#include <algorithm>

void qnAnimationSprite::setAnimation(const std::vector<qnAniData>& keys, float endFrame, bool loop)
{
    wakeActions();
    m_steps.clear();
    // A key without a sprite still gets its step, so that step indices stay equal to key indices.
    for (const qnAniData& key : keys)
        m_steps.push_back({key.time, key.position, key.alpha, key.sprite});
    for (const qnAniData& key : keys) {
        if (!key.sprite)
            continue;
        // show() hides just the sprite that it switches away from, so each one has to start
        // hidden.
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
    wakeActions();
    // Without keys lastIndex would be -1, and std::clamp needs its upper bound not to lie below
    // the lower one.
    if (m_steps.empty())
        return;
    // With keys at 0, 0.1, 0.2 and 0.3 and an end of 0.4, the range 1 to 2 plays from 0.1 to 0.3,
    // and 1 to 3 plays from 0.1 to 0.4. That 0.4 is read from m_endFrame, which holds the whole
    // duration only until startNextPass() overwrites it.
    const int lastIndex = getEndFrameId() - 1;
    m_repeatIndex = std::clamp(startIndex, 0, lastIndex);
    m_repeatStart = m_steps[m_repeatIndex].time;
    // The range ends where the key after the last one that it holds begins, so an end of -1 holds the first key's
    // moment alone.
    m_repeatEnd = endIndex < lastIndex ? m_steps[std::clamp(endIndex + 1, 0, lastIndex)].time : m_endFrame;
}

void qnAnimationSprite::update(float dt)
{
    // Once it has played out, its clock stands still, since time changes nothing then; so one that is played backwards
    // afterwards starts back at once, however long it had stood.
    if (!m_steps.empty() && !(hasPlayedOut() && m_animationRatio >= 0))
        m_clock += m_animationRatio * dt;
    if (m_loop && m_clock > m_endFrame)
        startNextPass();
    else
        animate();
    // isEndAnimation() is false while m_loop is set, so a counted loop removes itself only after
    // its last pass.
    if (m_selfRemoveWhenEndAnimation && isEndAnimation())
        removeFromParent();
}

// Both limits matter because the last key may lie beyond the end frame: with an end of 1 and a
// last key at 1.5, a clock of 1.2 has ended but the picture still moves.
bool qnAnimationSprite::hasPlayedOut() const
{
    // Strictly past both, so that every comparison of the clock comes out as it would had the clock run on.
    return !m_loop && !m_steps.empty() && m_clock > m_endFrame && m_clock > m_steps.back().time;
}

bool qnAnimationSprite::isAtRest() const
{
    // The removal happens inside update(), so such an animation must keep being updated.
    if (m_selfRemoveWhenEndAnimation)
        return false;
    return m_steps.empty() ? !m_loop : hasPlayedOut() && m_animationRatio >= 0;
}

void qnAnimationSprite::startNextPass()
{
    // From the second pass on, the pass ends where the repeat range ends. Time beyond the old end
    // is dropped, not carried over.
    m_endFrame = m_repeatEnd;
    m_clock = m_repeatStart;
    // The count includes the pass that has just ended: 3 goes to 2 and then 1, each starting
    // another pass, and stops at 0. A count of 0 or less skips the decrement and loops forever.
    if (m_loopCnt >= 1 && --m_loopCnt == 0) {
        m_loop = false;
        // Equal to m_endFrame by now, so isEndAnimation() is true at once.
        m_clock = m_repeatEnd;
    }
    animate();
    // On a clock exactly at a key's time, animate() picks the key before it with a share of 1, so
    // the reported frame and sprite are set to the range's first key here. The visible child
    // changes with the next show().
    m_frameId = m_repeatIndex;
    m_currentSprite = m_steps.empty() ? nullptr : getSpriteShownFor(m_repeatIndex);
}

void qnAnimationSprite::animate()
{
    if (m_steps.empty())
        return;
    const int lastIndex = getEndFrameId() - 1;
    // Outside the keys the nearest one is held, without blending.
    if (m_clock < m_steps.front().time || m_clock > m_steps.back().time) {
        const int index = m_clock < m_steps.front().time ? 0 : lastIndex;
        show(index, m_steps[index].position, m_steps[index].alpha);
        return;
    }
    for (int index = 0; index < lastIndex; ++index) {
        const Step& from = m_steps[index];
        const Step& to = m_steps[index + 1];
        const float fromTime = from.time;
        const float toTime = to.time;
        if (m_clock < fromTime || m_clock > toTime)
            continue;
        // With keys at 0.2 and 0.6 and a clock of 0.3 the share is 0.25, so x from 10 to 30 gives
        // 15. Two keys at the same time would divide by zero, hence the 0.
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
    // m_shownSprite is tracked apart from m_currentSprite because startNextPass() changes the
    // latter without touching visibility.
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
    // The group's own node is not mirrored, so the child's offset is mirrored here.
    m_currentSprite->setPosition(m_flipX ? -position.x : position.x, position.y);
}

qnSprite* qnAnimationSprite::getSpriteShownFor(int keyIndex) const
{
    // With four keys in reverse, key 0 shows the sprite of key 3.
    return m_steps[m_reverse ? m_steps.size() - 1 - keyIndex : keyIndex].sprite;
}

// Only the clock and the frame go back; m_loop, m_loopCnt and m_endFrame keep what earlier passes
// left in them.
void qnAnimationSprite::resetAnimation()
{
    wakeActions();
    m_clock = 0;
    m_frameId = 0;
    update(0);
}

void qnAnimationSprite::setReverseAnimation(bool reverse)
{
    wakeActions();
    m_reverse = reverse;
    resetAnimation();
}

void qnAnimationSprite::setLoopCnt(int count)
{
    wakeActions();
    m_loopCnt = count;
    // This also makes an animation that has already ended loop again.
    m_loop = true;
}

void qnAnimationSprite::setAnimationRatio(float ratio)
{
    wakeActions();
    m_animationRatio = ratio;
}

void qnAnimationSprite::setUseAnimationAlpha(bool use)
{
    wakeActions();
    // Once this is off, show() stops writing alpha, and a child keeps the last one that it was
    // given.
    m_useAnimationAlpha = use;
}

void qnAnimationSprite::setSelfRemoveWhenEndAnimation(bool remove)
{
    wakeActions();
    qnSpriteGroup::setSelfRemoveWhenEndAnimation(remove);
}

void qnAnimationSprite::setFlipX(bool flip)
{
    wakeActions();
    // Kept here as well as passed to the members, since show() and getCollisionRect() need it.
    m_flipX = flip;
    qnSpriteGroup::setFlipX(flip);
}

void qnAnimationSprite::setFlipY(bool flip)
{
    wakeActions();
    m_flipY = flip;
    qnSpriteGroup::setFlipY(flip);
}

// The members' look is the animation's to set again, so a change to it wakes the animation.

void qnAnimationSprite::setAlpha(float alpha)
{
    wakeActions();
    qnSpriteGroup::setAlpha(alpha);
}

void qnAnimationSprite::setColor(const qnColorF& color)
{
    wakeActions();
    qnSpriteGroup::setColor(color);
}

void qnAnimationSprite::setOpacity(int opacity)
{
    wakeActions();
    qnSpriteGroup::setOpacity(opacity);
}

void qnAnimationSprite::clearTextures(bool remove)
{
    wakeActions();
    qnSpriteGroup::clearTextures(remove);
}

std::optional<rt::Vec2> qnAnimationSprite::getCollisionReach() const
{
    // Has to choose between the own rectangle and the members just as getCollisionRect() does, or
    // the reach would not cover the rectangle.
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
