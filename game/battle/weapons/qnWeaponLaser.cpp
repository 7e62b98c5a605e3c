/*
 * Strikes the units that lie along one or two beams through a point. doSendDamage() hands a row
 * with ammo to the projectile code it inherits, and otherwise turns the row into a search for
 * doLaserEffect(). That one is static and needs no weapon, and it gathers the units of both beams
 * in one list before any damage is sent.
 */
#include "game/battle/weapons/qnWeaponLaser.h"

#include "game/battle/effects/qnSpriteEffectObject.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/qnDefaultObject.h"

#include <algorithm>

namespace {

constexpr float BEAM_HALF_WIDTH = 50;
constexpr float UPRIGHT = 90;

} // namespace

void qnWeaponLaser::doSendDamage(qnDefaultObject* target, rt::Vec2 pos)
{
    if (!m_data.ammo.empty()) {
        doFireProjectile(target, pos);
        return;
    }
    const qnUnitSearch search{
        .filter = getTargetFaction(), .max = m_data.damage_target_count, .visibleOnly = !m_data.can_see_invisible};
    doLaserEffect(pos, makeDamageData(pos), search, m_data.param1, m_data.use_effect, m_data.damage_range);
}

void qnWeaponLaser::doLaserEffect(rt::Vec2 pos, const qnDamageData& damage, const qnUnitSearch& search,
                                  std::string_view direction, const std::string& effectId, float length)
{
    qnUnitList crossed;
    const auto drawBeam = [&](float degrees, rt::Vec2 reach) {
        showMapEffect(effectId, pos, DrawPriority::USE_EFFECT)->setRotation(degrees);
        const qnRect<float> beam{pos.x - reach.x, pos.y - reach.y, pos.x + reach.x, pos.y + reach.y};
        for (qnDefaultObject* unit : qnBattle::getAppObjectManager()->findBasisObjects(beam, search)) {
            // The limit holds for both beams together: with a max of 3, two units on the first
            // leave room for one new unit on the second. A max below 1 means no limit.
            const bool hasRoom = search.max < 1 || std::ssize(crossed) < search.max;
            if (hasRoom && std::ranges::count(crossed, unit) == 0)
                crossed.push_back(unit);
        }
    };
    // Any other direction draws no beam and leaves the list empty.
    if (direction == "h" || direction == "hv")
        drawBeam(0, {length, BEAM_HALF_WIDTH});
    if (direction == "v" || direction == "hv")
        drawBeam(UPRIGHT, {BEAM_HALF_WIDTH, length});
    qnDefaultObject::sendDamageToTarget(nullptr, crossed, damage, nullptr, false);
}
