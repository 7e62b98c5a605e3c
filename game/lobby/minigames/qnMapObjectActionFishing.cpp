/*
 * Plays a round of fishing as a state machine that `update` drives frame by frame. A tap on the
 * fisher casts, the end of the cast drops the float, and a timer brings the bite. Touches come in
 * separately through `onTouchBegan`, which turns the state to a catch or a miss; later updates
 * show the outcome. Both outcomes end in `showResult`, which saves and goes back to Idle.
 */
#include "game/lobby/minigames/qnMapObjectActionFishing.h"

#include "engine/services/qnAnalytics.h"
#include "engine/ui/qnWindowMap.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/data/Saturate.h"
#include "game/data/hub/qnGame.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/base/Prizes.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/Sounds.h"

namespace {

constexpr rt::Vec2 FISHER_POS{141, 310};
constexpr rt::Vec2 FLOAT_POS{300, 295};
// From the fisher.
constexpr rt::Vec2 MARKER_OFFSET{0, 86};
constexpr rt::Vec2 SPLASH_OFFSET{150, 40};
constexpr rt::Vec2 PRIZE_OFFSET{88, 50};

constexpr IntRange WAIT_TENTHS{15, 50};
constexpr int LAST_CATCH_FRAME = 5; ///< Of the float's bite.
constexpr float REST_SECONDS = 1;

// Each chance counts among the catches that those before it have left.
constexpr int COMMON_PERCENT = 95;
constexpr int COMMON_GOLD_PERCENT = 80;
constexpr int COMMON_PRISONER_PERCENT = 60;
constexpr int RARE_LIFESTONE_PERCENT = 50;
constexpr int RARE_ITEM_PERCENT = 60;

struct Haul {
    int resource;
    int most; ///< Before the reward ratio.
};
constexpr Haul GOLD{Resource::Gold, 5};
constexpr Haul PRISONERS{Resource::Prisoner, 3};
constexpr Haul STONES{Resource::Stone, 2};
constexpr Haul LIFESTONES{Resource::Lifestone, 2};

/// Nothing stands for a battle item or a part.
std::optional<Haul> drawHaul()
{
    // Over all catches this gives gold 76% (0.95 x 0.80), prisoners 11.4% (0.95 x 0.20 x 0.60),
    // stones 7.6%, lifestones 2.5%, and an item or part the remaining 2.5%.
    if (!qnLib::isMatchProbability(COMMON_PERCENT))
        return qnLib::isMatchProbability(RARE_LIFESTONE_PERCENT) ? std::optional(LIFESTONES) : std::nullopt;
    if (qnLib::isMatchProbability(COMMON_GOLD_PERCENT))
        return GOLD;
    return qnLib::isMatchProbability(COMMON_PRISONER_PERCENT) ? PRISONERS : STONES;
}

} // namespace

void qnMapObjectActionFishing::initMapObject()
{
    qnMapObjectAction::initMapObject();
    m_fisher = addSprite(m_map, "wmapnpc_4", {.at = FISHER_POS});
    // Measured once, because the fisher stays where it is; the marker may be shifted, so its area
    // is taken anew at each tap.
    m_fisherArea = m_fisher->getCollisionRect(FISHER_POS, 1);
    m_marker = addSprite(m_map, "effect_85", {.at = FISHER_POS + MARKER_OFFSET, .anchor = rt::ANCHOR_BOTTOM});
    m_map.keepClearOfHud(*m_marker);
}

bool qnMapObjectActionFishing::isClickMapObject(rt::Vec2 position) const
{
    // The balloon is where it shows, which may be clear of the HUD rather than over the fisher.
    return m_fisherArea.contains(position) || m_marker->getCollisionRect(m_marker->getPosition(), 1).contains(position);
}

void qnMapObjectActionFishing::actionClickMapObject()
{
    m_map.centerMap(FISHER_POS);
    analyticsLogEvent("minigame_click_fishing");
    m_marker->setVisible(false);
    if (qnSave::getInstance()->isCompleteTutorial(Tutorial::Fishing))
        startFishingAnimation();
    else
        qnTutorial::getInstance()->showTutorial(&getSceneLayer(), Tutorial::Fishing, this, false, true);
}

// Until the fishing tutorial is complete, a tap opens the talk with this object as its listener,
// and the cast starts from here instead.
void qnMapObjectActionFishing::endTalk(int step)
{
    if (step == Tutorial::Fishing)
        startFishingAnimation();
}

