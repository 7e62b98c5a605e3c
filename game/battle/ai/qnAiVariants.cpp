/*
 * Bends the base's state machine at a few overridden points and leaves the rest to qnAiBase.
 * Overrides of setAiState replace a requested state or add to it, while those of update, setEvent
 * and handleMessage add a step or take over a single case. A state asked for by the base can
 * therefore end up as another one, so changes need checking against both classes.
 */
#include "game/battle/ai/qnAiVariants.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitRandom.h"

namespace {

constexpr const char* ROPE_SPRITE = "ammo_13";
constexpr rt::Vec2 ROPE_TOP{32, 111};

} // namespace

void qnAiWander::setAiState(AiState state)
{
    if (state != AI_STATE_WAIT && state != AI_STATE_MOVE && state != AI_STATE_MOVE_POSITION) {
        qnAiBase::setAiState(state);
        // AI_STATE_INIT goes on past this point, so the unit wanders as soon as the base has set
        // it up.
        if (state != AI_STATE_INIT)
            return;
    }
    // A unit that finds nowhere to wander to asks to wait, which would bring it back here without end.
    if (std::exchange(m_startingToWander, true))
        return;
    qnAiBase::setAiState(AI_STATE_WANDER);
    m_startingToWander = false;
}

void qnAiCave::setAiState(AiState state)
{
    qnAiBase::setAiState(state == AI_STATE_MOVE ? AI_STATE_UNDER_GROUND : state);
}

void qnAiRescue::setAiState(AiState state)
{
    qnAiBase::setAiState(state);
    // Comes after the base's own setup and overrides the state that it left; the first update then
    // throws the rope and sets the climb going.
    if (state == AI_STATE_INIT)
        switchState(AI_STATE_NONE);
}

void qnAiRescue::update(float dt)
{
    qnAiBase::update(dt);
    // A dead unit leaves the flag untouched; a living one sets it before the throw, so there is
    // one attempt even if the sprite cannot be made.
    if (!unit().isDead() && !std::exchange(m_ropeThrown, true))
        throwRope();
}

void qnAiRescue::throwRope()
{
    const bool left = unit().getSeeDir().x < 0;
    m_rope.reset(qnSpriteManager::makeResourceSprite(ROPE_SPRITE));
    if (m_rope) {
        m_rope->setPosition(unit().getPos());
        m_rope->setFlipX(left);
        qnBattle::getCurrentGameMap()->addChild(m_rope.get(), unit().getLocalZOrder() - 1);
    }
    // Does not depend on the rope sprite. A unit at (500, 200) that looks left climbs to (468,
    // 311).
    setMovePosition(unit().getPos() + rt::Vec2{left ? -ROPE_TOP.x : ROPE_TOP.x, ROPE_TOP.y});
}

void qnAiRescue::handleMessage(const qnMessage& message)
{
    qnAiBase::handleMessage(message);
    if (getUnitCommand(message) == UnitCommand::Dead)
        m_rope.reset();
}

qnAiFallDown::qnAiFallDown() : m_landingY(randomBetween(GROUND_Y_MIN, GROUND_Y_MAX)) {}

void qnAiFallDown::update(float dt)
{
    qnAiBase::update(dt);
    // The state test is needed because the unit rests exactly at m_landingY, where the height test
    // alone would start the landing again each frame.
    if (getAiState() == AI_STATE_LANDING || unit().isDead() || unit().getPos().y > m_landingY)
        return;
    unit().setPos({unit().getPos().x, m_landingY});
    setAiState(AI_STATE_LANDING);
}

void qnAiFallDown::setEvent(AiEvent event)
{
    if (event == AI_EVENT_END_LANDING_ANIMATION)
        appearToGround();
    else
        qnAiBase::setEvent(event);
}

void qnAiTagetShielder::handleMessage(const qnMessage& message)
{
    const UnitCommand command = getUnitCommand(message);
    // Once NoDrop has come, a later DeadEnd is left to the base and no transformation follows.
    if (command == UnitCommand::NoDrop)
        m_transforms = false;
    else if (command == UnitCommand::DeadEnd && m_transforms)
        unit().transformTo(row().ai_transform_to, false);
    else
        qnAiBase::handleMessage(message);
}

void qnAiOnlyMoveAndAttack::setAiState(AiState state)
{
    // Waiting counts as moving, so the request made at the end of an attack sends the unit onward.
    if (state == AI_STATE_WAIT || state == AI_STATE_MOVE) {
        switchState(AI_STATE_MOVE);
        setValidateAttackPosFromUserTower(false);
        startRunning();
    } else if (state == AI_STATE_ATTACK) {
        switchState(AI_STATE_ATTACK);
        castAtTarget();
    } else {
        qnAiBase::setAiState(state);
    }
}

void qnAiOnlyMoveAndAttack::updateMove(float)
{
    // While the skill recharges, the off-screen check is put off too. A unit without a skill still
    // crosses and is removed, but finds no enemy.
    const qnGameObjectSkill* skill = getCurrentCastSkill();
    if (skill && !skill->isEndSkillWaiting())
        return;
    if (qnBattle::getCurrentGameMap()->isOutOfScreen(&unit())) {
        unit().flagForRemoval();
        return;
    }
    const int ahead = unit().isFacingRight() ? SearchSide::Right : SearchSide::Left;
    if (qnDefaultObject* enemy = skill ? unit().getCloseEnemy(skill, ahead) : nullptr) {
        setTarget(enemy);
        setAiState(AI_STATE_ATTACK_WAITING);
    }
}
