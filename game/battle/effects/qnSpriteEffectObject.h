#pragma once

#include "engine/object/qnObject.h"

#include <string>

/// Shows one sprite on the field and removes itself. Made by qnAppObjectManager::addSpriteEffectObject.
class qnSpriteEffectObject : public qnObject {
public:
    // Lifetimes; any other is in seconds.
    static constexpr float UNTIL_REMOVED = -1;
    static constexpr float UNTIL_ANIMATION_ENDS = -2;

    qnSpriteEffectObject();

    /// With the blend and scale of the effect table. It fades out over the last `fadeTime` seconds of its life.
    void init(rt::Node* parent, const std::string& effectId, rt::Vec2 pos, float lifetime, bool flipY = false,
              bool flipX = false, float fadeTime = 0);
    void init(rt::Node* parent, qnSprite* sprite, rt::Vec2 pos, float lifetime);

    void update(float dt) override;
    bool isCollidedWithRect(const qnRect<float>&) const override { return false; }

private:
    bool isOver() const;

    float m_lifetime = UNTIL_REMOVED;
    float m_fadeTime = 0;
    float m_elapsed = 0;
};
