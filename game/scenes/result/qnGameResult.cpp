/*
 * Runs the end of a stage as a chain of phases that update moves forward. initResult has the
 * outcome recorded and picks the path: either the doors shut, the verdict plays and settle builds
 * the menu and pays, or the screen fades straight to the ending. The steps set their new phase
 * before doing their work, so the next update cannot repeat them. The menu's buttons and the back
 * key do nothing outside WaitingForChoice.
 */
#include "game/scenes/result/qnGameResult.h"

#include "engine/audio/qnBGM.h"
#include "engine/sprite/qnSpriteManager.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/qnSave.h"
#include "game/scenes/qnState.h"
#include "game/scenes/result/ResultNotices.h"
#include "game/scenes/result/ResultPanel.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/BackKey.h"
#include "game/ui/Sounds.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"

qnGameResult* g_gameResult = nullptr;

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float DOOR_ZOOM = 2; ///< The doors are drawn at half the design size.
constexpr int DOORS_SHUT_FRAME = 9;
constexpr float VERDICT_Y = 130;

const char* getVerdictSprite(bool cleared)
{
    return cleared ? "result_clear" : "result_fail";
}

} // namespace

void qnGameResult::make(bool cleared)
{
    place(*rt::director().runningScene(), rt::make<qnGameResult>(), {.z = ZOrder::COVER})->initResult(cleared);
}

qnGameResult::qnGameResult()
{
    g_gameResult = this;
}

qnGameResult::~qnGameResult()
{
    // Another result screen may have taken the pointer by now, so only this screen's own entry is
    // cleared.
    if (g_gameResult == this)
        g_gameResult = nullptr;
}

void qnGameResult::initResult(bool cleared)
{
    swallowTouches();
    takeBackKey(*this, *this);
    // Must come before the branch, because endsEpisode reads the region and the first clear that
    // are filled in here.
    m_outcome = doClearProcess(cleared);
    if (m_outcome.endsEpisode()) {
        m_phase = Phase::FadingToEnding;
    } else {
        logFirstStageFail(m_outcome);
        initDoorAnimation();
    }
    scheduleUpdate();
}

void qnGameResult::update(float dt)
{
    qnScreenNotificationManager::getInstance()->update(dt);
    // At most one step is taken in a frame, so m_verdict is not read before showVerdict has set
    // it. The doors count as shut at frame 9 or at the end of their animation, so a shorter
    // animation cannot hold up the screen.
    if (m_phase == Phase::FadingToEnding)
        updateFadeIn(dt);
    else if (m_phase == Phase::ClosingDoors &&
             (m_leftDoor->getFrameId() >= DOORS_SHUT_FRAME || m_leftDoor->isEndAnimation()))
        showVerdict();
    else if (m_phase == Phase::ShowingVerdict && m_verdict->isEndAnimation())
        settle();
}

void qnGameResult::updateFadeIn(float dt)
{
    m_fadeTime += dt;
    setColor(rt::BLACK);
    // The black deepens evenly: after 0.25 seconds the opacity is a quarter of the full value.
    setOpacity(static_cast<int>(m_fadeTime / FADE_SECONDS * rt::FULL_OPACITY));
    if (m_fadeTime >= FADE_SECONDS) {
        // This path never reaches showResult and its save, so the cleared region is written here.
        qnSave::getInstance()->saveGame();
        leaveTo(StateName::ENDING);
    }
}

void qnGameResult::initDoorAnimation()
{
    m_leftDoor = addSprite(*this, "result_back_left", {.at = {0, windowSize().y}});
    m_leftDoor->setScaleXY(g_fillScale * DOOR_ZOOM);
    addSprite(*this, "result_back_right", {.at = windowSize()})->setScaleXY(g_fillScale * DOOR_ZOOM);
    // The result's pictures would otherwise come on top of all that the battle has needed.
    rt::director().textures().removeUnused();
    // Loaded after the sweep, because a picture that nothing shows yet would count as unused.
    qnSpriteManager::loadSpriteTexture(getVerdictSprite(m_outcome.cleared));
}

void qnGameResult::showVerdict()
{
    m_phase = Phase::ShowingVerdict;
    qnBGM::getInstance()->stop();
    m_verdict = addSprite(*this, getVerdictSprite(m_outcome.cleared),
                          {.at = {windowCentre().x, VERDICT_Y * g_fillScale.y}, .scale = uiScale(), .z = 1});
    playUiSound(m_outcome.cleared ? "sound/snd_clear" : "sound/snd_fail");
}

void qnGameResult::settle()
{
    m_phase = Phase::WaitingForChoice;
    initMenu();
    showResult();
    // Comes after showResult, so that the gold in the log includes the reward.
    logGameProcessInfo(m_outcome);
    // The first opens the home base, win or lose. The second speaks of the first part, which comes with a win: after a
    // defeat it waits, or that part would never come.
    if (m_outcome.region == FIRST_RESULT_REGION)
        qnTutorial::getInstance()->showTutorial(this, Tutorial::FirstResult);
    if (m_outcome.cleared && m_outcome.region == SECOND_RESULT_REGION)
        qnTutorial::getInstance()->showTutorial(this, Tutorial::SecondResult);
    showNotificationForMainPost(*this, m_outcome);
}

void qnGameResult::showResult()
{
    qnSave& save = *qnSave::getInstance();
    qnGame& game = *qnGame::getInstance();
    // Without the panel's picture the rows stand where it would have been.
    qnSprite* picture = m_verdict->getCurrentSprite();
    rt::Node& panel = picture ? *picture : *m_verdict;
    // Loot is what is held now less what was held at the start, so it has to be worked out before
    // the reward is added: 150 now and 100 at the start show as 50.
    addLootRows(panel, save.getAsset() - game.getStageStartAsset(), m_outcome.cleared);
    if (m_outcome.cleared) {
        const qnGameResourceData reward = getClearReward(m_outcome);
        addRewardRows(panel, reward);
        save.addAsset(reward);
        if (const std::optional<qnUpgradePartsData> part = dropParts(m_outcome)) {
            game.getScreenFlow().showAcquiredPart(*this, *part);
            playUiSound(UiSound::GOT_ITEM);
        }
    }
    // Runs after a defeat too, when there is loot but no reward to keep.
    save.saveGame();
}

void qnGameResult::clickBackbutton()
{
    // Earlier the reward may still be unpaid, and later a change of scene is already under way.
    if (m_phase == Phase::WaitingForChoice)
        leaveTo(StateName::MAIN);
}

void qnGameResult::leaveTo(const std::string& stateName)
{
    // Without this, updateFadeIn would ask for the ending again on each further frame.
    m_phase = Phase::Leaving;
    switchState(stateName);
}
