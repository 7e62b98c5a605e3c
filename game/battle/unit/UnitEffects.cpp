/*
 * Shows one-shot effect sprites in two places. The resource sparkle hangs on the map's parent
 * node, placed by the battle listener's strip position, while showMapEffect goes through the
 * object manager and adds to the map itself. Neither keeps any state here.
 */
#include "game/battle/unit/UnitEffects.h"

#include "engine/core/qnScreen.h"
#include "game/battle/effects/qnSpriteEffectObject.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/data/ids/Resources.h"
#include "game/data/parts/EffectSprite.h"

namespace {

constexpr const char* SPARKLE_EFFECT = "effect_88";
constexpr int SPARKLE_Z = 199999999;

/// From the top right corner of the resource strip.
rt::Vec2 getCounterOffset(int resource)
{
    // The offsets are scaled by g_defaultScale before use, so at a scale of 2 gold lies at {-408,
    // -48}. Any id other than gold or prisoner gets the offset for stones.
    constexpr rt::Vec2 GOLD{-204, -24};
    constexpr rt::Vec2 PRISONERS{-356, -24};
    constexpr rt::Vec2 STONES{-508, -24};
    return resource == Resource::Gold ? GOLD : resource == Resource::Prisoner ? PRISONERS : STONES;
}

} // namespace

void showResourceSparkle(int resource)
{
    rt::Node* screen = qnBattle::getCurrentGameMap()->getParent();
    if (!screen)
        return;
    const rt::Vec2 pos = qnBattle::getListener().getResourceStripPos() + getCounterOffset(resource) * g_defaultScale;
    playEffectSprite(screen, SPARKLE_EFFECT, pos, SPARKLE_Z);
}

qnSpriteEffectObject* showMapEffect(const std::string& effectId, rt::Vec2 pos, int drawPriority, bool flipX)
{
    qnSpriteEffectObject* effect = qnBattle::getAppObjectManager()->addSpriteEffectObject(
        qnBattle::getCurrentGameMap(), effectId, pos, qnSpriteEffectObject::UNTIL_ANIMATION_ENDS, false, flipX);
    // The effect is handed back so that callers can go on to scale it.
    effect->setDrawPriority(drawPriority);
    return effect;
}
