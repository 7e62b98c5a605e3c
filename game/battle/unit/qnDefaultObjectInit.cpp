// Building a unit from its row.

#include "engine/core/qnScreen.h"
#include "engine/sprite/qnSpriteList.h"
#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/ai/qnAiFactory.h"
#include "game/battle/components/qnBossHealthComponent.h"
#include "game/battle/components/qnMoveComponentTower.h"
#include "game/battle/components/qnTowerComponents.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/unit/qnField.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/parts/qnPartsSprites.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnGameObjectManager.h"

#include <algorithm>

namespace {

// Builds a live unit from a data row and can later swap it for one of another row. initObject
// settles place and faction first, then sprite, body, skill, movement, AI and gauge, and the order
// matters: the body is measured from the sprite and the scale, and the gauge from the body. The
// unit is announced to the opposing faction once its components are in place. transformTo gets a
// fresh unit from the stage progress and removes the old one without a death.
constexpr const char* SHADOW_EFFECT = "effect_70";
constexpr int SHADOW_Z = -1;

constexpr int GAUGE_Z = 100;
constexpr float GAUGE_WIDTH = 66;
constexpr float GAUGE_MIN_SCALE = 0.6f;
constexpr float GAUGE_MAX_SCALE = 1.6f;
// How much of the gauge the touches wear away, for units that need few of them and for the others.
constexpr int FEW_TOUCHES = 3;
constexpr float GAUGE_SHRINK_FEW = 0.9f;
constexpr float GAUGE_SHRINK_MANY = 0.8f;

float getGaugeBaseScale(float bodyWidth)
{
    // A body 132 wide gives 2, held at 1.6; one 33 wide gives 0.5, raised to 0.6.
    return std::clamp(bodyWidth / GAUGE_WIDTH, GAUGE_MIN_SCALE, GAUGE_MAX_SCALE);
}

// Prefers waiting over running. A null sprite, or one that is not a sprite list, fails the cast
// and yields an empty name.
std::string findWaitState(const qnSprite* sprite)
{
    const auto* list = dynamic_cast<const qnSpriteList*>(sprite);
    for (const char* state : {"wait", "run"}) {
        if (list && list->isExistSpriteState(state))
            return state;
    }
    return {};
}

std::unique_ptr<qnMoveComponent> makeMoveComponent(int moveType)
{
    // moveType is a set of flags, so the order of the tests decides when several are set: Fall
    // wins over Bee, and Bee over Spring.
    if (moveType & MoveType::Fall)
        return std::make_unique<qnMoveComponentFall>();
    if (moveType & MoveType::Bee)
        return std::make_unique<qnMoveComponentBee>();
    if (moveType & MoveType::Spring)
        return std::make_unique<qnMoveComponentSpring>();
    if (moveType & MoveType::TowerGround)
        return std::make_unique<qnMoveComponentTowerGround>();
    if (moveType & MoveType::TowerAir)
        return std::make_unique<qnMoveComponentTowerAir>();
    return std::make_unique<qnMoveComponent>();
}

} // namespace

void qnDefaultObject::initObject(const qnGameObjectData& row, Faction faction, rt::Vec2 mapPos)
{
    qnAppObjectManager& objects = *qnBattle::getAppObjectManager();

    // The unit keeps its own copy, since the tower speed below and the attack id in
    // setHiddenFromRadar are written over it.
    m_row = row;
    if (isTower() && !qnField::isLand())
        m_row.move_speed = qnField::getStage().tower_speed;
    setScale(m_row.npc_scale);
    setPos(mapPos);
    m_spawnPos = mapPos;
    // Fixed before initSprite, because a spring unit's shadow is sorted by this x.
    m_spawnScreenX = qnBattle::getCurrentGameMap()->getScreenPosByMapPos(mapPos).x;
    m_faction = faction;
    objects.setObjectFaction(this);

    initSprite();
    initBody();
    m_health = m_maxHealth = m_row.health;

    initSkill();
    addMoveComponent();
    addAiComponent();
    addTowerComponent();
    updateNpcByRadarState();
    doSeeMe();
    if (m_row.can_in_bunker)
        objects.addCanInBunkerObject(this);
    objects.sendMessage(qnMessage(UnitCommand::OpponentEntered, getUniqueId()), getOpponentFaction(faction));
    initTouchGauge();
    setMessage(qnMessage(UnitCommand::Initialized));
}

void qnDefaultObject::initSprite()
{
    qnSprite* sprite = nullptr;
    if (isTower()) {
        const qnPartsSprite tower = makeTowerSpriteByParts(qnSave::getInstance()->getGameProgressData().castlePartsSlot,
                                                           qnField::getStage().field_type);
        sprite = tower.sprite;
        m_gunSprite = tower.weapon;
        makeGameComponent<qnTowerBuffComponent>();
    } else {
        sprite = qnSpriteManager::makeResourceSprite(m_row.sprite_id);
        // Read while building, so the boss mark must be set before initObject to count here.
        if (sprite && m_boss)
            sprite->setUseAnimationAlpha(true);
        initShadow();
    }
    // An empty sprite stands in when none could be made, since later steps use getSprite() without
    // a null check.
    setSprite(sprite ? sprite : qnSprite::create());
    m_waitState = findWaitState(sprite);

    m_moveDir = {m_faction == Faction::Player ? 1 : -1, 0};
    setSeeDir(m_moveDir);
}

