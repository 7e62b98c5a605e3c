/*
 * Takes the horse race through its rounds: pacing, gathering at the start, betting, the gun, the
 * race and the result. `update` moves the horses first and then checks whether the current state
 * is over, while `setRacingState` does the work of entering the next one. The player acts at two
 * points, a tap that opens a round and a touch that picks a board. The odds give the rates and
 * prizes on the boards and take in each winner. The saved date of the last race decides when the
 * next round may open.
 */
#include "game/lobby/minigames/qnMapObjectActionRacing.h"

#include "engine/core/qnLogger.h"
#include "engine/services/qnAnalytics.h"
#include "engine/ui/qnWindowMap.h"
#include "engine/util/qnNumbers.h"
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/tables/AppConst.h"
#include "game/lobby/base/Prizes.h"
#include "game/lobby/hud/qnLayerTimeGuage.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/Sounds.h"
#include "game/ui/Texts.h"
#include "game/ui/feedback/qnScreenNotification.h"

#include <algorithm>

namespace {

constexpr rt::Vec2 STARTER_POS{854, 411};
constexpr int STARTER_Z = 200;
// The shot and the race start together when the starter's "attack" animation reaches this frame.
constexpr int GUN_FRAME = 5;
/// Where the view is centred for a race: halfway up from the starter's feet to the head of the horse in the far lane,
/// so that on any window the horses, the boards and the starter all lie between the HUD's bars at the top and the
/// bottom of the screen, which the map centres between.
constexpr rt::Vec2 RACE_VIEW_CENTRE{854, 503};
// From the starter.
constexpr rt::Vec2 MARKER_OFFSET{-10, 86};
constexpr rt::Vec2 GAUGE_OFFSET{-64, 106};

constexpr rt::Vec2 FIRST_BOARD{304, 420};
constexpr rt::Vec2 BOARD_STEP{100, 0};
// Wider than the step: the first of two boards takes the strip where their areas overlap, so each board is drawn
// right of that strip, and its texts are placed inside the area.
constexpr rt::Vec2 BOARD_TAP_SIZE{111, 90};
constexpr int BOARD_Z = 1000;
// In a board.
constexpr rt::Vec2 RATE_POS{34, 85};
constexpr TextLook RATE_LOOK{
    .size = 18, .box = {64, 24}, .horizontal = rt::HAlign::Centre, .vertical = rt::VAlign::Centre};
constexpr rt::Vec2 PRIZE_TEXT_POS{17, 32};
constexpr TextLook PRIZE_LOOK{.size = 12, .box = {90, 40}, .horizontal = rt::HAlign::Centre};
// Indexed by the prize's resource, so the titles must stand in the order of the Resource values.
constexpr std::array<const char*, Resource::Count> RESOURCE_TITLES{"title_gold", "title_prisoner", "title_lifestone",
                                                                   "title_stone"};

constexpr rt::Vec2 PRIZE_POS{480, 462};
constexpr rt::Vec2 RESOURCE_PRIZE_SHIFT{-66, 0};
constexpr int PRIZE_Z = ZOrder::POPUP + 1;
constexpr float RESULT_SECONDS = 1;
constexpr int RACES_PER_PERCENT = 10; ///< Of the achievement.

/// The seconds since the last race while the horses still rest; nothing once a race may start.
std::optional<int> getRestedSeconds()
{
    // The rest covers 0 up to, but not including, RACING_SECONDS. A saved date that lies ahead of
    // the clock gives a negative count, which also means no rest.
    const int elapsed = getPassSecondsAfterDate(progress().racingDate);
    return elapsed >= 0 && elapsed < RACING_SECONDS ? std::optional(elapsed) : std::nullopt;
}

rt::Vec2 getBoardPos(std::size_t horse)
{
    return FIRST_BOARD + BOARD_STEP * static_cast<float>(horse);
}

std::optional<std::size_t> getClickedHorse(rt::Vec2 position)
{
    // The lowest horse wins an overlap: board 0 takes x from 304 to 415 and board 1 starts at 404,
    // so a tap at 410 backs horse 0.
    for (std::size_t horse = 0; horse < HORSE_COUNT; ++horse) {
        if (rt::Rect{getBoardPos(horse), BOARD_TAP_SIZE}.contains(position))
            return horse;
    }
    return std::nullopt;
}

std::string describe(const RacePrize& prize)
{
    const std::string title = getText("title_reward") + '\n';
    if (prize.isPart())
        return title + getText("title_parts");
    return title + getText(RESOURCE_TITLES[static_cast<std::size_t>(prize.resource)]) + std::to_string(prize.amount);
}

} // namespace

