/*
 * Moves the horses on the track and changes their speed from time to time. A Gait holds the
 * present speed and the time until the next draw from a profile. setRacingState prepares a horse
 * for a phase, and update then carries that phase on, so both should be given the same state. A
 * race runs toward lower x, from RACE_START_X to RACE_FINISH_X; "forward" here means toward higher
 * x, back to the start.
 */
#include "game/lobby/minigames/qnHorseData.h"

#include "game/ui/Layout.h"

#include <algorithm>

namespace {

constexpr int FIRST_SPRITE_NUMBER = 9;
// Heights on the base picture: dashed lines part the sand of the track into lanes a lane's width apart, one for each
// horse, the first nearest. The first horse stands half a lane above the near edge of the sand, the others a lane
// apart.
constexpr int TRACK_NEAR_EDGE = 438;
constexpr int LANE_WIDTH = 22;
constexpr int FIRST_LANE_Y = TRACK_NEAR_EDGE + LANE_WIDTH / 2;
constexpr int FIRST_LANE_Z = 100;

constexpr HorseProfile PACING{.speed = {50, 100}, .interval = {5, 10}};
constexpr IntRange GATHERING_SPEED{149, 159};
// After a frame of half a second a horse moves on by only a tenth of one, so a stall does not make
// it leap.
constexpr float LONGEST_STEP_SECONDS = 0.1f;

} // namespace

void Gait::draw(const HorseProfile& profile)
{
    speed = profile.speed.drawFloat();
    timeLeft = profile.interval.drawFloat() * profile.intervalUnit;
}

void Gait::age(float dt, const HorseProfile& profile)
{
    timeLeft -= dt;
    // Time overrun is not carried over, so one call makes at most one new draw.
    if (timeLeft <= 0)
        draw(profile);
}

qnHorseData::qnHorseData(rt::Node& track, int number, const HorseProfile& profile)
    : m_profile(profile), m_position(RACE_START_X, FIRST_LANE_Y + LANE_WIDTH * number)
{
    // Horse 2 stands at 438 + 11 + 44 = 493 with a z of 98: nearer horses are drawn over those
    // behind.
    m_sprite = addSprite(track, "wmapnpc_" + std::to_string(FIRST_SPRITE_NUMBER + number),
                         {.at = m_position, .z = FIRST_LANE_Z - number});
    face(false);
}

void qnHorseData::setRacingState(RacingState state)
{
    if (state == RacingState::Pacing) {
        m_gait.timeLeft = PACING.interval.drawFloat();
        m_gait.speed = PACING.speed.drawFloat();
        m_sprite->setSpriteState("run");
    } else if (state == RacingState::Gathering) {
        face(true);
        m_gait.speed = GATHERING_SPEED.drawFloat();
    } else if (state == RacingState::Racing) {
        face(false);
        m_gait.draw(m_profile);
        // stopAt left the sprite waiting, so the run has to be set again.
        m_sprite->setSpriteState("run");
    }
}

void qnHorseData::update(float dt, RacingState state)
{
    const float step = std::min(dt, LONGEST_STEP_SECONDS);
    m_position.x += step * (m_forward ? m_gait.speed : -m_gait.speed);
    if (state == RacingState::Pacing) {
        m_gait.age(step, PACING);
        turnAtEndOfTrack();
    } else if (state == RacingState::Gathering && m_position.x > RACE_START_X) {
        // From here on x equals the start and is no longer beyond it, so the horse is stopped once
        // and then stands facing the course.
        stopAt(RACE_START_X);
        face(false);
    } else if (state == RacingState::Racing && isMoving()) {
        // A horse that has stopped must not age, since the next draw would give it a speed again.
        m_gait.age(step, m_profile);
    }
    m_sprite->setPosition(m_position);
}

void qnHorseData::turnAtEndOfTrack()
{
    // Looks only at the end toward which the horse is heading, so one that has just turned there
    // does not turn back at once.
    if (m_forward ? m_position.x < RACE_START_X : m_position.x > RACE_FINISH_X)
        return;
    m_position.x = m_forward ? RACE_START_X : RACE_FINISH_X;
    face(!m_forward);
    // Only the speed is new; the time left until the next draw runs on.
    m_gait.speed = PACING.speed.drawFloat();
}

void qnHorseData::stopAt(float x)
{
    m_position.x = x;
    m_gait.speed = 0;
    m_sprite->setSpriteState("wait");
}

void qnHorseData::face(bool forward)
{
    m_forward = forward;
    // The picture is mirrored while the horse faces lower x, the way the race is run.
    m_sprite->setFlipX(!forward);
}
