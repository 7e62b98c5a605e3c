/*
 * Moves the castle and fits the map's camera to it. On land a rush has two phases: startRush sets
 * the end point, updateRush carries the castle there, and updateCamera then slides the map until
 * the castle is back at its place on the screen. On water and in the sky the camera is worked out
 * anew from the castle's position after each move.
 */
#include "game/battle/components/qnMoveComponentTower.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"

namespace {

constexpr float CAMERA_WARPS_PER_SECOND = 2;

/// The castle's distance from the left edge grows with the map, or a large window would cut the castle in two.
float getCameraX(const qnDefaultObject& tower)
{
    // At scale 2, a castle 300 to the right of TOWER_SCREEN_X gives -600: the map slides left as
    // the castle advances.
    return qnBattle::getCurrentGameMap()->getScale() * (TOWER_SCREEN_X - tower.getPos().x);
}

} // namespace

void qnMoveComponentTowerGround::startRush()
{
    m_cameraTargetX.reset();
    m_rushEndX = unit().getPos().x + m_warpDistance;
    unit().setBerserk(true);
    move();
}

void qnMoveComponentTowerGround::update(float dt)
{
    if (!unit().isCanAction())
        return;
    if (isMoving())
        updateRush(dt);
    else if (m_cameraTargetX)
        updateCamera(dt);
}

void qnMoveComponentTowerGround::updateRush(float dt)
{
    qnDefaultObject& tower = unit();
    if (tower.getPos().x < m_rushEndX) {
        updateMove(dt);
        return;
    }
    // The last step may overshoot, so the castle is put exactly on the end point before the camera
    // target is taken from it.
    tower.setPos({m_rushEndX, tower.getPos().y});
    stop();
    m_cameraTargetX = getCameraX(tower);
    tower.killFrontEnemiesForBerserk(true);
    tower.killBehindMe();
    tower.setBerserk(false);
}

void qnMoveComponentTowerGround::updateCamera(float dt)
{
    qnGameMap& map = *qnBattle::getCurrentGameMap();
    rt::Vec2 pos = map.getPosition();
    // Distance and speed both grow with the scale, so a slide over one warp takes half a second at
    // any scale.
    pos.x -= CAMERA_WARPS_PER_SECOND * m_warpDistance * dt * map.getScale();
    if (pos.x <= *m_cameraTargetX) {
        pos.x = *m_cameraTargetX;
        m_cameraTargetX.reset();
    }
    map.setMapPosition(pos);
}

void qnMoveComponentTowerAir::update(float dt)
{
    qnMoveComponent::update(dt);
    // Once the stage has ended the camera stays put, even if the castle still moves.
    if (qnBattle::getCurrentStageProgress()->isEndStage())
        return;
    qnGameMap& map = *qnBattle::getCurrentGameMap();
    map.setMapPosition({getCameraX(unit()), map.getPosition().y});
}

void qnMoveComponentTowerAir::handleMessage(const qnMessage& message)
{
    if (getUnitCommand(message) == UnitCommand::LastZone)
        stop();
}
