/*
 * Builds the buttons of the result screen and carries out what the player picks. settle calls
 * initMenu, and the buttons all lead through getChoiceHandler to menuCallback, which notes the
 * choice and then leaves, starts a stage, opens a window or shows an ad. A start can be held up by
 * a popup about the castle, in which case clickPopupWindow goes on with the noted choice. A
 * finished ad comes back through onAdComplmented and is paid in rewardAd.
 */
#include "engine/services/qnAnalytics.h"
#include "engine/util/qnLib.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/scenes/qnState.h"
#include "game/scenes/result/qnGameResult.h"
#include "game/scenes/widgets/CornerButtons.h"
#include "game/ui/Sounds.h"
#include "game/ui/Texts.h"
#include "game/ui/windows/qnPopupWindowManager.h"

namespace {

/// By choice.
constexpr const char* ROW_BUTTON_FILES[] = {"ui/pausebutton_4.png", "ui/pausebutton_0.png", "ui/pausebutton_2.png"};
constexpr float ROW_BUTTON_WIDTH = 148;
constexpr float ROW_BUTTON_GAP = 21;
constexpr float ROW_TOP = 148;
constexpr int REGIONS_PER_CHAPTER = 10; ///< After a chapter's boss the player is sent home.

constexpr rt::Vec2 AD_BUTTON_OFFSET{-178, -5}; ///< From the window's top-right corner.
constexpr TextLook AD_TEXT_LOOK{20, {136, 51}, rt::HAlign::Centre, rt::VAlign::Centre};
constexpr rt::Vec2 AD_TEXT_POS{16, 62};
constexpr rt::Vec2 AD_GLOW_POS{84, 46};
constexpr float AD_GLOW_SCALE = 0.5f;
constexpr int LAST_REGION_WITHOUT_AD = 2;
constexpr int AD_MIN_LIFESTONES = 1;
constexpr int AD_MAX_LIFESTONES = 2;
constexpr int AD_MAX_CHANCE = 30;

} // namespace

void qnGameResult::initMenu()
{
    const float s = uiScale();
    // Home is the only choice until the FirstResult lesson is complete, and again after the first
    // clear of region 10, 20 and so on. A replay of region 20 is not held back by this.
    const bool homeOnly = !qnSave::getInstance()->isCompleteTutorial(Tutorial::FirstResult) ||
                          (m_outcome.firstClear && m_outcome.region % REGIONS_PER_CHAPTER == 0);
    const bool hasRetry = !homeOnly && m_outcome.region != NO_REGION;
    std::vector<Choice> row{HOME};
    if (hasRetry)
        row.push_back(RETRY);
    if (!homeOnly && m_outcome.nextRegion != NO_REGION)
        row.push_back(NEXT);

    rt::Menu* menu = addMenu(*this);
    const float step = (ROW_BUTTON_WIDTH + ROW_BUTTON_GAP) * s;
    // Centres the row, leaving out the gap after the last button. At a scale of 1, three buttons
    // take 3 * 169 - 21 = 486 units, so the first corner lies 243 left of the middle.
    rt::Vec2 corner{windowCentre().x - (step * static_cast<float>(row.size()) - ROW_BUTTON_GAP * s) / 2, ROW_TOP * s};
    for (const Choice choice : row) {
        // The choice is also the index of the picture, so HOME, RETRY and NEXT must stay the first
        // three values of Choice, in the order of ROW_BUTTON_FILES.
        qnMenuItemSprite* button = addButton(*menu, ROW_BUTTON_FILES[choice], choice, corner, getChoiceHandler());
        if (choice == HOME)
            markSight(button, Sight::HomeButton);
        corner.x += step;
    }

    // A row with nothing but the home button gets neither the upgrades nor the shop.
    if (hasRetry) {
        markSight(addCornerButton(*menu, makeUpgradeButtonImage(), UPGRADE, CornerSlot::Left, getChoiceHandler()),
                  Sight::CastleButton);
        addCornerButton(*menu, makeShopButtonImage(), SHOP, CornerSlot::Right, getChoiceHandler());
    }
    checkAndShowAd(*menu);
}

ButtonHandler qnGameResult::getChoiceHandler()
{
    return [this](int choice) { menuCallback(choice); };
}

