#pragma once

#include "game/data/ids/Resources.h"
#include "game/lobby/minigames/qnHorseData.h"

#include <array>

template <class T>
using PerHorse = std::array<T, HORSE_COUNT>;

/// What a winning bet pays: a resource or, without one, a random part.
struct RacePrize {
    int resource = Resource::None;
    int amount = 0;

    bool isPart() const { return resource == Resource::None; }
    bool operator==(const RacePrize&) const = default;
};

/// The form of the horses: how each runs, and how often it has won in simulated races and in those run since.
class RaceOdds {
public:
    /// Draws profiles until no horse is hopeless or a certainty; after some attempts the last draw stands.
    RaceOdds();

    const HorseProfile& getProfile(std::size_t horse) const { return m_profiles[horse]; }
    PerHorse<float> getWinRates() const;
    void addWin(std::size_t horse);

private:
    /// True when the draw is a fair one.
    bool initHorseStatistics();
    std::size_t simulateRacingAndRetWinner() const;

    PerHorse<HorseProfile> m_profiles;
    PerHorse<int> m_wins{};
    int m_raceCount = 0;
};

/// The longer a horse's odds, the rarer its prize.
PerHorse<RacePrize> makeRewardList(const PerHorse<float>& winRates, float rewardRatio);
