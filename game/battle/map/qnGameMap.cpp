/*
 * Builds the battlefield: repeated scenery, still layers before and behind it, and the castle with
 * its saved health. initGameMap() lays the scenery first, which also sets the map's scale, and
 * then places the castle. During the battle it converts sprite bounds to window points to tell
 * what has left the view. reserveCurrentGameProgress() writes the castle's health back to the
 * save, from where the next ordinary stage reads it.
 */
#include "game/battle/map/qnGameMap.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnScreen.h"
#include "engine/sprite/qnSprite.h"
#include "engine/util/qnPause.h"
#include "game/battle/components/qnMoveComponentTower.h"
#include "game/battle/map/qnMapData.h"
#include "game/battle/map/qnTmxMapCreator.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitCommand.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/unit/qnField.h"
#include "game/data/Saturate.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnGameObjectManager.h"

#include <cmath>

namespace {

// Among the map and its siblings, and for the scenery inside the map.
constexpr int Z_BEHIND = -1;
constexpr int Z_IN_FRONT = 1;

constexpr int TOWER_DRAW_PRIORITY = 2000;
constexpr rt::Vec2 TOWER_START{TOWER_SCREEN_X, GROUND_LINE_Y};
constexpr float HERO_STAGE_HEALTH_SHARE = 0.5f;
constexpr float LEAST_KEPT_HEALTH_SHARE = 0.3f;
// In points at a scale of 1; the tests below multiply it by a scale.
constexpr float OFF_SCREEN_MARGIN = 100;

qnMapData::ZOrderMap makeLayerDepths()
{
    return {
        {"Sky", {.zOrder = -4, .background = true}},   {"Sun", {.zOrder = -3, .background = true}},
        {"Cloud", {.zOrder = -2, .background = true}}, {"Back", {.zOrder = -1}},
        {"Front", {.zOrder = 1, .front = true}},
    };
}

rt::Node* makeSizedNode(rt::Vec2 size)
{
    auto* node = rt::make<rt::Node>();
    node->setContentSize(size);
    return node;
}

} // namespace

qnGameMap::qnGameMap() : m_objects(std::make_unique<qnAppObjectManager>())
{
    // Registered in the constructor, so that code which asks qnBattle for the current map already
    // finds this one while the map and its castle are being set up.
    qnBattle::setCurrentGameMap(this);
    m_limitPosition = false;
}

// Defined here, where qnAppObjectManager is a complete type, as the owning pointer needs in order
// to delete it.
qnGameMap::~qnGameMap() = default;

void qnGameMap::initGameMap(const std::string& name)
{
    // A battle can be fought without its scenery, so a map that fails to load is only logged.
    qnMapData map("background/");
    map.setLayerZOrderMap(makeLayerDepths());
    map.loadMapDataFromFile(name + ".tmx");
    createMap(map, limitBatch(qnField::getStage().zone_size));
    initTower(qnField::getStage());
    setMapPosition({0, 0});
}

/// The scenery repeats from one segment behind the start to one beyond the last zone.
void qnGameMap::createMap(const qnMapData& map, int zoneSize)
{
    const rt::Vec2 size = map.getPixelSize();
    // The two extra segments are the one behind the start and the one beyond the last zone. Three
    // zones give five segments, placed at -1 to 3 times the width.
    rt::Node* content = makeSizedNode({size.x * (zoneSize + 2.0f), size.y});
    initMap(content, Z_BEHIND);

    const qnTmxMapCreator creator(map);
    for (int i = -1; i <= zoneSize; ++i) {
        rt::Node* segment = makeSizedNode(size);
        segment->setPosition(i * size.x, 0);
        content->addChild(segment);
        // The still layers do not scroll, so one pair serves the whole map. It is filled along
        // with the segment at the start, and the other segments pass null for both.
        rt::Node* far = i == 0 ? addStillLayer(size, Z_BEHIND) : nullptr;
        rt::Node* front = i == 0 ? addStillLayer(size, Z_IN_FRONT) : nullptr;
        creator.createTmxMap(segment, front, far);
    }
}

rt::Node* qnGameMap::addStillLayer(rt::Vec2 size, int zOrder)
{
    rt::Node* layer = makeSizedNode(size);
    // A still layer is a sibling of the map and does not inherit its scale, so it is given the
    // same one. initMap() must therefore have run before.
    layer->setScale(getScale());
    getParent()->addChild(layer, zOrder);
    return layer;
}

void qnGameMap::initMap(rt::Node* content, int zOrder)
{
    qnWindowMap::initMap(content, zOrder);
    const rt::Vec2 stretch = qnEngineRoot::getWindowSize() / g_baseScreenSize;
    // The larger ratio wins, so that the map covers the window both ways: ratios of 1.5 and 1.2
    // give 1.5, and the surplus height runs off the window. Equal limits leave no room for
    // zooming.
    m_minScale = m_maxScale = std::max(stretch.x, stretch.y);
    setScale(m_maxScale);
    updateScreenMaxMoveRect();
}