void qnGameResult::checkAndShowAd(rt::Menu& menu)
{
    const qnDateData& lastAd = qnSave::getInstance()->getLatestSeeAdTime();
    const bool tooSoon =
        lastAd.isSet() && getPassSecondsAfterDate(lastAd) <= SHOW_STAGE_RESULT_AD_MINUTES * SECONDS_PER_MINUTE;
    // The button needs a region above 2 and a last ad that lies more than
    // SHOW_STAGE_RESULT_AD_MINUTES back. A player without a stored ad time does not have to wait.
    if (m_outcome.region <= LAST_REGION_WITHOUT_AD || tooSoon)
        return;
    reserveBothAds(qnLib::isMatchProbability(SHOW_ADMOB_RATIO));

    qnSprite* image = makeSprite("inapp/itab_0");
    addText(*image, getText("title_click_ads", AD_MIN_LIFESTONES, AD_MAX_LIFESTONES), AD_TEXT_LOOK,
            {.at = AD_TEXT_POS});
    addEffect(*image, "effect_57", {.at = AD_GLOW_POS, .scale = AD_GLOW_SCALE, .z = -1});
    m_adButton = addButton(menu, image, WATCH_AD, windowSize() + AD_BUTTON_OFFSET * uiScale(), getChoiceHandler());
}

void qnGameResult::menuCallback(int choice)
{
    // Taps that arrive once the screen is leaving are dropped, so a stage cannot be started twice
    // from here.
    if (m_phase != Phase::WaitingForChoice)
        return;
    qnGame& game = *qnGame::getInstance();
    game.sendReservedServeLog();
    // Noted before the castle is checked, because the popup's answer may arrive later and
    // startChosenStage then has nothing else to go by.
    m_lastChoice = choice;
    if (choice != UPGRADE)
        playUiSound(UiSound::TAP);

    switch (choice) {
    case HOME:
        leaveTo(StateName::MAIN);
        break;
    case RETRY:
    case NEXT:
        if (game.checkTowerStateForStartGame(this, this, m_healthPopupId))
            startChosenStage();
        break;
    case UPGRADE:
        game.getScreenFlow().openUpgradeHub(*this, ZOrder::WINDOW);
        break;
    case SHOP:
        game.getScreenFlow().openShop(*this, ZOrder::WINDOW);
        break;
    case WATCH_AD:
        // Posted, so that the ad does not open from inside the button's own callback.
        post([this] { showAd(); });
        break;
    }
}

void qnGameResult::clickPopupWindow(int popupId, int button, void*)
{
    // The id keeps the answers to other popups from starting a stage. Any answer but Ok leaves the
    // menu waiting for another choice.
    if (popupId == m_healthPopupId && button == PopupAnswer::Ok)
        startChosenStage();
}

void qnGameResult::startChosenStage()
{
    // Set before the start, so that neither the menu nor the back key can act any more.
    m_phase = Phase::Leaving;
    // Only RETRY and NEXT lead here, so anything but NEXT means the same region again.
    const int region = m_lastChoice == NEXT ? m_outcome.nextRegion : m_outcome.region;
    qnGame::getInstance()->startStage(qnRegionManager::getInstance()->getRegionData(region).stage_id, region);
}

void qnGameResult::showAd()
{
    analyticsLogEvent("ads_click", {"place", "result"});
    // The time is stored only if a network had an ad to show. A failed try thus does not start the
    // wait that checkAndShowAd tests.
    if (showRandomAds() != AdNetwork::None)
        qnSave::getInstance()->saveLatestSeeAdTime();
}

void qnGameResult::onAdComplmented(AdNetwork, const std::string&, bool skipped)
{
    // The flag is copied into the posted call, which runs after this callback has returned.
    post([this, skipped] { rewardAd(skipped); });
}

void qnGameResult::rewardAd(bool skipped)
{
    analyticsLogEvent("ads_completed", {"place", "result", "skip", skipped ? "true" : "false"});
    analyticsLogEvent("ads_completed_result");
    // Hidden after a skipped ad as well, so a finished ad is not offered again on this screen. The
    // weak reference is empty if the button is already gone.
    if (m_adButton)
        m_adButton->setVisible(false);
    if (skipped) {
        analyticsLogEvent("ads_completed_skipped", {"place", "result"});
        analyticsLogEvent("ads_completed_skipped_result");
        return;
    }

    // Pays 2 lifestones in 30 of 100 cases and 1 in the rest, which is 1.3 on average.
    const int lifestones = qnLib::isMatchProbability(AD_MAX_CHANCE) ? AD_MAX_LIFESTONES : AD_MIN_LIFESTONES;
    playUiSound(UiSound::GOT_MONEY);
    qnSave::getInstance()->addAsset(Resource::Lifestone, lifestones);
    qnPopupWindowManager::getInstance()->addPopupWindow(this, getText("msg_charge_lifestone", lifestones));
    qnSave::getInstance()->saveGame();
}
