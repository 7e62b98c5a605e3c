/*
 * Summons allied units when the weapon's button is pressed, without waiting for a touch on the
 * field. selectWeapon prepares one unit row with the weapon's damage and health, summon places
 * each unit according to its AI type, and doFire then charges for the whole group.
 */
#include "game/battle/weapons/qnWeaponAssault.h"

#include "engine/sprite/qnSprite.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"
#include "game/battle/components/qnDurationLifeComponent.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/data/Saturate.h"
#include "game/data/tables/battle/qnGameObjectManager.h"

namespace {

// Ahead of the castle.
constexpr float BOMB_DISTANCE = 240;
constexpr int MUSTER_DISTANCE_MIN = 90;
constexpr int MUSTER_DISTANCE_MAX = 100;

constexpr float FLIER_BASE_Y = GROUND_Y_MIN - 60;
constexpr rt::Vec2 DOWN{0, -1};
constexpr float NOSE_DOWN = 90;

} // namespace

// The unit looks and moves in the same direction from the start.
qnDefaultObject* createAlly(const qnGameObjectData& row, rt::Vec2 pos, rt::Vec2 direction)
{
    qnDefaultObject* unit =
        qnBattle::getCurrentStageProgress()->createNpc(row, Faction::Player, qnStageSpawner::ROW_HEALTH, pos, false);
    unit->setSeeDir(direction);
    unit->setMoveDir(direction);
    return unit;
}

void qnWeaponAssault::selectWeapon(int /*slot*/)
{
    if (!isCanFire(true, true))
        return;
    // This has to be a copy: the damage and health of the weapon's level are written into it and
    // must not reach the shared table.
    qnGameObjectData row = qnGameObjectManager::getInstance()->getGameObjectData(m_data.param1);
    row.skill.damage = m_data.getDamage(getWeaponLevel());
    row.health = m_data.getHealth(getWeaponLevel());
    // A count that parses to zero or less still summons one unit.
    const int count = std::max(limitBatch(qnStringHelper::parseInt(m_data.param2)), 1);
    for (int i = 0; i < count; ++i)
        summon(row, i, count);
    // Payment and cool-down happen once, however many units came.
    doFire(nullptr, getOwner()->getPos(), true);
}

void qnWeaponAssault::summon(const qnGameObjectData& row, int index, int count) const
{
    // Bombs start at the top edge of the view, nose down, and skip the muster place and the
    // limited life.
    if (row.ai_type == "assault_bomb") {
        const rt::Vec2 sky(getOwner()->getPos().x + BOMB_DISTANCE, qnBattle::getCurrentGameMap()->getScreenSize().y);
        createAlly(row, sky, DOWN)->getSprite()->setRotation(NOSE_DOWN);
        return;
    }

    qnDefaultObject* unit = createAlly(row, getMusterPos(row, index, count));
    const float duration = m_data.getDebuffDuration(getWeaponLevel());
    const bool stopsTime = row.ai_type == "time_stop";
    // Healers and time stoppers leave after the weapon's duration, and time stands still for just
    // as long as the stopper's life is set.
    if (stopsTime || row.ai_type == "assault_heal")
        unit->makeGameComponent<qnDurationLifeComponent>()->init(duration);
    if (stopsTime)
        qnBattle::getCurrentStageProgress()->timeStop(duration);
}

/// Fliers are spread evenly over the height of the field.
rt::Vec2 qnWeaponAssault::getMusterPos(const qnGameObjectData& row, int index, int count) const
{
    rt::Vec2 pos = getOwner()->getPos();
    pos.x += qnLib::nextRandom(MUSTER_DISTANCE_MIN, MUSTER_DISTANCE_MAX);
    // The height above the owner is cut into count + 1 parts. With a screen height of 700, an
    // owner at y 100 and three fliers, they stand 150, 300 and 450 above FLIER_BASE_Y.
    if (row.move_type & MoveType::Fly)
        pos.y = (qnBattle::getCurrentGameMap()->getScreenSize().y - pos.y) / (count + 1) * (index + 1) + FLIER_BASE_Y;
    return pos;
}
