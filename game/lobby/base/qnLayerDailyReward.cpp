/*
 * Pays out the reward of a connect day and shows it on a board of four weeks. initDailyReward
 * turns the day into a place on the board, gives and saves the reward, and only then builds the
 * board and starts the pop-in. When that ends, endPopupScaleAction shows the prize and starts
 * listening for the back key. m_day and m_givenPart carry the result from the giving to the
 * showing, so giveReward has to run first.
 */
#include "game/lobby/base/qnLayerDailyReward.h"

#include "engine/core/qnLogger.h"
#include "engine/services/qnAnalytics.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/base/Prizes.h"
#include "game/ui/Digits.h"
#include "game/ui/Sounds.h"
#include "game/ui/Texts.h"
#include "game/ui/feedback/qnScreenNotification.h"

namespace {

/// A resource or, without one, a random part.
struct RewardKind {
    const char* icon;
    int resource;
    PartsCategory parts = PartsCategory::None;
};
constexpr RewardKind GOLD{"uiworld/b_icon_0", Resource::Gold};
constexpr RewardKind PRISONERS{"uiworld/b_icon_1", Resource::Prisoner};
constexpr RewardKind STONES{"uiworld/b_icon_2", Resource::Stone};
constexpr RewardKind LIFESTONES{"uiworld/b_icon_3", Resource::Lifestone};
constexpr RewardKind CASTLE_PART{"uiworld/b_icon_4", Resource::None, PartsCategory::Castle};
constexpr RewardKind HERO_PART{"uiworld/b_icon_5", Resource::None, PartsCategory::Hero};

struct Reward {
    RewardKind kind;
    // Read for resources only; a part has no number on the board.
    int amount = 1;

    bool isPart() const { return kind.resource == Resource::None; }
};

constexpr int DAYS_IN_ROW = 7;
constexpr int BOARD_DAYS = 28;
// One line is one row of the board, DAYS_IN_ROW long. Day 1 is the first entry.
constexpr Reward REWARDS[BOARD_DAYS] = {
    {GOLD, 150}, {GOLD, 200}, {GOLD, 300}, {PRISONERS, 15}, {STONES, 30},  {LIFESTONES, 5},  {HERO_PART},
    {GOLD, 180}, {GOLD, 250}, {GOLD, 400}, {PRISONERS, 20}, {STONES, 40},  {LIFESTONES, 10}, {CASTLE_PART},
    {GOLD, 200}, {GOLD, 300}, {GOLD, 500}, {PRISONERS, 25}, {STONES, 60},  {LIFESTONES, 12}, {HERO_PART},
    {GOLD, 250}, {GOLD, 300}, {GOLD, 500}, {PRISONERS, 30}, {STONES, 100}, {LIFESTONES, 30}, {CASTLE_PART},
};

constexpr int OK_BUTTON = 1000;
constexpr rt::Vec2 BOARD_FROM_WINDOW_CENTRE{0, 46};
constexpr rt::Vec2 OK_FROM_BOARD_CENTRE{-62, -261};

// On the board. A cell hangs from the middle of its top edge.
constexpr rt::Vec2 FIRST_CELL{75, 519};
constexpr rt::Vec2 CELL_STEP{119, -128};
constexpr rt::Vec2 PRIZE_FROM_CELL{-70, -80};
constexpr int PRIZE_Z = ZOrder::POPUP + 1;

// In a cell.
constexpr rt::Vec2 AMOUNT_POS{52, 17};
constexpr rt::Vec2 DAY_POS{0, 112};
constexpr TextLook DAY_LOOK{
    .size = 20, .box = {105, 33}, .horizontal = rt::HAlign::Centre, .vertical = rt::VAlign::Centre};
constexpr Placement TODAY_MARK{.at = {-11, 121}, .z = 10};

// Takes a day of the board, 1 to 28, and does not check it; a running connect day has to be
// wrapped first.
const Reward& getReward(int day)
{
    return REWARDS[day - 1];
}

rt::Vec2 getBoardPos(int day)
{
    // Day 10 is column 2 of row 1: (75 + 2 * 119, 519 - 128) gives (313, 391).
    return FIRST_CELL + CELL_STEP * rt::Vec2((day - 1) % DAYS_IN_ROW, (day - 1) / DAYS_IN_ROW);
}

} // namespace

