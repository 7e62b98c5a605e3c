/*
 * Builds the sprites of one map segment from loaded map data: first a sprite for each filled cell,
 * layer by layer, then the effect sprites. Cells are placed by their bottom left corner, with the
 * file's downward rows turned into upward coordinates. Wave tiles get an endless action, while
 * cloud effects get a child node that moves its parent on each update. The creator keeps only a
 * reference to the map data, which has to outlive it.
 */
#include "game/battle/map/qnTmxMapCreator.h"

#include "engine/core/qnLogger.h"
#include "engine/core/qnScreen.h"
#include "engine/sprite/qnSprite.h"
#include "engine/util/qnLib.h"
#include "game/battle/map/qnMapData.h"
#include "game/data/parts/EffectSprite.h"
#include "runtime/Director.h"
#include "runtime/action/Actions.h"
#include "runtime/render/Texture.h"

#include <algorithm>
#include <array>

namespace {

constexpr rt::Vec2 WAVE_SWELL{0, 3};
constexpr float WAVE_HALF_PERIOD = 0.8f;

constexpr std::array CLOUD_EFFECTS = {"effect_45", "effect_46", "effect_47", "effect_48"};
constexpr int CLOUD_SPEED_MIN = 15;
constexpr int CLOUD_SPEED_MAX = 20;
constexpr float CLOUD_LEFT_TURN = -266;
constexpr float CLOUD_RIGHT_TURN = g_baseScreenSize.x + 10;
constexpr int CLOUD_OVERSHOOT_MAX = 50;

// Reads the resting place from the tile, so the position must be set before. The tile starts at
// the top, where each cycle also ends, so the repeat has no jump: from rest 100 it starts at 103,
// sinks to 97 and returns to 103.
void startBobbing(rt::Node* tile)
{
    using namespace rt::act;
    const rt::Vec2 rest = tile->getPosition();
    tile->setPosition(rest + WAVE_SWELL);
    tile->runAction(repeatForever(
        sequence(moveTo(WAVE_HALF_PERIOD, rest - WAVE_SWELL), moveTo(WAVE_HALF_PERIOD, rest + WAVE_SWELL))));
}

} // namespace

void qnTmxMapCreator::createTmxMap(rt::Node* segment, rt::Node* front, rt::Node* far) const
{
    qnLogger::log(LogLevel::Debug, "createMap mapLayer ss");
    for (const qnMapLayer& layer : m_map.getLayers()) {
        // The front flag wins if both are set.
        rt::Node* behindUnits = layer.depth.background ? far : segment;
        if (rt::Node* parent = layer.depth.front ? front : behindUnits)
            createLayer(layer, parent);
    }
    qnLogger::log(LogLevel::Debug, "createMap objectLayer");
    // Effects go into the segment whatever flags their layer has; only its z-order is used.
    for (const qnMapObject& marker : m_map.getEffectTiles())
        createEffectObject(marker, segment);
    qnLogger::log(LogLevel::Debug, "createMap mapLayer ee");
}

void qnTmxMapCreator::createLayer(const qnMapLayer& layer, rt::Node* parent) const
{
    const bool isWave = layer.name == "wave";
    for (int column = 0; column < layer.width; ++column) {
        for (int row = 0; row < layer.height; ++row)
            createTile(layer.depth.zOrder, layer.getGid(column, row), getCellPos(column, row), parent, isWave);
    }
}

void qnTmxMapCreator::createTile(int zOrder, int gid, rt::Vec2 pos, rt::Node* parent, bool isWave) const
{
    rt::Node* tile = makeTile(gid);
    if (!tile)
        return;
    tile->setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    tile->setPosition(pos);
    parent->addChild(tile, zOrder);
    if (isWave)
        startBobbing(tile);
}

// Null for an empty cell, an unknown gid or a texture that doesn't load; createTile then leaves
// the cell bare.
rt::Node* qnTmxMapCreator::makeTile(int gid) const
{
    const qnTileSetData& tile = m_map.getTileSetData(gid);
    if (gid <= 0 || tile.imageSource.empty())
        return nullptr;
    rt::Texture* texture = rt::director().textures().load(m_map.getDirectory() + tile.imageSource);
    return texture ? rt::make<qnSprite>(texture, tile.getRect(tile.column, tile.row)) : nullptr;
}

void qnTmxMapCreator::createEffectObject(const qnMapObject& marker, rt::Node* parent) const
{
    const std::string& effectId = m_map.getTileSetData(marker.gid).effectId;
    qnSprite* sprite = makeEffectSprite(effectId);
    if (!sprite)
        return;
    sprite->setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    // For an effect tile, x and y hold the column and row, not pixels.
    sprite->setPosition(getCellPos(marker.x, marker.y));
    parent->addChild(sprite, marker.layer);
    if (std::ranges::count(CLOUD_EFFECTS, effectId) > 0) {
        auto* drift = rt::make<qnActionCloudMove>();
        sprite->addChild(drift);
        drift->initCloudMove(qnLib::nextRandom(CLOUD_SPEED_MIN, CLOUD_SPEED_MAX));
    }
}

// With 10 rows of 32 pixels, row 0 lies at y = 320 - 32 = 288 and row 9 at 0.
rt::Vec2 qnTmxMapCreator::getCellPos(int column, int row) const
{
    const rt::Vec2 tile = m_map.getTileSize();
    return {column * tile.x, m_map.getPixelSize().y - (row + 1) * tile.y};
}

void qnActionCloudMove::initCloudMove(float speed)
{
    m_speed = speed;
    m_direction = qnLib::getRandomSign();
    scheduleUpdate();
}

// Multiplying by the direction lets one test serve both edges. Going left to -270, (-270 + 266) *
// -1 = 4 is past the turn.
void qnActionCloudMove::move(float dt)
{
    rt::Vec2 pos = getParent()->getPosition();
    pos.x += m_speed * m_direction * dt;
    const float turn = m_direction < 0 ? CLOUD_LEFT_TURN : CLOUD_RIGHT_TURN;
    if ((pos.x - turn) * m_direction > 0) {
        // The cloud is put a random distance beyond the edge, which varies the time until it
        // returns. The direction flips afterwards, so the next update tests against the opposite
        // edge and can't turn it straight back.
        pos.x = turn + m_direction * qnLib::nextRandom(0, CLOUD_OVERSHOOT_MAX);
        m_direction = -m_direction;
    }
    getParent()->setPosition(pos);
}
