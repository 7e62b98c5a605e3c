/*
 * Shows the effect of a magic that fills the window from bottom to top, at the horizontal place
 * where the magic strikes.
 */
#include "game/battle/weapons/qnMagicWeapons.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/sprite/qnSprite.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/data/parts/EffectSprite.h"

namespace {

constexpr float EFFECT_HEIGHT = 512;
constexpr int Z_EFFECT = 2; ///< Before the map and its front layer.

} // namespace

void qnWeaponFillMagic::showUseEffect(rt::Vec2 pos) const
{
    playWindowHighEffect(m_data.use_effect, qnBattle::getCurrentGameMap()->getScreenPosByMapPos(pos).x);
}

qnSprite* playWindowHighEffect(std::string_view effectId, float screenX)
{
    // The sprite is added to the map's parent, so its position is in screen coordinates, not map
    // ones.
    qnSprite* sprite = playEffectSprite(qnBattle::getCurrentGameMap()->getParent(), effectId, {screenX, 0}, Z_EFFECT);
    if (sprite)
        sprite->setScale(qnEngineRoot::getWindowSize().y / EFFECT_HEIGHT);
    return sprite;
}