void qnDefaultObject::initShadow()
{
    if (!qnField::isLand() || m_row.shadow_scale <= 0)
        return;
    qnSprite* shadow = makeEffectSprite(SHADOW_EFFECT);
    if (!shadow)
        return;
    shadow->setScale(m_row.shadow_scale);
    // A spring unit leaves its shadow at the spawn point on the map; as a child of the unit it
    // would follow each move.
    if (hasMoveType(MoveType::Spring)) {
        shadow->setPosition(m_spawnPos);
        qnBattle::getCurrentGameMap()->addChild(shadow, getNpcDrawPriority({m_spawnScreenX, m_spawnPos.y}));
        m_mapShadow.reset(shadow);
    } else {
        addChild(shadow, SHADOW_Z);
    }
}

void qnDefaultObject::initBody()
{
    const qnRect<float> rect = getSprite()->getCollisionRect({0, 0}, getScale());
    m_body = {.size = {rect.width(), rect.height()}, .top = rect.y2, .bottom = rect.y1};
}

void qnDefaultObject::initSkill()
{
    m_skill = makeGameObjectSkill(*this);
}

void qnDefaultObject::addMoveComponent()
{
    m_move = static_cast<qnMoveComponent*>(addGameComponent(makeMoveComponent(m_row.move_type)));
    m_move->setNeedUpdateSpriteAngle(hasMoveType(MoveType::Angle));
    m_move->firstInit();
}

void qnDefaultObject::addAiComponent()
{
    // An unknown ai_type leaves the unit without AI, which is why updateTouchGauge tests m_ai.
    const qnAiKind* kind = findAiKind(m_row.ai_type);
    if (!kind)
        return;
    if (kind->invulnerable)
        m_receiveDamageRatio = 0;
    if (kind->flippedSprite) {
        // initSprite chose the facing before this flag was known, so the same direction is applied
        // again.
        m_flippedSprite = true;
        setSeeDir(m_seeDir);
    }
    m_ai = static_cast<qnAiBase*>(addGameComponent(kind->make()));
    m_ai->setAiState(AI_STATE_INIT);
}

void qnDefaultObject::addTowerComponent()
{
    if (isTower() && qnField::getStage().play_type != PlayType::Hero)
        makeGameComponent<qnTowerHealth>();
}

void qnDefaultObject::initTouchGauge()
{
    if (!isNeedShowouchMe())
        return;
    m_touchGauge = makeEffectSprite(TOUCH_MARK_EFFECT);
    if (!m_touchGauge)
        return;
    m_touchGauge->setScale(getGaugeBaseScale(m_body.size.x));
    // The body height already includes the unit's scale and a child is scaled again, so it is
    // divided out: a height of 100 at scale 2 puts the gauge at 50.
    m_touchGauge->setPosition(0, getScale() > 0 ? m_body.size.y / getScale() : 0);
    addChild(m_touchGauge, GAUGE_Z);
}

void qnDefaultObject::updateTouchGauge()
{
    if (!m_touchGauge || !m_ai)
        return;
    const int needed = m_row.up_cave_cnt;
    const int touches = m_ai->getTouchMeCount();
    // Also catches a needed count of 0, which would otherwise divide by zero below.
    if (touches >= needed) {
        m_touchGauge->setVisible(false);
        return;
    }
    const float shrink = needed <= FEW_TOUCHES ? GAUGE_SHRINK_FEW : GAUGE_SHRINK_MANY;
    const float progress = static_cast<float>(touches) / static_cast<float>(needed);
    // With 1 of 3 touches the gauge keeps 1 - 0.9 / 3 = 0.7 of its base scale; with 5 of 10 it
    // keeps 1 - 0.8 * 0.5 = 0.6.
    m_touchGauge->setScale(getGaugeBaseScale(m_body.size.x) * (1 - shrink * progress));
}

void qnDefaultObject::setBoss(bool boss)
{
    m_boss = boss;
    // Setting the mark again adds no second component.
    if (boss && !getGameComponent(qnBossHealthComponent::NAME))
        makeGameComponent<qnBossHealthComponent>()->initComponent();
}

void qnDefaultObject::transformTo(const std::string& objectId, bool keepHealth)
{
    // A unit of no row could not be hit, and would keep the stage from ever being cleared.
    const qnGameObjectData& row = qnGameObjectManager::getInstance()->getGameObjectData(objectId);
    if (isFlaggedForRemoval() || row.id.empty())
        return;

    qnDefaultObject* next =
        qnBattle::getCurrentStageProgress()->createNpc(row, m_faction, qnStageSpawner::ROW_HEALTH, getPos(), m_boss);
    next->setDrawPriority(getDrawPriority());
    // Carries over both current and maximum health; otherwise the new unit keeps what its own row
    // gave it.
    if (keepHealth) {
        next->setHealth(getHealth());
        next->setMaxHealth(getMaxHealth());
    }
    next->setSeeDir(m_seeDir);
    flagForRemoval();
}