void qnGameMap::initTower(const qnStageData& stage)
{
    const char* id = stage.field_type == FieldType::Land ? "tower_0" : "tower_1";
    const qnGameObjectData& row = qnGameObjectManager::getInstance()->getGameObjectData(id);
    // An unknown id yields a row with an empty id. The map then stays without a castle, which
    // reserveCurrentGameProgress() allows for.
    if (row.id.empty())
        return;
    m_tower = rt::make<qnDefaultObject>();
    addChild(m_tower);
    m_tower->setDrawPriority(TOWER_DRAW_PRIORITY);
    m_tower->initObject(row, Faction::Player, TOWER_START);

    qnSave& save = *qnSave::getInstance();
    // Both stats are brought up to date before the castle's are read below, or it would start with
    // old values.
    save.updateHeroStat();
    save.updateTowerStat();
    const qnUpgradePartsStat& stat = save.getCurrentMaxTowerStat();
    // Mana starts each battle full, unlike health, which is carried over.
    save.getGameProgressDataRef().castleMana = stat[Stat::Mana];
    const bool heroStage = stage.play_type == PlayType::Hero;
    // A castle with 1000 health has 500 in a hero stage and starts with all of it. In other stages
    // it keeps its maximum of 1000 and starts with the health from the save.
    const float maxHealth = stat[Stat::Health] * (heroStage ? HERO_STAGE_HEALTH_SHARE : 1);
    m_tower->setMaxHealth(maxHealth);
    m_tower->setHealth(heroStage ? maxHealth : save.getGameProgressData().castleHealth);

    // Sent only after both the maximum and the current health are set, so that its handler finds
    // the final values.
    m_tower->setMessage(qnMessage(UnitCommand::RefreshTowerHealth));
    if (qnSprite* sprite = m_tower->getSprite())
        sprite->setFlipX(false);
    if (auto* wheels = dynamic_cast<qnMoveComponentTowerGround*>(m_tower->getMoveComponent()))
        wheels->setWarpDistance(stage.warp_distance);
}

rt::Vec2 qnGameMap::getScreenSize() const
{
    // The visible height in map points: a window 720 high at a scale of 1.5 shows 480. The width
    // is taken as the base width, whatever the window.
    return {g_baseScreenSize.x, std::trunc(qnEngineRoot::getWindowSize().y / getScale())};
}

qnRect<float> qnGameMap::getScreenRect(const qnObject* object) const
{
    const rt::Vec2 pos = getScreenPosByMapPos(object->getPos());
    const qnSprite* sprite = object->getSprite();
    // An object without a sprite is treated as a bare point, so it can still be tested against the
    // edges.
    return sprite ? sprite->getCollisionRect(pos, object->getScale()) : getSquareAround(pos, 0);
}

bool qnGameMap::isOutOfScreen(const qnObject* object) const
{
    const qnRect<float> rect = getScreenRect(object);
    const rt::Vec2 window = qnEngineRoot::getWindowSize();
    // At a map scale of 1.5 the margin is 150 window points. The whole rectangle must have passed
    // it on the left, right or top; an object below the window does not count as out.
    const float margin = OFF_SCREEN_MARGIN * getScale();
    return rect.x2 < -margin || rect.x1 > window.x + margin || rect.y1 > window.y + margin;
}

bool qnGameMap::isBeyondRightEdge(const qnObject* object) const
{
    // Here the margin grows with the object's own scale, not the map's, and the left edge of its
    // rectangle must have passed it.
    return getScreenRect(object).x1 > qnEngineRoot::getWindowSize().x + OFF_SCREEN_MARGIN * object->getScale();
}

void qnGameMap::reserveCurrentGameProgress() const
{
    // A hero stage uses a halved health of its own, which must not replace the health carried
    // between the other stages.
    if (!m_tower || qnField::getStage().play_type == PlayType::Hero)
        return;
    // A castle with a maximum of 1000 is saved with at least 300: 200 left becomes 300, while 450
    // stays 450. Even a fallen castle thus starts the next stage alive.
    const float least = m_tower->getMaxHealth() * LEAST_KEPT_HEALTH_SHARE;
    const float health = m_tower->getHealth();
    qnSave::getInstance()->getGameProgressDataRef().castleHealth = health < least ? std::trunc(least) : health;
}

void qnGameMap::pauseGame()
{
    // Starts from the map itself, so nodes that hang on its parent, such as the still layers, are
    // not among its children. resumeGame() covers the same tree.
    pauseRecursive(this);
}

void qnGameMap::resumeGame()
{
    resumeRecursive(this);
}
