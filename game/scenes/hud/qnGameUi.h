#pragma once

#include "game/data/hub/qnBackbuttonAction.h"
#include "game/scenes/hud/gauges/qnAmmoGauge.h"
#include "game/scenes/hud/qnAutoAttackSwitch.h"
#include "game/scenes/hud/qnBattleLessons.h"
#include "game/scenes/hud/qnGameSkillButton.h"
#include "game/scenes/hud/qnGameUiUseDragSkill.h"
#include "game/ui/windows/qnLayerTalkWindowListener.h"
#include "runtime/scene/Layer.h"

#include <vector>

struct qnStageData;

/// The battle HUD. It owns the player's weapons, runs them every frame after the battle has moved, and turns touches
/// into their use.
class qnGameUi : public rt::Layer, public qnLayerTalkWindowListener, public qnBackbuttonAction {
public:
    /// The top-left corner of an item's button in the window.
    static rt::Vec2 getGameUiItemPos(int itemIndex) { return qnGameSkillButton::getItemPos(itemIndex); }

    /// Adds a HUD to the root of the battle scene, which gives the player control.
    static void make(rt::Node& battleRoot);

    qnGameUi();
    ~qnGameUi() override;

    /// Called once, when the battle has been built.
    void initGameUi();
    void update(float dt) override;

    /// Opens the pause window.
    void clickBackbutton() override;
    int getBackButtonPriority() const override { return getLocalZOrder(); }
    void endTalk(int tutorial) override { m_lessons.endTalk(tutorial); }
    void setPauseMode(bool on);

    qnWeapon* getCurrentMainWeapon() const { return m_mainWeapon.get(); }
    bool isAimingMagic() const { return m_dragAimer && m_dragAimer->isAiming(); }
    /// Null on a stage whose main weapon is no gun.
    qnWeaponGun* getMainGun() const;
    void resetAllCooltime();
    void showReloadRemainEffect() { m_ammoGauge->showReloadRemainEffect(); }

private:
    void initMenu();
    void initInfoUi(const qnStageData& stage);
    void initInventory(const qnStageData& stage);
    void initTowerHero();
    void initAutoAttackMenu();
    void menuCallback(int id);
    void updateCooltime(float dt);
    void updateInventoryInfo();

    // In qnGameUiTouch.cpp.
    void listenToTouches();
    bool onTouchBegan(const rt::Touch& touch);
    void onTouchMoved(const rt::Touch& touch);
    void onTouchEnded(const rt::Touch& touch);
    /// Lets go of whatever the finger holds, and uses nothing.
    void cancelTouch();
    bool isIgnoringTouches() const;
    qnGameSkillButton* getSelectedGameUiButton(rt::Vec2 point);

    std::unique_ptr<qnWeapon> m_mainWeapon;
    std::vector<qnGameSkillButton> m_buttons; ///< Filled once.
    qnGameSkillButton* m_touchedButton = nullptr;
    std::optional<qnGameUiUseDragSkill> m_dragAimer;
    std::optional<qnAmmoGauge> m_ammoGauge;
    std::optional<qnAutoAttackSwitch> m_autoAttack; ///< Empty until the player has earned it.
    qnBattleLessons m_lessons{*this};
    rt::Listener* m_keyListener = nullptr;
    bool m_pauseMode = false;
};

/// The HUD of the running battle, or null.
extern qnGameUi* g_gameUi;
