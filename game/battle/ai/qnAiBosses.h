#pragma once

#include "game/battle/ai/qnAiBase.h"
#include "game/battle/unit/UnitRandom.h"

/// How a boss paces its attacks before it withdraws and calls in its hidden wave.
struct BossRhythm {
    static constexpr int STAY = 0;

    IntRange firstCount;                  ///< Attacks before the first withdrawal.
    IntRange laterCount;                  ///< Attacks between withdrawals.
    int between = STAY;                   ///< The AiAction after any other attack.
    int withdrawal = AiAction::HitAndOut; ///< With STAY, the attack counts again toward the next wave.
    float withdrawSpeed = 1;              ///< Move and animation speed while leaving.
    bool callsWave = true;
    bool transformsOnArrival = false;
    IntRange hiddenHundredths{}; ///< How long it rests out of reach. If it does, the wave comes only then.

    constexpr bool hastensAway() const { return withdrawSpeed != 1; }
};

/// A unit that fights to a BossRhythm.
class qnAiRhythm : public qnAiBase {
public:
    explicit qnAiRhythm(const BossRhythm& rhythm) : m_rhythm(rhythm), m_attacksLeft(rhythm.firstCount.draw()) {}

    void update(float dt) override;
    void handleMessage(const qnMessage& message) override;

protected:
    void endAttackAnimation() override;

private:
    void setHidden(bool hidden);

    const BossRhythm& m_rhythm;
    int m_attacksLeft;
    bool m_leavingToHide = false;
    float m_hiddenSeconds = 0;
};

namespace Rhythm {
using namespace AiAction;
// clang-format off
inline constexpr BossRhythm HELICOPTER {.firstCount = {2, 3}, .laterCount = {2, 3}, .withdrawSpeed = 2, .callsWave = false};
inline constexpr BossRhythm PIRATE_SHIP{.firstCount = {2, 2}, .laterCount = {2, 2}};
inline constexpr BossRhythm SNOWMAN    {.firstCount = {2, 2}, .laterCount = {2, 2}, .withdrawSpeed = 3};
inline constexpr BossRhythm SERVANT    {.firstCount = {4, 4}, .laterCount = {4, 4}, .withdrawal = HitAndMoveFar};
inline constexpr BossRhythm MOLA_MOLA  {.firstCount = {3, 4}, .laterCount = {3, 4}, .withdrawSpeed = 2.5f, .transformsOnArrival = true};
inline constexpr BossRhythm BOKRUK_1   {.firstCount = {3, 3}, .laterCount = {3, 3}, .hiddenHundredths = {300, 500}};
inline constexpr BossRhythm BOKRUK_2   {.firstCount = {1, 1}, .laterCount = {1, 2}, .hiddenHundredths = {200, 300}};
inline constexpr BossRhythm MUKITY     {.firstCount = {5, 5}, .laterCount = {4, 5}, .between = HitAndMove};
inline constexpr BossRhythm MUKITY_2   {.firstCount = {2, 2}, .laterCount = {2, 3}, .between = HitAndMove};
inline constexpr BossRhythm MUKITY_3   {.firstCount = {1, 1}, .laterCount = {1, 2}, .between = HitAndMove};
inline constexpr BossRhythm DRAGON     {.firstCount = {1, 1}, .laterCount = {1, 2}, .between = HitAndMove};
inline constexpr BossRhythm ELEPHANT   {.firstCount = {5, 5}, .laterCount = {4, 5}, .between = HitAndMove, .withdrawSpeed = 3};
inline constexpr BossRhythm MOLE       {.firstCount = {2, 2}, .laterCount = {1, 2}, .between = HitAndMove, .withdrawSpeed = 3};
inline constexpr BossRhythm CROCODILE  {.firstCount = {3, 4}, .laterCount = {3, 4}, .between = HitAndMove, .withdrawal = BossRhythm::STAY};
inline constexpr BossRhythm DRILL      {.firstCount = {2, 2}, .laterCount = {2, 3}, .between = HitAndMoveFar, .withdrawSpeed = 1.5f};
// clang-format on
} // namespace Rhythm

template <const BossRhythm& RHYTHM>
class qnAiWithRhythm : public qnAiRhythm {
public:
    qnAiWithRhythm() : qnAiRhythm(RHYTHM) {}
};

using qnAiHelicopter = qnAiWithRhythm<Rhythm::HELICOPTER>;
using qnAiBossPriateShip = qnAiWithRhythm<Rhythm::PIRATE_SHIP>;
using qnAiBossSnowMan = qnAiWithRhythm<Rhythm::SNOWMAN>;
using qnAiBossServant = qnAiWithRhythm<Rhythm::SERVANT>;
using qnAiBossMolaMola = qnAiWithRhythm<Rhythm::MOLA_MOLA>;
using qnAiBossBokruk1 = qnAiWithRhythm<Rhythm::BOKRUK_1>;
using qnAiBossBokruk2 = qnAiWithRhythm<Rhythm::BOKRUK_2>;
using qnAiBossMukity = qnAiWithRhythm<Rhythm::MUKITY>;
using qnAiBossMukity_2 = qnAiWithRhythm<Rhythm::MUKITY_2>;
using qnAiBossMukity_3 = qnAiWithRhythm<Rhythm::MUKITY_3>;
using qnAiBossDragon = qnAiWithRhythm<Rhythm::DRAGON>;
using qnAiBossElephant = qnAiWithRhythm<Rhythm::ELEPHANT>;
using qnAiBossMole = qnAiWithRhythm<Rhythm::MOLE>;
using qnAiBossCrocodile = qnAiWithRhythm<Rhythm::CROCODILE>;
using qnAiBossDrill = qnAiWithRhythm<Rhythm::DRILL>;

/// Dives after every attack, calls its wave and comes up somewhere else.
class qnAiBossSquid : public qnAiBase {
protected:
    void endAttackAnimation() override;
    void updateDisappear(float dt) override;

private:
    void setSubmerged(bool submerged);

    std::optional<float> m_submergedSeconds;
};
