#pragma once

#include "engine/sprite/qnSpriteContainer.h"

/// A composite: several sprites shown together. The main one is its current sprite.
class qnSpriteFrame : public qnSpriteContainer {
public:
    static qnSpriteFrame* create() { return rt::make<qnSpriteFrame>(); }

    /// The first sprite is the main one until another is named.
    void addSprite(qnSprite* sprite, int zOrder, bool isMain)
    {
        addMember(sprite, zOrder);
        if (isMain || !m_currentSprite)
            m_currentSprite = sprite;
    }

    void setSpriteState(std::string_view /*state*/) override {}
    void resetAnimation() override { tellMembers(&qnSprite::resetAnimation); }
};
