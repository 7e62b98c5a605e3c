/*
 * Plays the game at random for a given time and fails when it gets stuck. Before each trick,
 * look() restarts a game that has ended, surveys the scene and brings the diary up to date;
 * checkNotStuck() then judges by the diary's times, and performTrick() draws from a weighted
 * table. The survey of the latest look guides where touches go. In some battles the monkey fights,
 * which makes it shoot more and leave a pause at once.
 */
#include "tools/pilot/monkey/Monkey.h"

#include "engine/util/qnDateData.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/States.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/scenes/hud/qnLayerPause.h"
#include "game/scenes/result/qnGameResult.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/monkey/Diary.h"
#include "tools/pilot/monkey/Survey.h"

#include <glm/common.hpp>

#include <cmath>
#include <iostream>
#include <random>

namespace pilot {
namespace {

// Seconds of play.
constexpr double STUCK_IN_WINDOW = 150;
// Longer than BATTLE_PATIENCE, so that a battle given up still leaves time to get out of it.
constexpr double STUCK_IN_SCENE = 1200;
constexpr double BATTLE_PATIENCE = 420;
constexpr double YOUNG_SCENE = 20; ///< A later restart could free a game that is stuck.
constexpr double DRAW_PERIOD = 180;
constexpr double MEMORY_WINDOW = 600; ///< At the start and at the end, to show whether memory climbs.
constexpr double LONGEST_REST = 1.5;
constexpr double LONGEST_DRAG = 1.5;
constexpr double LONGEST_CLOCK_JUMP = 400.0 * SECONDS_PER_DAY;

constexpr double FIGHT_CHANCE = 0.7; ///< That a battle is fought to its end.
constexpr double BUTTON_CHANCE = 0.5;
constexpr double SPRITE_CHANCE = 0.7; ///< When not aiming at a button.
constexpr double HASTE_CHANCE = 0.3;  ///< That the next trick follows at once.
constexpr double FORWARD_CHANCE = 0.7;
constexpr double MINI_REGION_CHANCE = 0.1;
constexpr double SHOT_CHANCE = 0.7; ///< That a touch in a fight goes anywhere.
constexpr double STRAY_KEY_CHANCE = 0.1;
constexpr double EVEN_CHANCE = 0.5;
constexpr int BOSS_STAGE_DRAWS = 8; ///< Of a region, until one with a boss comes up.

// Ids of touches. FIRST and SECOND also serve as indices into the list of tapWithTwoFingers(), so
// they must stay 0 and 1.
enum Finger : int { FIRST, SECOND, STRAY };

class Monkey {
public:
    // Takes one number from the game's own chance as a seed and rolls its own dice from then on.
    explicit Monkey(Pilot& pilot) : m_pilot(pilot), m_dice(static_cast<std::uint32_t>(rt::Random::next())) {}

    void play(double seconds);
    const Diary& diary() const { return m_diary; }

private:
    struct Trick {
        int weight;
        void (Monkey::*perform)();
    };
    static const Trick TRICKS[];

    // The standard distributions differ from one library to the next.
    double fraction() { return static_cast<double>(m_dice()) / (std::mt19937::max() + 1.0); }
    // A fraction is at least 0 and less than 1, so a probability of 1 is certain and one of 0
    // impossible.
    bool chance(double probability) { return fraction() < probability; }
    // The count is a divisor and must not be 0; aim() tests its lists for that first.
    int below(std::size_t count) { return static_cast<int>(m_dice() % count); }
    // Braces evaluate from left to right, so x takes the first roll and y the second with every
    // compiler.
    rt::Vec2 pointIn(const rt::Rect& area) { return area.origin + area.size * rt::Vec2{fraction(), fraction()}; }
    rt::Vec2 anywhere() { return pointIn({{}, rt::director().windowSize()}); }
    rt::Vec2 aim();

    void look();
    void checkNotStuck();
    void performTrick();

