/*
 * Shows how long the stage has been played as two pairs of digits on a clock frame. initTimer
 * builds the picture and schedules update, which reads the play time afresh each frame, so the
 * clock keeps no time of its own.
 */
#include "game/scenes/hud/gauges/qnLayerStageTimer.h"

#include "engine/util/qnDateData.h"
#include "engine/util/qnFormat.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/ui/Digits.h"

namespace {

// In the frame.
constexpr rt::Vec2 MINUTES_POS{35, 23};
constexpr rt::Vec2 SECONDS_POS{83, 23};

// The two minute digits end at 99, so the clock stops at 99:59, which is 5999 seconds.
constexpr int MAX_SHOWN_SECONDS = 100 * SECONDS_PER_MINUTE - 1;

} // namespace

void qnLayerStageTimer::initTimer()
{
    setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    qnSprite* frame = addSprite(*this, "uigame/ui_timer", {.anchor = rt::ANCHOR_BOTTOM_LEFT});
    m_minutes = addDigits(*frame, Digits::CLOCK, "00", {.at = MINUTES_POS});
    m_seconds = addDigits(*frame, Digits::CLOCK, "00", {.at = SECONDS_POS});
    scheduleUpdate();
}

void qnLayerStageTimer::update(float)
{
    // Part seconds are dropped: 75.9 becomes 75 and shows as 01 and 15.
    const int time = std::min(truncateToInt(qnBattle::getCurrentStageProgress()->getPlayTime()), MAX_SHOWN_SECONDS);
    m_minutes->setString(formatText("%02d", time / SECONDS_PER_MINUTE));
    m_seconds->setString(formatText("%02d", time % SECONDS_PER_MINUTE));
}