void qnMapObjectActionRacing::initMapObject()
{
    qnMapObjectAction::initMapObject();
    m_starter = addSprite(*this, "wmapnpc_2", {.at = STARTER_POS, .z = STARTER_Z});
    m_starterArea = m_starter->getCollisionRect(STARTER_POS, 1);
    // A horse's index here is its number everywhere: in the odds, the boards, the prizes and the
    // finish order. The vector must keep this order.
    for (std::size_t horse = 0; horse < HORSE_COUNT; ++horse)
        m_horses.emplace_back(*this, static_cast<int>(horse), m_odds.getProfile(horse));
    m_readyMarker = addSprite(*this, "effect_86", {.at = STARTER_POS + MARKER_OFFSET, .anchor = rt::ANCHOR_BOTTOM});
    m_map.keepClearOfHud(*m_readyMarker);
    m_gauge = place(*this, rt::make<qnLayerTimeGuage>(), {.at = STARTER_POS + GAUGE_OFFSET});
    m_gauge->initTimeGuage(0, RACING_SECONDS);
    m_map.keepClearOfHud(*m_gauge);
    m_boards = place(*this, rt::make<rt::Node>(), {.z = BOARD_Z});
    // Must come last, as entering Pacing already uses the horses, the boards' node, the marker and
    // the gauge.
    setRacingState(RacingState::Pacing);
}

bool qnMapObjectActionRacing::isClickMapObject(rt::Vec2 position) const
{
    // The balloon is where it shows, which may be clear of the HUD rather than over the starter.
    return m_starterArea.contains(position) ||
           m_readyMarker->getCollisionRect(m_readyMarker->getPosition(), 1).contains(position);
}

void qnMapObjectActionRacing::actionClickMapObject()
{
    m_map.centerMap(RACE_VIEW_CENTRE);
    analyticsLogEvent("minigame_click_racing");
    if (getRestedSeconds()) {
        playUiSound(UiSound::REFUSED);
        return;
    }
    // From here the base ignores taps, and the bet is heard through this object's own listener
    // instead. Entering Pacing clears both flags, so each way out of a round has to lead there.
    m_dontDisturb = m_swallowTouch = true;
    m_readyMarker->setVisible(false);
    setRacingState(RacingState::Gathering);
    qnTutorial::getInstance()->showTutorial(&getSceneLayer(), Tutorial::Racing);
}

void qnMapObjectActionRacing::onTouchBegan(const rt::Touch& touch)
{
    // The listener hears touches in every state, including the tap that opened the round.
    if (m_state != RacingState::Betting)
        return;
    if (const auto horse = getClickedHorse(m_map.getMapPosByTouch(touch))) {
        qnLogger::log(LogLevel::Debug, "select horse %zu", *horse);
        playUiSound(UiSound::TAP);
        startRacing(*horse);
    } else {
        // A touch beside the boards calls the round off. It costs nothing, because the date of the
        // last race is written in `startRacing`.
        setRacingState(RacingState::Pacing);
    }
}