void qnMapObjectActionFishing::cancalPopupState()
{
    qnMapObjectAction::cancalPopupState();
    if (!m_dontDisturb)
        m_marker->setVisible(true);
}

void qnMapObjectActionFishing::startFishingAnimation()
{
    // Set before `cancalPopupState`, which would otherwise bring back the marker that the tap has
    // just hidden.
    m_dontDisturb = true;
    cancalPopupState();
    m_state = State::Casting;
    m_fisher->setSpriteState("attack");
    playUiSound("sound/snd_attack_bow_1");
}

void qnMapObjectActionFishing::update(float dt)
{
    qnMapObjectAction::update(dt);
    switch (m_state) {
    case State::Idle:
        break;
    case State::Casting:
        if (m_fisher->isEndAnimation())
            dropFloat();
        break;
    case State::Waiting:
        m_waitTime -= dt;
        if (m_waitTime <= 0) {
            m_float->setSpriteState("hit");
            playUiSound("sound/snd_water_die");
            m_state = State::Biting;
        }
        break;
    case State::Biting:
        // A bite that nobody touches, or that is touched after the last catch frame, runs out here
        // and becomes a miss.
        if (m_float->isEndAnimation())
            m_state = State::Missed;
        break;
    case State::Caught:
        if (m_fisher->isEndAnimation())
            showResult();
        break;
    // Lasts a single update, since `showResult` goes back to Idle.
    case State::Missed:
        showMiss();
        showResult();
        break;
    }
}

// The tap that starts the cast does nothing here, because the state is then Idle or Casting. A
// touch before the bite loses the round. During the bite, frames up to 5 catch, while a touch from
// frame 6 on is ignored.
void qnMapObjectActionFishing::onTouchBegan(const rt::Touch&)
{
    if (m_state == State::Waiting) {
        m_state = State::Missed;
    } else if (m_state == State::Biting && m_float->getFrameId() <= LAST_CATCH_FRAME) {
        removeFloat();
        m_fisher->setSpriteState("hit");
        playUiSound(UiSound::GOT_ITEM);
        m_state = State::Caught;
    }
}

void qnMapObjectActionFishing::dropFloat()
{
    m_state = State::Waiting;
    m_waitTime = WAIT_TENTHS.drawTenths();
    m_fisher->setSpriteState("action");
    m_float = addSprite(m_map, "wmapnpc_5", {.at = FLOAT_POS});
}

void qnMapObjectActionFishing::removeFloat()
{
    // Needs a live float, so a round must come here exactly once: at the catch, or in `showMiss`.
    m_float->removeFromParent();
    m_float.reset();
}

void qnMapObjectActionFishing::showMiss()
{
    playEffectSprite(&m_map, "effect_50", FISHER_POS + SPLASH_OFFSET, getLocalZOrder() + 1);
    removeFloat();
    playUiSound(UiSound::REFUSED);
}

void qnMapObjectActionFishing::showResult()
{
    if (m_state == State::Caught)
        payCatch();
    // Comes after the payment, so that the saved game holds the prize and the new count.
    qnSave::getInstance()->saveGame();
    // The state is Idle at once, but `m_dontDisturb` stays true until this delay runs out in the
    // base class's `update`, so the base hands over no tap for one more second.
    setDontDistrubAfter(false, REST_SECONDS);
    m_fisher->setSpriteState("wait");
    m_marker->setVisible(true);
    m_state = State::Idle;
}

void qnMapObjectActionFishing::payCatch()
{
    qnSave& save = *qnSave::getInstance();
    // A reference into the save's own data: the assignment below is what stores the new count.
    int& catches = save.getGameProgressDataRef().fishingCount;
    catches = saturatedAdd(catches, 1);
    qnGame::getInstance()->unlockAchievement(Achievement::Fishing, catches);

    if (const auto haul = drawHaul()) {
        const auto prize = makeResourcePrize(haul->resource, qnLib::nextRandom(1, haul->most, getRewardRatio()));
        showResourcePrize(m_map, prize, FISHER_POS + PRIZE_OFFSET, 1);
        save.addAsset(prize);
    } else {
        giveItemOrPartPrize(getSceneLayer(), RARE_ITEM_PERCENT);
    }
    playUiSound(UiSound::GOT_MONEY);
}
