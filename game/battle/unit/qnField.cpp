/*
 * Answers units' questions about the running battle by asking qnBattle anew on each call. Nothing
 * is kept here, so the answers follow a change of stage, map or castle.
 */
#include "game/battle/unit/qnField.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"

namespace qnField {

const qnStageData& getStage()
{
    return qnBattle::getCurrentStageProgress()->getCurrentStageData();
}

bool isLand()
{
    return getStage().field_type == FieldType::Land;
}

rt::Vec2 getScreenSize()
{
    return qnBattle::getCurrentGameMap()->getScreenSize();
}

rt::Vec2 getTowerPos()
{
    // The tower may be null, so callers get a usable position without testing for one.
    const qnDefaultObject* tower = qnBattle::getTower();
    return tower ? tower->getPos() : rt::Vec2{TOWER_SCREEN_X, GROUND_LINE_Y};
}

qnDefaultObject* getAliveUnit(std::int64_t id)
{
    return qnBattle::getAppObjectManager()->getAliveObject(id);
}

} // namespace qnField
