/*
 * Steers a shot at one unit, which it keeps by id and looks up again each time it flies, so that
 * no pointer outlives the unit. A flight step finds the target or bursts, lets go of the first
 * angle when its time is up, turns, moves, and then tests for a hit on that target alone.
 * Waypoints beside the straight path bend the flight; once they are used up, the shot heads for
 * the target's centre.
 */
#include "game/battle/projectiles/qnProjectileActive.h"

#include "engine/util/qnGeometry.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/projectiles/Heading.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnDefaultObject.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float TURN_PER_SECOND = FULL_TURN;
constexpr float SEARCH_RADIUS = 960;
constexpr float WAYPOINTS_PER_SECOND = 3;
constexpr int MAX_WAYPOINTS = 256; ///< Only a shot that barely moves would have more.
constexpr float WAYPOINT_REACH_SECONDS = 0.1f;
constexpr float SPACING_JITTER = 0.1f;
// How far a waypoint lies beside the straight path, as a share of its length.
constexpr float SWERVE_MIN = 0.05f;
constexpr float SWERVE_MAX = 0.2f;

} // namespace

qnProjectileActive* qnProjectileActive::make(rt::Node* parent, const qnDefaultObject* owner, qnFactionForSearch filter,
                                             rt::Vec2 start, const qnDefaultObject* target,
                                             const qnProjectileData& data, bool searchAgain)
{
    auto* shot = rt::make<qnProjectileActive>();
    shot->init(parent, owner, filter, start, data);
    shot->m_rotateBoom = true;
    shot->m_searchAgain = searchAgain;
    shot->headAlongFirstAngle(owner);
    if (target) {
        shot->m_targetId = target->getUniqueId();
        // While the first angle is held the shot moves away from its start, so fly lays the
        // waypoints later, from where the angle is let go.
        if (!shot->m_holdsFirstAngle)
            shot->layWaypoints(target->getPos());
    }
    shot->update(0);
    return shot;
}

void qnProjectileActive::fly(float dt)
{
    qnDefaultObject* target = keepOrFindTarget();
    if (!target) {
        boom(getPos(), nullptr);
        return;
    }
    if (updateFirstAngle(dt))
        layWaypoints(target->getPos());
    if (!m_holdsFirstAngle)
        steer(*target, dt);
    setPos(getPos() + m_velocity * dt);
    turnSprite(m_rad);

    if (target->isCollidedWithRect(getSquareAround(getPos(), m_data.radius)) && !strikeAsLaser(getPos())) {
        strike(target, getPos(), false);
        boom(getPos(), target);
    }
}

qnDefaultObject* qnProjectileActive::keepOrFindTarget()
{
    const qnAppObjectManager& objects = *qnBattle::getAppObjectManager();
    qnDefaultObject* target = objects.getAliveObject(m_targetId);
    if (target || !m_searchAgain)
        return target;

    const qnUnitList found = objects.findCloseBaseObjectList(
        getPos(), SEARCH_RADIUS, {.filter = m_filter, .max = 1, .visibleOnly = m_data.visibleOnly});
    if (found.empty())
        return nullptr;
    m_targetId = found.front()->getUniqueId();
    // The old waypoints led to the lost target. Without them the shot turns straight to the new
    // one.
    m_waypoints.clear();
    return found.front();
}

void qnProjectileActive::layWaypoints(rt::Vec2 goal)
{
    const rt::Vec2 path = goal - getPos();
    const bool upright = std::abs(path.x) < std::abs(path.y);
    const float length = std::abs(upright ? path.y : path.x);
    const float segment = m_data.speed / WAYPOINTS_PER_SECOND;
    if (segment <= 0)
        return;

    // At speed 300 a segment is 100, so a level path of 450 gives 4 waypoints and a step of 450 /
    // 5 = 90. Before jitter they lie at 90, 180, 270 and 360, one step short of the goal. A path
    // shorter than a segment gives none, which also keeps a zero length out of the division below.
    const int count = std::min(truncateToInt(length / segment), MAX_WAYPOINTS);
    const int step = truncateToInt(length / (count + 1));
    for (int i = 1; i <= count; ++i) {
        const int along = i * step + getRandomOffset(0, step * SPACING_JITTER);
        rt::Vec2 point = getPos() + path * (std::abs(along) / length);
        (upright ? point.x : point.y) += getRandomOffset(length * SWERVE_MIN, length * SWERVE_MAX);
        point.y = std::max<float>(point.y, GROUND_Y_MIN);
        m_waypoints.push_back(point);
    }
}

void qnProjectileActive::steer(const qnDefaultObject& target, float dt)
{
    const rt::Vec2 goal = m_waypoints.empty() ? target.getPos() + target.getCenterPos() : m_waypoints.front();
    // The remainder picks the shorter way round: from heading 3.0 to angle -3.0 the difference is
    // -6.0, which becomes a turn of about 0.28.
    const float turn = std::remainder(getAngleRad(getPos(), goal) - m_rad, FULL_TURN);
    const float limit = TURN_PER_SECOND * dt;
    setHeading(m_rad + std::clamp(turn, -limit, limit));
    if (!m_waypoints.empty() && glm::distance(getPos(), goal) <= m_data.speed * WAYPOINT_REACH_SECONDS)
        m_waypoints.pop_front();
}
