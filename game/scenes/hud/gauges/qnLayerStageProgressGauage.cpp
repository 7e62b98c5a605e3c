/*
 * Maps distances along the stage onto a short bar. initGuage works out the length of the road,
 * places the marks for zones and bosses and starts the updates, which move the castle's marker.
 * Marks and marker share getBarX, so they line up. A current stage must exist before initGuage is
 * called.
 */
#include "game/scenes/hud/gauges/qnLayerStageProgressGauage.h"

#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/ui/Layout.h"

#include <algorithm>

namespace {

// In the bar.
constexpr float ROAD_START = 20;
constexpr float ROAD_WIDTH = 152;
constexpr float MARK_Y = 11;
constexpr rt::Vec2 MARKER_START{ROAD_START, 21};
constexpr float MARKER_Y = 23;

constexpr int ZONE_Z = 2;
constexpr int BOSS_Z = 10;
constexpr int MARKER_Z = 100;

} // namespace

void qnLayerStageProgressGauage::initGuage()
{
    const qnStageData& stage = qnBattle::getCurrentStageProgress()->getCurrentStageData();
    // Measured between the starts of the first and last zones. Five zones of 1000 make 4000, so
    // the mark for index 2 lies at 20 + 152 * 0.5 = 96.
    m_roadLength = stage.zone_width * static_cast<float>(stage.zone_size - 1);

    qnSprite* bar = addSprite(*this, "uigame/playbar_0", {.scale = uiScale()});
    m_marker = addEffect(*bar, "effect_35", {.at = MARKER_START, .z = MARKER_Z});
    m_marker->setScale(1);

    const auto addMark = [&](const char* spriteId, int zone, int zOrder) {
        const float x = getBarX(stage.zone_width * static_cast<float>(zone));
        addSprite(*bar, spriteId, {.at = {x, MARK_Y}, .anchor = rt::ANCHOR_BOTTOM, .z = zOrder});
    };
    for (int zone = 1; zone < stage.zone_size && m_roadLength > 0; ++zone)
        addMark("uigame/playbar_1", zone, ZONE_Z);
    // A boss appears when the castle enters its zone, and its zones count from 1.
    for (const qnBossSpawnData& boss : stage.bossList) {
        const int zoneNumber = boss.zone == qnBossSpawnData::LAST_ZONE ? stage.zone_size : boss.zone;
        addMark("uigame/playbar_3", zoneNumber - 1, BOSS_Z);
    }
    scheduleUpdate();
}

void qnLayerStageProgressGauage::update(float)
{
    // Without a tower the marker stays where it was.
    if (const qnDefaultObject* tower = qnBattle::getTower())
        m_marker->setPosition(getBarX(tower->getPos().x - TOWER_SCREEN_X), MARKER_Y);
}

float qnLayerStageProgressGauage::getBarX(float distance) const
{
    // A stage of one zone has no length, so everything on it lies at the far end, 172.
    return ROAD_START + ROAD_WIDTH * (m_roadLength > 0 ? std::clamp(distance / m_roadLength, 0.0f, 1.0f) : 1);
}