void qnLayerDailyReward::initDailyReward(int connectDay)
{
    // With no valid day nothing is given and no board is built.
    if (connectDay < 1)
        return;
    // Taking 1 off before the remainder and adding it after keeps the range at 1 to 28: day 28
    // stays 28, and day 29 becomes 1. The analytics event gets the unwrapped day.
    m_day = (connectDay - 1) % BOARD_DAYS + 1;
    analyticsLogEvent("daily_connect", {"day", std::to_string(connectDay)});
    giveReward();

    listenToTouches();
    holdTalks();
    const rt::Vec2 centre = windowCentre() + BOARD_FROM_WINDOW_CENTRE * uiScale();
    initBoard(centre);
    addButton(*addMenu(*this), "ui/button_5", OK_BUTTON, centre + OK_FROM_BOARD_CENTRE * uiScale(),
              [this](int id) { menuCallback(id); });
    popIn();
}

void qnLayerDailyReward::initBoard(rt::Vec2 centre)
{
    m_board = addSprite(*this, "uiworld/bonus_back", {.at = centre, .anchor = rt::ANCHOR_CENTRE, .scale = uiScale()});
    for (int day = 1; day <= BOARD_DAYS; ++day) {
        const Reward& reward = getReward(day);
        qnSprite* cell = addSprite(*m_board, reward.kind.icon, {.at = getBoardPos(day), .anchor = rt::ANCHOR_TOP});
        if (!reward.isPart())
            addDigits(*cell, Digits::GAIN, '/' + std::to_string(reward.amount), {.at = AMOUNT_POS});
        addText(*cell, getText("title_daily_day", day), DAY_LOOK, {.at = DAY_POS});
        if (day == m_day)
            addSprite(*cell, "effect_84", TODAY_MARK);
    }
}

// Gives the reward once; showReward only displays it. A part is kept in m_givenPart, which stays
// empty when none could be given. Both branches end in the save.
void qnLayerDailyReward::giveReward()
{
    const Reward& reward = getReward(m_day);
    if (reward.isPart())
        m_givenPart = givePartPrize(reward.kind.parts);
    else
        qnSave::getInstance()->addAsset(makeResourcePrize(reward.kind.resource, reward.amount));
    qnSave::getInstance()->saveGame();
}

void qnLayerDailyReward::endPopupScaleAction()
{
    qnModalLayer::endPopupScaleAction();
    showReward();
    qnGame::getInstance()->addKeyboardListenerForBackButton(this);
}

// A resource prize is made again from the table for display and adds nothing to the save. It flies
// from today's cell, so its place is in the board's coordinates, while a part is shown on the
// layer itself. When no part was given, a full inventory is reported, and the method returns
// without the sound.
void qnLayerDailyReward::showReward()
{
    const Reward& reward = getReward(m_day);
    if (!reward.isPart()) {
        showResourcePrize(*m_board, makeResourcePrize(reward.kind.resource, reward.amount),
                          getBoardPos(m_day) + PRIZE_FROM_CELL, PRIZE_Z);
    } else if (m_givenPart) {
        showPartPrize(*this, *m_givenPart, DEFAULT_POSITION, PRIZE_Z);
    } else {
        if (!hasRoomForPart())
            qnScreenNotificationManager::getInstance()->addNotification(*getParent(), getText("warn_full_inventory"));
        return;
    }
    playUiSound(UiSound::GOT_MONEY);
}

void qnLayerDailyReward::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnLayerDailyReward::menuCallback click=%d", id);
    playUiSound(UiSound::TAP);
    // Kept last, as leaving the parent can free this layer.
    removeFromParent();
}
