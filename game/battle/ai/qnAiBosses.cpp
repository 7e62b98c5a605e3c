/*
 * Paces boss fights: how many attacks come before a withdrawal, when the hidden wave is spawned
 * and how long the boss stays out of reach. qnAiRhythm takes its numbers from a BossRhythm:
 * endAttackAnimation counts the attacks down, handleMessage completes the withdrawal on arrival,
 * and update times the rest. The squid keeps no count; each attack ends in a dive that
 * updateDisappear carries through to the surfacing.
 */
#include "game/battle/ai/qnAiBosses.h"

#include "engine/sprite/qnSprite.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/SpawnPos.h"
#include "game/battle/unit/qnField.h"

namespace {

constexpr IntRange SQUID_SUBMERGED_HUNDREDTHS{300, 500};
constexpr IntRange SQUID_SURFACE_DISTANCE{400, 800};

void callHiddenWave()
{
    qnBattle::getCurrentStageProgress()->spawnBossHideWave();
}

} // namespace

void qnAiRhythm::endAttackAnimation()
{
    // With a count of 2, the first attack leaves 1 and takes the between action; the second leaves
    // 0 and withdraws.
    if (--m_attacksLeft > 0) {
        doAiActionTypeEndAttackAnimation(m_rhythm.between);
        return;
    }
    if (m_rhythm.withdrawal != BossRhythm::STAY)
        doAiActionTypeEndAttackAnimation(m_rhythm.withdrawal);
    m_leavingToHide = m_rhythm.hiddenHundredths.max > 0;
    if (m_rhythm.callsWave && !m_leavingToHide)
        callHiddenWave();
    m_attacksLeft = m_rhythm.laterCount.draw();
    if (m_rhythm.hastensAway())
        setPace(m_rhythm.withdrawSpeed);
}

void qnAiRhythm::handleMessage(const qnMessage& message)
{
    qnAiBase::handleMessage(message);
    if (getUnitCommand(message) != UnitCommand::ReachedMovePosition)
        return;
    // Only a boss that hurried away slows down again: the pace of any other is not its rhythm's business.
    if (m_rhythm.hastensAway())
        setPace(1);
    if (m_rhythm.transformsOnArrival)
        appearToGround();
    // Other moves end with the same message, so the flag limits hiding to the arrival after a
    // withdrawal.
    if (std::exchange(m_leavingToHide, false)) {
        setHidden(true);
        callHiddenWave();
        m_hiddenSeconds = m_rhythm.hiddenHundredths.drawHundredths();
    }
}

void qnAiRhythm::update(float dt)
{
    qnAiBase::update(dt);
    if (m_hiddenSeconds > 0 && (m_hiddenSeconds -= dt) <= 0 && !unit().isDead())
        setHidden(false);
}

void qnAiRhythm::setHidden(bool hidden)
{
    unit().setCanAction(!hidden);
    unit().setReceiveDamage(!hidden);
}

void qnAiBossSquid::endAttackAnimation()
{
    setAiState(AI_STATE_DISAPPEAR);
    // An empty timer tells updateDisappear that the dive animation is still playing.
    m_submergedSeconds.reset();
    callHiddenWave();
}

void qnAiBossSquid::updateDisappear(float dt)
{
    if (!m_submergedSeconds) {
        if (isAnimationOver()) {
            setSubmerged(true);
            m_submergedSeconds = SQUID_SUBMERGED_HUNDREDTHS.drawHundredths();
        }
    } else if ((*m_submergedSeconds -= dt) <= 0) {
        setSubmerged(false);
        // Moved while still invisible; with the tower at x = 100, the squid surfaces between 500
        // and 900.
        unit().setPos({qnField::getTowerPos().x + SQUID_SURFACE_DISTANCE.drawFloat(),
                       getRandomSpawnPos(row(), 0, SpawnSide::Right).y});
        setAiState(AI_STATE_APPEAR);
    }
}

void qnAiBossSquid::setSubmerged(bool submerged)
{
    unit().setReceiveDamage(!submerged);
    unit().setVisibleToEnemy(!submerged);
    unit().getSprite()->setAlpha(submerged ? 0 : 1);
}
