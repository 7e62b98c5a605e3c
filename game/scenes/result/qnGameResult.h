#pragma once

#include "engine/services/qnCommonAdManager.h"
#include "game/data/hub/qnBackbuttonAction.h"
#include "game/scenes/result/StageOutcome.h"
#include "game/ui/Layout.h"
#include "game/ui/windows/qnPopupWindowListener.h"
#include "runtime/scene/Layer.h"

/// The screen at the end of a stage. Doors close over the battle, a panel pays the reward, and a menu leads on.
/// The first clear of an episode's last region fades to the ending instead.
class qnGameResult : public rt::ColorLayer,
                     public qnPopupWindowListener,
                     public qnCommonAdManager,
                     public qnBackbuttonAction {
public:
    /// Opens it over the running battle.
    static void make(bool cleared);

    qnGameResult();
    ~qnGameResult() override;

    /// Called once, when the screen has been added to the battle's scene.
    void initResult(bool cleared);
    void update(float dt) override;

    /// Goes to the home base, once the reward has been paid.
    void clickBackbutton() override;
    int getBackButtonPriority() const override { return getLocalZOrder(); }
    void clickPopupWindow(int popupId, int button, void* data) override;
    void onAdComplmented(AdNetwork type, const std::string& placement, bool skipped) override;

private:
    enum class Phase { FadingToEnding, ClosingDoors, ShowingVerdict, WaitingForChoice, Leaving };
    enum Choice { HOME, RETRY, NEXT, UPGRADE, SHOP, WATCH_AD };

    void updateFadeIn(float dt);
    void initDoorAnimation();
    void showVerdict();
    void settle();
    void showResult();
    void leaveTo(const std::string& stateName);

    // In qnGameResultMenu.cpp.
    void initMenu();
    ButtonHandler getChoiceHandler();
    void checkAndShowAd(rt::Menu& menu);
    void menuCallback(int choice);
    void startChosenStage();
    void showAd();
    void rewardAd(bool skipped);

    StageOutcome m_outcome;
    Phase m_phase = Phase::ClosingDoors;
    float m_fadeTime = 0; ///< Seconds.
    rt::Ref<qnSprite> m_leftDoor;
    rt::Ref<qnSprite> m_verdict; ///< Its last frame is the panel.
    rt::WeakRef<rt::Node> m_adButton;
    int m_lastChoice = HOME;
    int m_healthPopupId = -1;
};

/// The result screen while it is up, else null.
extern qnGameResult* g_gameResult;
