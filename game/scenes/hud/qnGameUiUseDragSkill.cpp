/*
 * Turns one drag into at most one cast at a point of the map. initSkill stores the weapon and the
 * start and creates the marker, onTouchMoved lets the marker follow, and onTouchEnded casts or
 * gives up. The marker reference doubles as the state: while it is set the drag is live, and once
 * it is empty further touches are ignored.
 */
#include "game/scenes/hud/qnGameUiUseDragSkill.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/weapons/qnWeapon.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "runtime/action/Actions.h"

#include <glm/geometric.hpp>

namespace {

constexpr float START_RADIUS = 60;  ///< Map units.
constexpr float MARKER_RANGE = 128; ///< The damage range that the marker shows at its own size.
constexpr int MARKER_Z = 189999999;
constexpr float MARKER_FADE_SECONDS = 1;
constexpr int MARKER_LAST_OPACITY = 1;

} // namespace

void castMagic(qnWeapon& magic, rt::Vec2 mapPoint)
{
    magic.useWeapon(mapPoint);
    magic.useCooltime();
    playUiSound(magic.getWeaponData().use_sound);
}

void qnGameUiUseDragSkill::initSkill(qnWeapon& weapon, rt::Vec2 mapPoint)
{
    m_weapon = &weapon;
    m_start = mapPoint;
    const qnWeaponData& row = weapon.getWeaponData();
    m_marker = addEffect(*qnBattle::getCurrentGameMap(), row.param2, {.at = mapPoint, .z = MARKER_Z});
    // A damage_range of 192 gives 192 / 128, so the marker is drawn at 1.5 times its own size.
    m_marker->setScale(row.damage_range / MARKER_RANGE);
}

void qnGameUiUseDragSkill::onTouchMoved(const rt::Touch& touch)
{
    if (!m_marker)
        return;
    if (!isNearStart(follow(touch))) {
        // The drag begins inside the start circle, so being near it cancels only after the finger
        // has been outside once.
        m_leftStart = true;
    } else if (m_leftStart) {
        cancel();
        playUiSound(UiSound::REFUSED);
    }
}

bool qnGameUiUseDragSkill::onTouchEnded(const rt::Touch& touch)
{
    if (!m_marker)
        return false;
    const rt::Vec2 point = follow(touch);
    const bool overField = point.y >= GROUND_Y_MIN && !isNearStart(point);
    if (overField)
        useSkill(point);
    // After a cast the reference is already empty, so the fading marker is left alone. If the
    // weapon could not fire, the marker is still held and goes at once.
    cancel();
    return overField;
}

void qnGameUiUseDragSkill::cancel()
{
    if (m_marker)
        m_marker->removeFromParent();
    m_marker.reset();
}

rt::Vec2 qnGameUiUseDragSkill::follow(const rt::Touch& touch)
{
    const rt::Vec2 point = qnBattle::getCurrentGameMap()->getMapPosByTouch(touch);
    m_marker->setPosition(point);
    return point;
}

bool qnGameUiUseDragSkill::isNearStart(rt::Vec2 mapPoint) const
{
    return glm::distance(mapPoint, m_start) <= START_RADIUS;
}

void qnGameUiUseDragSkill::useSkill(rt::Vec2 mapPoint)
{
    if (!m_weapon->isCanFire(true, true))
        return;
    castMagic(*m_weapon, mapPoint);
    m_marker->runAction(
        rt::act::sequence(rt::act::fadeTo(MARKER_FADE_SECONDS, MARKER_LAST_OPACITY), rt::act::removeSelf()));
    // Only the reference is dropped. The node stays on the map until its action removes it.
    m_marker.reset();
}
