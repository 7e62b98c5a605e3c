/*
 * Draws the running form of the horses, measures it in simulated races and turns the win rates
 * into prizes. The constructor repeats the draw until the wins are spread fairly or the attempts
 * run out. Wins added later go into the same counts, so the rates shift with them. makeRewardList
 * ranks the horses by those rates and gives each rank its prize.
 */
#include "game/lobby/minigames/RaceOdds.h"

#include "engine/core/qnLogger.h"
#include "engine/util/qnNumbers.h"

#include <numeric>

namespace {

// The bounds of a profile are themselves drawn.
constexpr IntRange LEAST_SPEED{60, 90};
// Lies wholly above LEAST_SPEED, so a profile's lower bound stays below its upper one. The
// intervals are parted in the same way.
constexpr IntRange MOST_SPEED{100, 120};
constexpr IntRange LEAST_INTERVAL{35, 55};
constexpr IntRange MOST_INTERVAL{75, 85};
// An interval drawn as 50 lasts half a second.
constexpr float INTERVAL_UNIT_SECONDS = 0.01f;

constexpr int SIMULATED_RACES = 100;
constexpr float SIMULATED_STEP_SECONDS = 1.0f / 30;
// Both bounds count as fair: 3 wins in 100 races will do, 2 will not.
constexpr int FEWEST_FAIR_WINS = 3;
constexpr int MOST_FAIR_WINS = 66;
constexpr int MOST_ATTEMPTS = 100;

/// The prize of a rank by win rate. The last rank has none of these, and pays a part.
struct RankPrize {
    int resource;
    double likelyRate;
    float likelyAmount; ///< For a horse that wins at least at that rate.
    float unlikelyAmount;
};
// At a reward ratio of 1 the favourite pays 80 gold when it wins at least half its races, and 120
// when it wins fewer.
constexpr std::array<RankPrize, HORSE_COUNT - 1> RANK_PRIZES{{
    {Resource::Gold, 0.5, 80, 120},
    {Resource::Prisoner, 0.3, 15, 20},
    {Resource::Stone, 0.2, 10, 15},
    {Resource::Lifestone, 0.1, 3, 5},
}};

/// The horses, the likeliest first. The exchanges fix the order of equals.
PerHorse<std::size_t> rankHorses(const PerHorse<float>& winRates)
{
    PerHorse<std::size_t> horses{};
    std::iota(horses.begin(), horses.end(), 0);
    for (std::size_t place = 0; place < HORSE_COUNT; ++place) {
        for (std::size_t later = place + 1; later < HORSE_COUNT; ++later) {
            // Equal rates are not exchanged directly, yet another exchange can turn them round:
            // rates of 0.2, 0.2 and 0.6 give the order 2, 1, 0. Another way of sorting could give
            // equal horses each other's prizes.
            if (winRates[horses[later]] > winRates[horses[place]])
                std::swap(horses[place], horses[later]);
        }
    }
    return horses;
}

} // namespace

RaceOdds::RaceOdds()
{
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        if (initHorseStatistics())
            break;
    }
}

bool RaceOdds::initHorseStatistics()
{
    for (HorseProfile& profile : m_profiles) {
        profile = {.speed = {LEAST_SPEED.draw(), MOST_SPEED.draw()},
                   .interval = {LEAST_INTERVAL.draw(), MOST_INTERVAL.draw()},
                   .intervalUnit = INTERVAL_UNIT_SECONDS};
    }
    // Each attempt counts from zero, or the wins of a rejected draw would distort the rates.
    m_wins = {};
    m_raceCount = 0;
    // addWin raises m_raceCount, which is what ends the loop.
    while (m_raceCount < SIMULATED_RACES)
        addWin(simulateRacingAndRetWinner());

    qnLogger::log(LogLevel::Debug, "-----------------------------\n");
    bool fair = true;
    int horse = 0;
    for (const int wins : m_wins) {
        if (wins >= FEWEST_FAIR_WINS && wins <= MOST_FAIR_WINS) {
            qnLogger::log(LogLevel::Debug, "horse %d: win %d\n", horse++, wins);
        } else {
            qnLogger::log(LogLevel::Info, "hmmm horse %d: win %d\n", horse++, wins);
            fair = false;
        }
    }
    return fair;
}

std::size_t RaceOdds::simulateRacingAndRetWinner() const
{
    PerHorse<float> x{};
    x.fill(RACE_START_X);
    PerHorse<Gait> gaits;
    for (std::size_t horse = 0; horse < HORSE_COUNT; ++horse)
        gaits[horse].draw(m_profiles[horse]);

    // The horses step in turn, and the first to reach the line wins, so within one round the lower
    // index goes first. The loop ends because x keeps falling: even a speed of 60 takes 2 points
    // off at each step.
    for (std::size_t horse = 0;; horse = (horse + 1) % HORSE_COUNT) {
        x[horse] -= gaits[horse].speed * SIMULATED_STEP_SECONDS;
        gaits[horse].age(SIMULATED_STEP_SECONDS, m_profiles[horse]);
        if (x[horse] <= RACE_FINISH_X)
            return horse;
    }
}

PerHorse<float> RaceOdds::getWinRates() const
{
    PerHorse<float> rates{};
    // The constructor has run its simulated races by now, so m_raceCount is not 0.
    for (std::size_t horse = 0; horse < HORSE_COUNT; ++horse)
        rates[horse] = static_cast<float>(m_wins[horse]) / static_cast<float>(m_raceCount);
    return rates;
}

void RaceOdds::addWin(std::size_t horse)
{
    ++m_wins[horse];
    ++m_raceCount;
}

PerHorse<RacePrize> makeRewardList(const PerHorse<float>& winRates, float rewardRatio)
{
    const PerHorse<std::size_t> horses = rankHorses(winRates);
    // The last-ranked horse is not reached by the loop and keeps the default prize, which stands
    // for a part.
    PerHorse<RacePrize> prizes;
    for (std::size_t rank = 0; rank < RANK_PRIZES.size(); ++rank) {
        const RankPrize& prize = RANK_PRIZES[rank];
        const float amount = winRates[horses[rank]] >= prize.likelyRate ? prize.likelyAmount : prize.unlikelyAmount;
        // Stored by horse and not by rank. Fractions are dropped: a ratio of 1.5 on 15 prisoners
        // pays 22.
        prizes[horses[rank]] = {prize.resource, truncateToInt(rewardRatio * amount)};
    }
    return prizes;
}
