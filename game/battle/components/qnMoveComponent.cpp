#include "game/battle/components/qnMoveComponent.h"

#include "engine/sprite/qnSprite.h"
#include "game/battle/ai/qnAiBase.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"

#include <glm/trigonometric.hpp>

namespace {

constexpr IntRange FALL_SHAKE_PERMILLE{80, 120};

constexpr float SPRING_GRAVITY = 800;
constexpr IntRange SPRING_JUMP_SPEED{500, 510};

constexpr IntRange BEE_VERTICAL_PERCENT{77, 83};
constexpr IntRange BEE_SWING{50, 100};
constexpr int BEE_TRIES_PER_WAY = 50;
/// For a bee that appeared too low for any swing to clear the ground.
constexpr float BEE_LOWEST_Y = GROUND_Y_MIN + 1;
constexpr float BEE_LEVEL_OFF_DISTANCE = 150;
constexpr float BEE_DART_DISTANCE = 100;

/// Clockwise. A step to the left is level too, since the sprite is mirrored then.
float getSlopeDegrees(rt::Vec2 step)
{
    const float down = glm::degrees(std::atan2(-step.y, std::abs(step.x)));
    return step.x < 0 ? -down : down;
}

} // namespace

void qnMoveComponent::update(float dt)
{
    // A sheltered unit cannot be hit, so it must not stroll out of its bunker.
    if (m_moving && unit().isCanAction() && !unit().isInBunker())
        updateMove(dt);
}

void qnMoveComponent::updateMove(float dt)
{
    const float speed = getSpeed();
    if (speed == 0)
        return;
    rt::Vec2 step = unit().getMoveDir() * speed * dt;
    if (unit().hasMoveType(MoveType::Vert))
        step.x = 0;
    unit().setPos(unit().getPos() + step);
    if (m_rotateSprite)
        unit().getSprite()->setRotation(getSlopeDegrees(step));
}

void qnMoveComponentFall::updateMove(float dt)
{
    const rt::Vec2 direction{withRandomSign(FALL_SHAKE_PERMILLE.drawFloat() / PERMILLE), -1};
    unit().setPos(unit().getPos() + direction * getSpeed() * dt);
}

qnMoveComponentSpring::qnMoveComponentSpring()
    : m_jumpSpeed(SPRING_JUMP_SPEED.drawFloat()), m_verticalSpeed(m_jumpSpeed)
{}

void qnMoveComponentSpring::move()
{
    qnMoveComponent::move();
    showJump();
}

void qnMoveComponentSpring::showJump()
{
    unit().setSpriteState("jump_up");
    unit().getSprite()->resetAnimation();
}

void qnMoveComponentSpring::updateMove(float dt)
{
    m_verticalSpeed -= SPRING_GRAVITY * dt;
    rt::Vec2 pos = unit().getPos() + rt::Vec2{getSpeed() * unit().getMoveDir().x, m_verticalSpeed} * dt;
    if (pos.y <= unit().getSpawnPos().y) {
        pos.y = unit().getSpawnPos().y;
        m_verticalSpeed = m_jumpSpeed;
        showJump();
    }
    unit().setPos(pos);
}

void qnMoveComponentBee::firstInit()
{
    m_verticalRate = BEE_VERTICAL_PERCENT.drawHundredths();
    // The first swing goes either way at each try, so a bee that starts low mostly rises first.
    for (int tries = 0; tries < 2 * BEE_TRIES_PER_WAY; ++tries) {
        m_down = flipCoin();
        if (const std::optional<float> y = drawSwingY()) {
            headFor(*y);
            return;
        }
    }
    headFor(pickSwingY());
}

std::optional<float> qnMoveComponentBee::drawSwingY() const
{
    const float swing = BEE_SWING.drawFloat();
    const float y = unit().getSpawnPos().y + (m_down ? -swing : swing);
    return y > GROUND_Y_MIN ? std::optional(y) : std::nullopt;
}

float qnMoveComponentBee::pickSwingY()
{
    for (int way = 0; way < 2; ++way, m_down = !m_down) {
        for (int tries = 0; tries < BEE_TRIES_PER_WAY; ++tries) {
            if (const std::optional<float> y = drawSwingY())
                return *y;
        }
    }
    return BEE_LOWEST_Y;
}

bool qnMoveComponentBee::isChasing() const
{
    const qnAiBase* ai = unit().getAiBase();
    return ai && ai->getAiState() == AI_STATE_MOVE;
}

void qnMoveComponentBee::pickNextTargetY()
{
    m_attackPos.reset();
    if (isChasing()) {
        m_attackPos = unit().getAiBase()->getCurrentValidAttackPos();
        const int heading = qnLib::getSign(unit().getMoveDir().x);
        const float ahead = (m_attackPos->x - unit().getPos().x) * static_cast<float>(heading);
        if (heading != 0 && ahead <= BEE_LEVEL_OFF_DISTANCE) {
            headFor(m_attackPos->y);
            return;
        }
    }
    headFor(pickSwingY());
}

void qnMoveComponentBee::headFor(float targetY)
{
    m_targetY = targetY;
    m_direction = {unit().getMoveDir().x, targetY < unit().getPos().y ? -m_verticalRate : m_verticalRate};
    m_down = !m_down;
}

void qnMoveComponentBee::updateMove(float dt)
{
    const float step = getSpeed() * dt;
    // It settles on its attack position: flitting to and fro across it, it might never count as having arrived.
    const bool settles = m_attackPos && isChasing() && glm::distance(*m_attackPos, unit().getPos()) <= step;
    const rt::Vec2 pos = settles ? *m_attackPos : unit().getPos() + m_direction * step;
    // A darting bee passes no target y, and would hover for good where a travelling castle used to be.
    const bool outdated = m_attackPos && isChasing() && *m_attackPos != unit().getAiBase()->getCurrentValidAttackPos();
    if (outdated || (m_direction.y < 0 ? pos.y <= m_targetY : pos.y >= m_targetY))
        pickNextTargetY();
    if (m_attackPos && std::abs(unit().getPos().x - m_attackPos->x) <= BEE_DART_DISTANCE) {
        // A bee that has turned to something else must not be drawn back to its old attack position.
        if (isChasing())
            m_direction = normalizeOrZero(*m_attackPos - unit().getPos());
        else
            pickNextTargetY();
    }
    unit().setPos(pos);
}
