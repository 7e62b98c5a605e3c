/*
 * Answers questions about the animation from the current member, with false or 0 while there is
 * none.
 */
#pragma once

#include "engine/sprite/qnSpriteGroup.h"

/// What a state list and a composite share: the current member answers for the animation too.
class qnSpriteContainer : public qnSpriteGroup {
public:
    bool isSpriteList() const override { return true; }

    bool isEndAnimation() const override { return m_currentSprite && m_currentSprite->isEndAnimation(); }
    int getFrameId() const override { return m_currentSprite ? m_currentSprite->getFrameId() : 0; }
    int getEndFrameId() const override { return m_currentSprite ? m_currentSprite->getEndFrameId() : 0; }

    // Only the member that is current now gets the count.
    void setLoopCnt(int count) override
    {
        if (m_currentSprite)
            m_currentSprite->setLoopCnt(count);
    }

    // Speed and alpha use go to all members, so one that becomes current later already has them.
    void setAnimationRatio(float ratio) override { tellMembers(&qnSprite::setAnimationRatio, ratio); }
    void setUseAnimationAlpha(bool use) override { tellMembers(&qnSprite::setUseAnimationAlpha, use); }
};