void qnMapObjectActionRacing::update(float dt)
{
    qnMapObjectAction::update(dt);
    m_stateTime += dt;
    if (m_starter->isEndAnimation())
        m_starter->setSpriteState("wait");
    // The horses move before the state is checked, so `updateRace` judges the positions of this
    // same frame.
    for (qnHorseData& horse : m_horses)
        horse.update(dt, m_state);

    switch (m_state) {
    case RacingState::Pacing:
        updateRacingEnableTime();
        break;
    case RacingState::Gathering:
        // The boards wait until the last horse has come to a stand.
        if (!isAnyHorseMoving())
            setRacingState(RacingState::Betting);
        break;
    case RacingState::Betting:
        break;
    case RacingState::Starting:
        if (m_starter->getFrameId() >= GUN_FRAME) {
            playUiSound("sound/snd_gun");
            setRacingState(RacingState::Racing);
        }
        break;
    case RacingState::Racing:
        updateRace();
        break;
    case RacingState::Result:
        if (m_stateTime < RESULT_SECONDS)
            break;
        // Done before Pacing begins, so that the horses set off from the finish toward the start
        // line.
        for (qnHorseData& horse : m_horses)
            horse.face(true);
        setRacingState(RacingState::Pacing);
        break;
    }
}

// Each change of state goes through here, which restarts the state's clock and tells the horses
// before the work of the new state begins.
void qnMapObjectActionRacing::setRacingState(RacingState state)
{
    m_state = state;
    m_stateTime = 0;
    // Clearing at each change keeps the boards to the Betting state alone, and gives `showBoards`
    // an empty node to fill.
    m_boards->removeAllChildren();
    for (qnHorseData& horse : m_horses)
        horse.setRacingState(state);

    if (state == RacingState::Pacing) {
        m_dontDisturb = m_swallowTouch = false;
        // There is no mark on the first entry, or when betting was called off before a horse was
        // chosen.
        if (m_chosenMark)
            m_chosenMark->removeFromParent();
        updateRacingEnableTime();
    } else if (state == RacingState::Betting) {
        showBoards();
    } else if (state == RacingState::Starting) {
        m_starter->setSpriteState("attack");
        m_finishOrder.clear();
    } else if (state == RacingState::Result) {
        // Has to stay the last step: when a won part finds no room, `showResult` calls
        // `setRacingState` again, and nothing after it may disturb the move to Pacing.
        showResult();
    }
}

// Shows either the marker or the gauge, depending on whether the horses still rest. Pacing calls
// it every frame, which moves the gauge on and swaps the two when the rest ends.
void qnMapObjectActionRacing::updateRacingEnableTime()
{
    const std::optional<int> rested = getRestedSeconds();
    m_readyMarker->setVisible(!rested);
    m_gauge->setVisible(rested.has_value());
    if (rested)
        m_gauge->updateTimeGuage(*rested);
}

bool qnMapObjectActionRacing::isAnyHorseMoving() const
{
    return std::ranges::any_of(m_horses, &qnHorseData::isMoving);
}

void qnMapObjectActionRacing::showBoards()
{
    const PerHorse<float> rates = m_odds.getWinRates();
    // Kept until the result, because `updateRace` adds the win to the odds before `showResult`
    // pays. Drawing up the list again at that point could give something other than the board
    // promised.
    m_prizes = makeRewardList(rates, getRewardRatio());
    for (std::size_t horse = 0; horse < HORSE_COUNT; ++horse) {
        qnSprite* board = addSprite(*m_boards, "uiworld/racingicon_" + std::to_string(horse),
                                    {.at = getBoardPos(horse), .anchor = rt::ANCHOR_BOTTOM_LEFT});
        markSight(board, Sight::HorseBoard);
        addText(*board, formatText("%.1f%%", rates[horse] * HUNDRED_PERCENT), RATE_LOOK, {.at = RATE_POS, .z = 1});
        addText(*board, describe(m_prizes[horse]), PRIZE_LOOK, {.at = PRIZE_TEXT_POS, .z = 1});
    }
}