    void tap() { m_pilot.tap(aim()); }
    void drag();
    void pinch();
    void tapWithTwoFingers();
    void tapInOneFrame();
    void moveStrayFinger();
    void pressBack() { m_pilot.pressBack(); }
    void leaveAndReturn();
    void jumpClock();
    void changeAds();
    void revisitRegion();
    void relaunch();

    Pilot& m_pilot;
    std::mt19937 m_dice;
    Diary m_diary;
    Survey m_survey;
    std::uint64_t m_lastFrame = 0;
    double m_nextDraw = 0;
    bool m_fighting = false;
    std::optional<rt::Vec2> m_strayFinger; ///< One that stays down during other tricks.
};

// The weights are relative and add up to 2132, so about half of the tricks are taps and one in
// 1066 is a relaunch. Order matters only for which roll picks which trick.
const Monkey::Trick Monkey::TRICKS[] = {
    {1100, &Monkey::tap},          {250, &Monkey::drag},
    {40, &Monkey::pinch},          {150, &Monkey::tapWithTwoFingers},
    {80, &Monkey::tapInOneFrame},  {20, &Monkey::moveStrayFinger},
    {50, &Monkey::pressBack},      {15, &Monkey::leaveAndReturn},
    {15, &Monkey::jumpClock},      {10, &Monkey::changeAds},
    {400, &Monkey::revisitRegion}, {2, &Monkey::relaunch},
};

void Monkey::play(double seconds)
{
    m_pilot.session().setInBackground(false);
    // Frames that passed before the monkey began are not counted as its play.
    m_lastFrame = rt::director().frameCount();
    for (look(); m_diary.seconds() < seconds; look()) {
        checkNotStuck();
        // The back key resumes.
        if (m_fighting && dynamic_cast<qnLayerPause*>(m_survey.front))
            pressBack();
        else
            performTrick();
        // The product of two fractions favours short rests: two halves give 0.375 seconds, and the
        // mean is the same. A game that ends cuts the rest short.
        if (!chance(HASTE_CHANCE))
            m_pilot.waitUntil([] { return rt::director().hasEnded(); }, LONGEST_REST * fraction() * fraction());
    }
    // A finger still down at the end is lifted, since this trick lifts it when it is down.
    if (m_strayFinger)
        moveStrayFinger();
}

void Monkey::look()
{
    if (rt::director().hasEnded()) {
        m_diary.noteExit();
        m_pilot.restart();
        // The restarted game's frames are counted from zero. With the old number kept, the
        // unsigned subtraction below could wrap round to a huge time.
        m_lastFrame = 0;
    }
    // The survey needs a scene to look at, and a game just started may not have one before its
    // first frame.
    if (!rt::director().runningScene())
        m_pilot.step();

    const std::uint64_t frame = rt::director().frameCount();
    const auto frames = static_cast<double>(frame - std::exchange(m_lastFrame, frame));
    const int scenes = m_diary.sceneCount();
    m_survey = Survey::of(*rt::director().runningScene());
    const bool isNews = m_diary.note(m_pilot, m_survey, frames * Pilot::FRAME_SECONDS);
    // Decided once a scene, so a battle is fought or fooled about in as a whole, until
    // checkNotStuck() ends the fight.
    if (m_diary.sceneCount() != scenes)
        m_fighting = m_pilot.state() == StateName::GAME && chance(FIGHT_CHANCE);
    // A layer not seen before is drawn at once, and otherwise a drawing falls due 180 seconds
    // after the last.
    if (isNews || m_diary.seconds() >= m_nextDraw) {
        m_pilot.countDrawCalls();
        m_nextDraw = m_diary.seconds() + DRAW_PERIOD;
    }
    if (m_diary.isHomeToNote(m_pilot)) {
        // The driver keeps what the latest frame drawn has used, which must not be a battle's.
        m_pilot.countDrawCalls();
        m_diary.noteHomeMemory();
    }
}

void Monkey::checkNotStuck()
{
    if (m_fighting) {
        const bool outlasted = m_diary.secondsInScene() > BATTLE_PATIENCE;
        if (outlasted)
            m_diary.noteEndlessBattle();
        // Giving up does not leave the battle; it only sends the touches to buttons and sprites
        // again, and stops the prompt leaving of a pause.
        m_fighting = !outlasted && !g_gameResult;
    }
    // The first limit is for a front window that does not change, the second for a scene whose
    // windows still come and go.
    if (m_diary.secondsInWindow() > STUCK_IN_WINDOW || m_diary.secondsInScene() > STUCK_IN_SCENE) {
        std::string layers;
        for (const std::string& layer : m_survey.layers)
            layers += " " + layer;
        throw Failure("the game is stuck in \"" + m_pilot.state() + "\", which shows:" + layers);
    }
}

void Monkey::performTrick()
{
    std::size_t total = 0;
    for (const Trick& trick : TRICKS)
        total += trick.weight;
    const Trick* trick = TRICKS;
    // A roll of 1200 passes the tap, leaving 100, and stops at the drag, whose weight is 250. As
    // the roll is below the total, the walk ends within the table.
    for (int roll = below(total); roll >= trick->weight; ++trick)
        roll -= trick->weight;
    (this->*trick->perform)();
}

// Outside a fight, with buttons and sprites both in view, half of the touches go to a button, 35
// in 100 to a sprite and 15 in 100 anywhere.
rt::Vec2 Monkey::aim()
{
    if (m_fighting && m_survey.front == rt::director().runningScene() && chance(SHOT_CHANCE))
        return anywhere();
    if (!m_survey.buttons.empty() && chance(BUTTON_CHANCE))
        return m_survey.buttons[below(m_survey.buttons.size())];
    // Map markers, buildings and the cells of a list are no buttons.
    if (chance(SPRITE_CHANCE)) {
        const Screen screen = Screen::of(m_survey.front, rt::director().windowSize());
        if (!screen.sprites.empty())
            return pointIn(screen.sprites[below(screen.sprites.size())].box);
    }
    return anywhere();
}

void Monkey::drag()
{
    const rt::Vec2 from = aim();
    // Half of the drags end where they began, which makes a long press.
    const rt::Vec2 to = chance(EVEN_CHANCE) ? from : aim();
    const int frames = 1 + static_cast<int>(LONGEST_DRAG * fraction() / Pilot::FRAME_SECONDS);
    m_pilot.touch(rt::TouchPhase::Began, {{FIRST, from}});
    // At least one move is sent, and the last one lands exactly on the end point.
    for (int frame = 1; frame <= frames; ++frame)
        m_pilot.touch(rt::TouchPhase::Moved, {{FIRST, glm::mix(from, to, static_cast<float>(frame) / frames)}});
    m_pilot.touch(rt::TouchPhase::Ended, {{FIRST, to}});
}

void Monkey::pinch()
{
    // The random point serves as two numbers here, the gaps between the fingers, and not as a
    // place.
    const rt::Vec2 gaps = anywhere();
    m_pilot.pinch(aim(), gaps.x, gaps.y);
}

void Monkey::tapWithTwoFingers()
{
    const std::vector<rt::TouchPoint> fingers{{FIRST, aim()}, {SECOND, aim()}};
    m_pilot.touch(rt::TouchPhase::Began, fingers);
    if (chance(EVEN_CHANCE)) {
        // The second finger goes up first, and the first stays down alone for up to a second.
        m_pilot.touch(rt::TouchPhase::Ended, {fingers[SECOND]});
        m_pilot.wait(fraction() * fraction());
        m_pilot.touch(rt::TouchPhase::Ended, {fingers[FIRST]});
    } else {
        m_pilot.touch(rt::TouchPhase::Ended, fingers);
    }
}

/// What a stalled frame delivers: several taps, and perhaps a key, before any of them has had its effect.
void Monkey::tapInOneFrame()
{
    // Fills the input's queue directly, so that the single step at the end delivers everything in
    // one frame.
    rt::Input& input = rt::director().input();
    rt::Vec2 point = aim();
    for (int tap = 0; tap < 2; ++tap) {
        input.queueTouch(rt::TouchPhase::Began, point);
        input.queueTouch(rt::TouchPhase::Ended, point);
        if (chance(STRAY_KEY_CHANCE))
            input.queueKeyRelease(rt::Key::Back);
        // Half of the time the second tap hits the same point as the first.
        if (chance(EVEN_CHANCE))
            point = aim();
    }
    m_pilot.step();
}

void Monkey::moveStrayFinger()
{
    // The exchange both reads and clears the finger, so this trick puts it down and lifts it by
    // turns.
    if (const std::optional<rt::Vec2> down = std::exchange(m_strayFinger, std::nullopt))
        m_pilot.touch(rt::TouchPhase::Ended, {{STRAY, *down}});
    else
        m_pilot.touch(rt::TouchPhase::Began, {{STRAY, m_strayFinger.emplace(aim())}});
}

void Monkey::leaveAndReturn()
{
    m_pilot.session().setInBackground(true);
    if (chance(EVEN_CHANCE))
        jumpClock();
    m_pilot.session().setInBackground(false);
    m_pilot.step();
}

void Monkey::jumpClock()
{
    // The exponent is random, so short and long jumps are equally common by order of magnitude: 0
    // gives one second, a half about 98 minutes, and nearly 1 almost 400 days.
    const double seconds = std::pow(LONGEST_CLOCK_JUMP, fraction());
    rt::Clock::advance(chance(FORWARD_CHANCE) ? seconds : -seconds);
}

void Monkey::changeAds()
{
    using enum desktop::InstantAds::Outcome;
    // Watched stands twice, which gives it half of the draws.
    constexpr std::array OUTCOMES{Watched, Watched, Skipped, Unavailable};
    m_pilot.host().ads().setOutcome(OUTCOMES[below(OUTCOMES.size())]);
}

/// The world map shows only the latest regions, so taps alone would never see the others again.
void Monkey::revisitRegion()
{
    // Does nothing except on a recently opened world map with no window over it, which is why the
    // trick can have so large a weight.
    if (m_pilot.state() != StateName::MAIN_MAP || m_survey.front != rt::director().runningScene() ||
        m_diary.secondsInScene() > YOUNG_SCENE)
        return;
    const int reached = qnSave::getInstance()->getGameProgressData().progressRegion;
    if (reached > FIRST_BOSS_REGION && chance(MINI_REGION_CHANCE)) {
        const int mini = chance(EVEN_CHANCE) ? MiniRegion::First : MiniRegion::Second;
        qnGame::getInstance()->startStage(StageId::MINI_REGIONS[mini], NO_REGION);
    } else {
        int region = 0;
        // Regions are drawn from 1 to the latest reached. If none of the eight draws has a boss,
        // the last one is played all the same.
        for (int draw = 0; draw < BOSS_STAGE_DRAWS; ++draw) {
            region = 1 + below(reached);
            if (!qnStageManager::getInstance()->getStageData(std::to_string(region)).bossList.empty())
                break;
        }
        qnGame::getInstance()->startStage(std::to_string(region), region);
    }
    m_pilot.step();
}

void Monkey::relaunch()
{
    // The scenes are counted over all launches, so the first condition spares only the very first
    // scene. The next look() finds the game ended, notes the exit and restarts it.
    if (m_diary.sceneCount() > 1 && m_diary.secondsInScene() < YOUNG_SCENE)
        rt::director().end();
}

} // namespace

void playMonkey(Pilot& pilot, double seconds)
{
    Monkey monkey(pilot);
    try {
        monkey.play(seconds);
    } catch (const Failure& failure) {
        // The time played is put before the reason, as no summary is printed after a failure.
        throw Failure("after " + std::to_string(std::lround(monkey.diary().seconds())) + " s: " + failure.what());
    }
    pilot.output() << monkey.diary().summary() << std::endl;
    // Goes to the log, which leaves the pilot's own output free of figures that vary between runs
    // of one seed.
    std::clog << monkey.diary().memorySummary(MEMORY_WINDOW) << std::endl;
}

} // namespace pilot
