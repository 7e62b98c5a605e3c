/*
 * Takes a dropped prisoner or battle item from its first hop to its collection. initItem chooses
 * the sprite and starts the bouncing, update counts the age, and eatItem credits the save at once.
 * What then flies to the button or to the castle is only a copy of the sprite, so the item itself
 * can be flagged for removal right away.
 */
#include "game/battle/drops/qnDropItem.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/components/qnObjectMotions.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "runtime/Director.h"
#include "runtime/action/Actions.h"

namespace {

constexpr const char* GROUND_PRISONER_SPRITE = "npc_2001";
constexpr const char* AIR_PRISONER_SPRITE = "npc_2002";
constexpr const char* BATTLE_ITEM_SPRITES[BattleItem::Count] = {"effect_53", "effect_54", "effect_55"};

constexpr float EDIBLE_AGE = 1;
// Should not be less than EDIBLE_AGE, since eatItem turns younger items away.
constexpr float SELF_COLLECT_AGE = 2.5f;

constexpr IntRange JUMP_SPEED_X{100, 120};
constexpr float ITEM_JUMP_SPEED_Y = 300;
constexpr float PRISONER_JUMP_SPEED_Y = 200;
constexpr IntRange JUMP_COUNT{2, 3};
// Shares of the window's width, which keep an item from bouncing out of reach.
constexpr float JUMPS_RIGHT_BELOW = 0.5f;
constexpr float JUMPS_LEFT_FROM = 0.8f;

constexpr rt::Vec2 ITEM_BUTTON_CENTRE{52, -61};
constexpr IntRange ITEM_FLIGHT_SPEED{500, 550};
constexpr rt::Vec2 TOWER_CELL{-67, 70};
constexpr float TOWER_CELL_SPREAD = 20;
constexpr IntRange PRISONER_FLIGHT_SPEED{330, 360};
constexpr float PRISONER_EXTRA_FADE_SECONDS = 0.5f;

// Heal gives 0, Power 1 and Cooltime 2, the index of both the sprite and the saved item. A
// prisoner would give -1, so callers sort it out first.
int toBattleItem(DropItemType type)
{
    return static_cast<int>(type) - static_cast<int>(DropItemType::Heal);
}

} // namespace

qnDropItem::qnDropItem()
{
    setObjectType(BattleObjectType::DropItem);
    qnBattle::getAppObjectManager()->addObject(this);
}

void qnDropItem::initItem(DropItemType type, bool flipped, rt::Vec2 mapPos)
{
    setPos(mapPos);
    m_type = type;
    m_flipped = flipped;
    if (type == DropItemType::Prisoner)
        m_spriteId = mapPos.y >= GROUND_Y_MAX ? AIR_PRISONER_SPRITE : GROUND_PRISONER_SPRITE;
    else
        m_spriteId = BATTLE_ITEM_SPRITES[toBattleItem(type)];
    setSprite(makeItemSprite());
    // Comes last, because the jump reads the type and the position set above.
    startJumping();
}

// Serves both the item and its flying copy, so the two face the same way. The result can be null.
qnSprite* qnDropItem::makeItemSprite() const
{
    qnSprite* sprite = qnSpriteManager::makeResourceSprite(m_spriteId);
    if (sprite)
        sprite->setFlipX(m_flipped);
    return sprite;
}

void qnDropItem::startJumping()
{
    rt::Vec2 speed{JUMP_SPEED_X.drawFloat(),
                   m_type == DropItemType::Prisoner ? PRISONER_JUMP_SPEED_Y : ITEM_JUMP_SPEED_Y};
    // The side is judged on the screen, not on the map. In a window 1000 wide, an item at 800 or
    // beyond hops left, one from 500 up to 800 goes either way, and one below 500 hops right.
    const float screenX = qnBattle::getCurrentGameMap()->getScreenPosByMapPos(getPos()).x;
    const float windowWidth = rt::director().windowSize().x;
    if (screenX >= windowWidth * JUMPS_LEFT_FROM)
        speed.x = -speed.x;
    else if (screenX >= windowWidth * JUMPS_RIGHT_BELOW)
        speed.x = withRandomSign(speed.x);
    // The present height becomes the ground for all the bounces.
    makeGameComponent<qnDropItemJumpComponent>(getPos(), speed, JUMP_COUNT.draw());
}

void qnDropItem::update(float dt)
{
    qnObject::update(dt);
    m_age += dt;
    if (m_age >= SELF_COLLECT_AGE)
        eatItem();
}

void qnDropItem::eatItem()
{
    // The removal flag keeps an item from being credited twice, as when it is touched and reaches
    // its self-collecting age before it is gone.
    if (isFlaggedForRemoval() || m_age < EDIBLE_AGE)
        return;
    if (m_type == DropItemType::Prisoner)
        eatPrisoner();
    else
        eatBattleItem();
    flagForRemoval();
}

void qnDropItem::eatBattleItem()
{
    const int item = toBattleItem(m_type);
    qnGameProgressData& progress = qnSave::getInstance()->getGameProgressDataRef();
    progress.addItem(item, 1);
    progress.itemPickCount = saturatedAdd(progress.itemPickCount, 1);

    // The button's place is given on the screen, but the copy is a child of the map, so it is
    // converted first and the offset to the centre is added in map units.
    const rt::Vec2 button =
        qnBattle::getCurrentGameMap()->getMapPosByScreenPos(qnBattle::getListener().getGameUiItemPos(item));
    flyCopyTo(button + ITEM_BUTTON_CENTRE, ITEM_FLIGHT_SPEED.drawFloat(), 0);
    qnGame::getInstance()->playSound("sound/snd_eat_item");
}

void qnDropItem::eatPrisoner()
{
    qnSave::getInstance()->addAsset(Resource::Prisoner, 1);
    qnGameProgressData& progress = qnSave::getInstance()->getGameProgressDataRef();
    progress.prisonerPickCount = saturatedAdd(progress.prisonerPickCount, 1);

    const rt::Vec2 spread{randomSpread(TOWER_CELL_SPREAD), randomSpread(TOWER_CELL_SPREAD)};
    flyCopyTo(qnField::getTowerPos() + TOWER_CELL + spread, PRISONER_FLIGHT_SPEED.drawFloat(),
              PRISONER_EXTRA_FADE_SECONDS);
    showResourceSparkle(Resource::Prisoner);
    qnGame::getInstance()->playSound("sound/snd_get_prisoner");
}

void qnDropItem::flyCopyTo(rt::Vec2 target, float speed, float extraFadeSeconds)
{
    using namespace rt::act;
    qnSprite* copy = makeItemSprite();
    // Only the flight is lost without a sprite, as the save has been credited by then.
    if (!copy)
        return;
    copy->setPosition(getPos());
    qnBattle::getCurrentGameMap()->addChild(copy, getLocalZOrder());
    // The speed is fixed and the time follows from it: a distance of 1100 at 550 takes 2 seconds.
    const float seconds = glm::distance(getPos(), target) / speed;
    copy->runAction(sequence(moveTo(seconds, target), removeSelf()));
    // Runs alongside the move. With no extra time the copy has faded out just as it arrives; with
    // an extra 0.5 on a flight of 2 seconds, it is removed while still faintly visible.
    copy->runAction(fadeOut(seconds + extraFadeSeconds));
}
