/*
 * Puts a sprite on a node and ages it on every update until its life is over, when it flags itself
 * for removal. The init that takes an effect id applies the table's look, then hands over to the
 * one that takes a sprite.
 */
#include "game/battle/effects/qnSpriteEffectObject.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/qnBattleTypes.h"
#include "game/data/tables/battle/qnEffectManager.h"

qnSpriteEffectObject::qnSpriteEffectObject()
{
    setObjectType(BattleObjectType::SpriteEffect);
}

void qnSpriteEffectObject::init(rt::Node* parent, const std::string& effectId, rt::Vec2 pos, float lifetime, bool flipY,
                                bool flipX, float fadeTime)
{
    const qnEffectData& look = qnEffectManager::getInstance()->getEffectData(effectId);
    qnSprite* sprite = qnSpriteManager::makeResourceSprite(effectId);
    if (sprite) {
        sprite->setBlendMode(look.blend);
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
    }
    setScale(look.scale);
    m_fadeTime = fadeTime;
    init(parent, sprite, pos, lifetime);
}

void qnSpriteEffectObject::init(rt::Node* parent, qnSprite* sprite, rt::Vec2 pos, float lifetime)
{
    setSprite(sprite);
    parent->addChild(this);
    setPos(pos);
    m_lifetime = lifetime;
}

void qnSpriteEffectObject::update(float dt)
{
    qnObject::update(dt);
    m_elapsed += dt;
    if (isOver()) {
        flagForRemoval();
    } else if (const float remain = m_lifetime - m_elapsed; remain > 0 && remain <= m_fadeTime) {
        // With a lifetime of 2 and a fade time of 0.5, alpha is 1 at 1.5 seconds and 0.5 at 1.75.
        // A fade time of 0 never gets here, so nothing is divided by zero.
        getSprite()->setAlpha(remain / m_fadeTime);
    }
}

bool qnSpriteEffectObject::isOver() const
{
    // Without a sprite the object is over at its first update, which also keeps update() from
    // fading a null sprite.
    if (!getSprite())
        return true;
    if (m_lifetime == UNTIL_ANIMATION_ENDS)
        return getSprite()->isEndAnimation();
    return m_lifetime != UNTIL_REMOVED && m_elapsed >= m_lifetime;
}
