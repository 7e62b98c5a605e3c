#pragma once

#include "game/battle/unit/UnitRandom.h"
#include "runtime/scene/Node.h"

class qnSprite;

inline constexpr std::size_t HORSE_COUNT = 5;

// On the base picture. Races run leftward.
inline constexpr float RACE_START_X = 787;
inline constexpr float RACE_FINISH_X = 249;

enum class RacingState { Pacing, Gathering, Betting, Starting, Racing, Result };

/// How a horse runs a race: it keeps a speed for a while, and then draws both again.
struct HorseProfile {
    IntRange speed; ///< Points a second.
    IntRange interval;
    float intervalUnit = 1; ///< Seconds.
};

/// A speed, and the seconds for which it still holds.
struct Gait {
    float speed = 0;
    float timeLeft = 0;

    void draw(const HorseProfile& profile);
    void age(float dt, const HorseProfile& profile);
};

/// One horse on the track.
class qnHorseData {
public:
    /// Adds its sprite to the track, at the start line.
    qnHorseData(rt::Node& track, int number, const HorseProfile& profile);

    void setRacingState(RacingState state);
    void update(float dt, RacingState state);

    bool isMoving() const { return m_gait.speed > 0; }
    bool hasCrossedFinish() const { return isMoving() && m_position.x < RACE_FINISH_X; }
    void stopAt(float x);
    /// Turns it toward the start line, or away from it.
    void face(bool forward);
    qnSprite& getSprite() const { return *m_sprite; }

private:
    void turnAtEndOfTrack();

    rt::Ref<qnSprite> m_sprite;
    HorseProfile m_profile;
    rt::Vec2 m_position;
    Gait m_gait;
    bool m_forward = false;
};
