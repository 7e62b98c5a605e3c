/*
 * Makes sprites by id and dresses them with the blend mode and scale that the effect table holds
 * under the same id. playEffectSprite builds on makeEffectSprite and also places the sprite.
 */
#include "game/data/parts/EffectSprite.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/data/tables/battle/qnEffectManager.h"

qnSprite* makeEffectSprite(std::string_view id)
{
    qnSprite* sprite = qnSpriteManager::makeResourceSprite(id);
    if (sprite) {
        const qnEffectData& look = qnEffectManager::getInstance()->getEffectData(id);
        sprite->setBlendMode(look.blend);
        sprite->setScale(look.scale);
    }
    return sprite;
}

qnSprite* playEffectSprite(rt::Node* parent, std::string_view id, rt::Vec2 pos, int zOrder)
{
    qnSprite* sprite = makeEffectSprite(id);
    if (sprite) {
        // The sprite removes itself, so a caller must not count on the returned one staying in the
        // parent.
        sprite->setSelfRemoveWhenEndAnimation(true);
        sprite->setPosition(pos);
        parent->addChild(sprite, zOrder);
    }
    return sprite;
}
