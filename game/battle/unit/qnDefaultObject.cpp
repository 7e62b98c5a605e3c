// The unit's frame, its commands and its geometry.

#include "game/battle/unit/qnDefaultObject.h"

#include "engine/core/qnScreen.h"
#include "engine/sprite/qnSprite.h"
#include "game/battle/ai/qnAiBase.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/data/hub/qnGame.h"
#include "game/data/tables/AppConst.h"

namespace {

/// Puts the castle behind every unit on the field.
constexpr int TOWER_PRIORITY_OFFSET = 6553600;
// Caps the wait for a death animation that neither loops nor reports its end.
constexpr float MAX_DEAD_SECONDS = 5;
/// Hits land within this share of the body's size from its centre.
constexpr float HIT_SPREAD = 0.2f;

// A sprite list is judged by the sprite it currently shows; with none showing, the answer is
// false.
bool isLooping(qnSprite& sprite)
{
    const qnSprite* shown = sprite.isSpriteList() ? sprite.getCurrentSprite() : &sprite;
    return shown && shown->isLoop();
}

} // namespace

// The unit is registered before initObject has run, so at this point it still has an empty row and
// Faction::Any.
qnDefaultObject::qnDefaultObject()
{
    setObjectType(BattleObjectType::Unit);
    qnBattle::getAppObjectManager()->addObject(this);
}

qnDefaultObject::~qnDefaultObject() = default;

// Here and in the setters below, the base class changes first, so that the grid is told only once
// the new geometry is in place.
void qnDefaultObject::setPos(CVector2<float> position)
{
    qnObject::setPos(position);
    m_gridPlace.moved();
}

void qnDefaultObject::setScale(float scale)
{
    qnObject::setScale(scale);
    m_gridPlace.moved();
}

void qnDefaultObject::setScaleXY(rt::Vec2 scale)
{
    qnObject::setScaleXY(scale);
    m_gridPlace.moved();
}

void qnDefaultObject::setScaleX(float scale)
{
    qnObject::setScaleX(scale);
    m_gridPlace.moved();
}

void qnDefaultObject::setSprite(qnSprite* sprite)
{
    qnObject::setSprite(sprite);
    m_gridPlace.reshaped();
}

// The base update runs in every state. A dead unit then only waits for its end, and one that may
// not act skips its draw order, the berserk kills and the check against the castle.
void qnDefaultObject::update(float dt)
{
    qnObject::update(dt);
    // The shadow follows the unit along x but keeps the spawn height, so it stays on the ground
    // during a hop.
    if (m_mapShadow)
        m_mapShadow->setPosition(getPos().x, m_spawnPos.y);
    if (m_dead) {
        updateDead(dt);
        return;
    }
    if (!m_canAct)
        return;
    updateDrawPriority();
    if (m_berserk)
        killFrontEnemiesForBerserk(false);
    checkBehindTowerAndRemove();
}

void qnDefaultObject::updateDead(float dt)
{
    if (isFlaggedForRemoval() || isTower())
        return;
    m_deadSeconds += dt;
    // A looping animation never ends, so it counts as finished on the first dead frame.
    if (isLooping(*getSprite()) || getSprite()->isEndAnimation() || m_deadSeconds > MAX_DEAD_SECONDS)
        setMessage(qnMessage(UnitCommand::DeadEnd));
}

void qnDefaultObject::updateDrawPriority()
{
    // Combines the screen x from the time of spawning with the current y, so walking sideways does
    // not reorder units.
    const int priority = getNpcDrawPriority({m_spawnScreenX, getPos().y});
    setDrawPriority(isTower() ? priority - TOWER_PRIORITY_OFFSET : priority);
}

// Once the stage has ended, a unit not on the player's side that reaches or passes the living
// castle's x is taken off the field. It is flagged directly, so no Dead command runs for it.
void qnDefaultObject::checkBehindTowerAndRemove()
{
    if (isTower() || m_faction == Faction::Player || !qnBattle::getCurrentStageProgress()->isEndStage())
        return;
    const qnDefaultObject* tower = qnBattle::getTower();
    if (tower && !tower->isDead() && getPos().x <= tower->getPos().x)
        flagForRemoval();
}

// Visibility, the skill and sounds are served even for a dead unit. A living one handles the
// command itself before qnObject passes it on. Life is tested once, before processCommand, so a
// command that kills the unit still reaches qnObject. After death only ToPrisoner and DeadEnd have
// an effect beyond the first three.
void qnDefaultObject::setMessage(const qnMessage& message)
{
    const UnitCommand command = getUnitCommand(message);
    if (command == UnitCommand::SetVisible)
        setVisible(message.getMessageInt(1) != 0);
    if (m_skill)
        m_skill->setMessage(message);
    if (command == UnitCommand::PlaySound)
        qnGame::getInstance()->playSound(message.getMessageString(1));

    if (!m_dead) {
        processCommand(message);
        qnObject::setMessage(message);
        // The gauge shows the count that the AI has only now raised.
        if (command == UnitCommand::Touched)
            updateTouchGauge();
    } else if (command == UnitCommand::ToPrisoner) {
        // Capture is decided after the damage has been dealt, when the unit may already be dead,
        // so the command has to work here too.
        processCommandToPrisoner();
    } else if (command == UnitCommand::DeadEnd) {
        qnObject::setMessage(message);
        if (isNpc() && !isTower())
            flagForRemoval();
    }
}

