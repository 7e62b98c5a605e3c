/*
 * Draws an entry point for a unit: the horizontal place comes from the castle, the screen width
 * and the unit's index in its group, the height from a range chosen by how the row moves.
 */
#include "game/battle/unit/SpawnPos.h"

#include "engine/util/qnNumbers.h"
#include "game/battle/qnBattleTypes.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"
#include "game/data/tables/battle/qnGameObjectData.h"
#include "game/data/tables/battle/qnStageData.h"

namespace {

constexpr IntRange SPACING_PERCENT{80, 120};
constexpr std::string_view LATE_ENTRANT_ID = "npc_211";
constexpr float LATE_ENTRANT_DISTANCE = 512;
constexpr int FLY_TOP_MARGIN = 100;
constexpr int BEE_MIN_Y = 145;
constexpr int BEE_TOP_MARGIN = 150;

/// The flyers that keep to heights of their own.
struct FlightLane {
    std::string_view id;
    IntRange y;
};
constexpr FlightLane FLIGHT_LANES[] = {{"npc_34_1", {325, 415}}, {"npc_34_2", {325, 415}}, {"npc_33", {315, 385}}};

IntRange getSpawnHeights(const qnGameObjectData& row)
{
    const int screenHeight = truncateToInt(qnField::getScreenSize().y);
    // Tested first, so a row with both flags takes this range.
    if (row.move_type & MoveType::Bee)
        return {BEE_MIN_Y, screenHeight - BEE_TOP_MARGIN};
    if (!(row.move_type & MoveType::Fly))
        return {GROUND_Y_MIN, GROUND_Y_MAX};
    for (const FlightLane& lane : FLIGHT_LANES) {
        if (lane.id == row.id)
            return lane.y;
    }
    // Over land, flyers start just above the ground band; in a sky stage they may use its heights
    // too.
    const bool sky = qnField::getStage().field_type == FieldType::Sky;
    return {sky ? GROUND_Y_MIN : GROUND_Y_MAX + 1, screenHeight - FLY_TOP_MARGIN};
}

} // namespace

rt::Vec2 getRandomSpawnPos(const qnGameObjectData& row, int index, SpawnSide side)
{
    // The spacing is drawn anew on each call. An interval of 50 and a draw of 90 percent give 45,
    // so index 3 stands 135 out; index 0 has no offset.
    const float spacing = row.spawn_interval * SPACING_PERCENT.drawFloat() / HUNDRED_PERCENT;
    const float distance = std::trunc(spacing * static_cast<float>(index));
    float x = qnField::getTowerPos().x;
    if (side == SpawnSide::Left)
        x -= distance;
    else
        x += qnField::getScreenSize().x + distance + (row.id == LATE_ENTRANT_ID ? LATE_ENTRANT_DISTANCE : 0);
    return {x, getSpawnHeights(row).drawFloat()};
}