void qnMapObjectActionRacing::startRacing(std::size_t horse)
{
    m_chosenHorse = horse;
    qnSprite& sprite = m_horses[horse].getSprite();
    // A child of the horse's sprite, set at its height, so that it travels above the horse through
    // the race.
    m_chosenMark = addSprite(sprite, "effect_35", {.at = {0, sprite.getCollisionRect({0, 0}, 1).height()}, .z = 1});
    // The rest starts and is saved before the gun, so leaving the game during a race does not
    // bring the round back.
    setCurrentDateData(progress().racingDate);
    qnSave::getInstance()->saveGame();
    setRacingState(RacingState::Starting);
}

// If horses 1 and 3 pass the line in the same frame, horse 1 gets the better place and horse 3 is
// taken up in the next one. `hasCrossedFinish` asks for a moving horse, so one that has been
// stopped is not counted again.
void qnMapObjectActionRacing::updateRace()
{
    // One horse a frame, so that every place has one holder.
    if (const auto horse = std::ranges::find_if(m_horses, &qnHorseData::hasCrossedFinish); horse != m_horses.end()) {
        horse->stopAt(RACE_FINISH_X);
        m_finishOrder.push_back(static_cast<std::size_t>(horse - m_horses.begin()));
    }
    if (isAnyHorseMoving())
        return;

    qnLogger::log(LogLevel::Debug, "result --------------------------------------------------------------------------");
    for (std::size_t order = 0; order < m_finishOrder.size(); ++order)
        qnLogger::log(LogLevel::Debug, "order = %zu, horse = %zu", order + 1, m_finishOrder[order]);
    // `front` needs at least one horse in the order, so a race must not come to a stand before the
    // first finish.
    m_odds.addWin(m_finishOrder.front());
    setRacingState(RacingState::Result);
}

void qnMapObjectActionRacing::showResult()
{
    // Places count from 1: with the order 2, 0, 4, 1, 3 and horse 4 chosen, the index is 2, the
    // place 3 and the text "racing_result_3_desc".
    const auto place = std::ranges::find(m_finishOrder, m_chosenHorse) - m_finishOrder.begin() + 1;
    toast("racing_result_" + std::to_string(place) + "_desc");
    const RacePrize& prize = m_prizes[m_chosenHorse];
    if (place != 1) {
        playUiSound(UiSound::REFUSED);
    } else if (prize.isPart() && !hasRoomForPart()) {
        // The room is checked before `payPrize`, so no part is drawn that could not be kept. This
        // way out skips the count and the save below.
        toast("warn_full_inventory", COLOR_RED);
        setRacingState(RacingState::Pacing);
        return;
    } else {
        payPrize(prize);
    }

    progress().racingCount = saturatedAdd(progress().racingCount, 1);
    // Whole division: 9 races give 0 and 37 races give 3.
    qnGame::getInstance()->unlockAchievement(Achievement::Racing, progress().racingCount / RACES_PER_PERCENT);
    qnSave::getInstance()->saveGame();
    // Entering Result does not refresh the gauge, so without this it would appear only when Pacing
    // returns a second later.
    updateRacingEnableTime();
}

void qnMapObjectActionRacing::payPrize(const RacePrize& prize)
{
    // A resource is shown and then added to the save here, whereas `givePartPrize` hands out the
    // part itself and returns it for show. If it returns nothing, no part is shown.
    if (!prize.isPart()) {
        const qnGameResourceData gained = makeResourcePrize(prize.resource, prize.amount);
        showResourcePrize(m_map, gained, PRIZE_POS + RESOURCE_PRIZE_SHIFT * uiScale(), PRIZE_Z);
        qnSave::getInstance()->addAsset(gained);
    } else if (const auto part = givePartPrize(PartsCategory::All)) {
        showPartPrize(m_map, *part, PRIZE_POS, PRIZE_Z);
    }
    playUiSound(UiSound::GOT_MONEY);
}

void qnMapObjectActionRacing::toast(const std::string& textId, const qnColorF& color) const
{
    qnScreenNotificationManager::getInstance()->addNotification(getSceneLayer(), getText(textId), color);
}