// Handles what the unit does itself. Commands without a case, such as Hit or Taunt, are not lost:
// setMessage hands them on to qnObject afterwards.
void qnDefaultObject::processCommand(const qnMessage& message)
{
    switch (getUnitCommand(message)) {
    case UnitCommand::Damage:
        processCommandDamage(message);
        break;
    case UnitCommand::Dead:
        processCommandDead();
        break;
    case UnitCommand::NoDrop:
        m_noDrop = true;
        break;
    case UnitCommand::Collide:
        if (m_row.collide_action == "bomb")
            boom(message.getMessageLong(1));
        break;
    case UnitCommand::Stun:
        // The unit's own susceptibility, rolled on top of whatever chance the sender used. A
        // stun_ratio of 30.9 counts as 30.
        if (rollWholePercent(m_row.stun_ratio))
            addDebuffStun(message.getMessageFloat(1), stun_effect);
        break;
    case UnitCommand::Freeze:
        processCommandFreeze(message.getMessageFloat(1));
        break;
    case UnitCommand::OpponentEntered:
        doSeeMe();
        break;
    case UnitCommand::StageFailed:
        if (m_faction == Faction::Player)
            dieWithoutDrop();
        break;
    case UnitCommand::StageCleared:
        if (m_faction == Faction::Enemy)
            dieWithoutDrop();
        break;
    case UnitCommand::Transform:
        transformTo(message.getMessageString(TransformItem::Into),
                    message.getMessageInt(TransformItem::KeepsHealth) == KEEP_HEALTH);
        break;
    case UnitCommand::ToPrisoner:
        processCommandToPrisoner();
        break;
    case UnitCommand::StopAction:
        processCommandStopAction(message.getMessageFloat(1));
        break;
    case UnitCommand::RadarChanged:
        updateNpcByRadarState();
        break;
    case UnitCommand::TowerDead:
        processCommandTowerDead();
        break;
    default:
        break;
    }
}

void qnDefaultObject::processCommandTowerDead()
{
    if (m_row.invisible)
        setHiddenFromRadar(false);
    // Sent as a message rather than handled directly, so that the skill and qnObject learn of the
    // death too.
    if (m_row.ai_type == "rescue")
        setMessage(qnMessage(UnitCommand::Dead));
}

std::vector<std::string> qnDefaultObject::getAiActionParam1() const
{
    return qnLib::Tokenize(m_row.ai_action_param1, ";");
}

std::vector<std::string> qnDefaultObject::getAiActionParam2() const
{
    return qnLib::Tokenize(m_row.ai_action_param2, ";");
}

rt::Vec2 qnDefaultObject::getRandomHitPos() const
{
    // A body of 100 by 50 is hit up to 20 to either side of the centre and up to 10 above or below
    // it. The reach is truncated, so a side shorter than 5 gives no spread.
    const rt::Vec2 reach = m_body.size * HIT_SPREAD;
    return getCenterPos() + rt::Vec2{randomSpread(reach.x), randomSpread(reach.y)};
}

rt::Vec2 qnDefaultObject::getFirePos() const
{
    // The table gives it as in a picture, with y running down.
    const rt::Vec2 toMap{m_seeDir.x < 0 ? -1 : 1, -1};
    // A firePos of {30, -40} at scale 1 becomes {30, 40} when facing right and {-30, 40} when
    // facing left. A direction with x at 0 counts as right.
    return getPos() + m_row.skill.firePos * toMap * getScale();
}

void qnDefaultObject::setSeeDir(rt::Vec2 direction)
{
    // A permanently mirrored unit keeps the direction it had, so getFirePos and isFacingRight do
    // not change with its heading.
    if (!m_flippedSprite)
        m_seeDir = direction;
    // A purely vertical direction leaves the sprite turned the way it was.
    if (getSprite() && (m_flippedSprite || direction.x != 0))
        getSprite()->setFlipX(m_flippedSprite || direction.x < 0);
}

void qnDefaultObject::setSpriteState(std::string_view state)
{
    // Does nothing for an empty state or a plain sprite. The main sprite must already exist.
    if (!state.empty() && getSprite()->isSpriteList())
        getSprite()->setSpriteState(state);
}

qnSprite* qnDefaultObject::getDefaultObjectSprite(UnitSpriteSlot slot) const
{
    return slot == UnitSpriteSlot::Gun ? m_gunSprite.get() : nullptr;
}
