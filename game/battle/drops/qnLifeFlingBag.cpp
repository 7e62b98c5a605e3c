/*
 * Sends drained life to the castle and heals it on contact. init aims a mover at a random point
 * behind the castle's centre, and update then compares the bag's position with the castle's, since
 * the mover itself reports no hit.
 */
#include "game/battle/drops/qnLifeFlingBag.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/components/qnObjectMotions.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitRandom.h"

namespace {

constexpr const char* SPRITE = "ammo_44";
constexpr IntRange SCALE_PERCENT{95, 105};
constexpr float SMALL_SCALE = 0.75f;
constexpr IntRange START_SPEED{300, 400};
constexpr float ACCELERATION = 200;
constexpr IntRange HIT_DISTANCE{10, 100};
// It aims behind the castle's centre, by shares of the castle's size.
constexpr float MIN_AIM_BEHIND = 10;
constexpr rt::Vec2 AIM_SPREAD{0.5f, 0.15f};

} // namespace

qnLifeFlingBag::qnLifeFlingBag()
{
    setObjectType(BattleObjectType::LifeBag);
    qnBattle::getAppObjectManager()->addObject(this);
}

void qnLifeFlingBag::init(rt::Node* parent, rt::Vec2 pos, bool small, float amount)
{
    m_amount = amount;
    setPos(pos);
    setSprite(qnSpriteManager::makeResourceSprite(SPRITE));
    parent->addChild(this);
    setScale(SCALE_PERCENT.drawHundredths() * (small ? SMALL_SCALE : 1));

    const qnDefaultObject& tower = *qnBattle::getTower();
    const rt::Vec2 spread = tower.getBodySize() * AIM_SPREAD;
    // For a castle 200 wide, the aim lies 10 to 100 to the left of its centre.
    const rt::Vec2 aim{-randomBetween(MIN_AIM_BEHIND, spread.x), randomSpread(spread.y)};
    // The aim stays fixed from here on. The mover must not remove the bag on arrival, or it could
    // vanish without healing.
    makeGameComponent<qnMoveToComponent>()->init(tower.getPos() + tower.getCenterPos() + aim, false,
                                                 START_SPEED.drawFloat(), ACCELERATION);
    m_hitDistance = HIT_DISTANCE.drawFloat();
}

void qnLifeFlingBag::update(float dt)
{
    qnObject::update(dt);
    checkHitWithTowerAndHeal();
}

void qnLifeFlingBag::checkHitWithTowerAndHeal()
{
    qnDefaultObject* tower = qnBattle::getTower();
    // Only x counts, measured from where the castle is now, so the bag's height does not matter.
    // With no castle the bag stays and heals nothing.
    if (!tower || isFlaggedForRemoval() || getPos().x >= tower->getPos().x + m_hitDistance)
        return;
    tower->heal(m_amount);
    flagForRemoval();
}
