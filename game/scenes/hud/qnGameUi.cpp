/*
 * Assembles the battle HUD and drives it frame by frame. make places it in the scene and calls
 * initGameUi, which builds the panels, weapons, buttons and lessons and only then schedules
 * update. The stage data decides whether the player brings their own weapons or gets a fixed one,
 * and whether a timer or a road gauge is shown. While m_pauseMode is set, update refreshes the
 * counts and nothing else, so cool-downs and lessons stand still.
 */
#include "game/scenes/hud/qnGameUi.h"

#include "engine/core/qnLogger.h"
#include "game/battle/hero/qnTowerHero.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/WeaponFactory.h"
#include "game/battle/weapons/qnWeaponGun.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/scenes/hud/Loadout.h"
#include "game/scenes/hud/gauges/qnLayerStageProgressGauage.h"
#include "game/scenes/hud/gauges/qnLayerStageTimer.h"
#include "game/scenes/hud/gauges/qnLayerTowerInfo.h"
#include "game/scenes/hud/qnLayerPause.h"
#include "game/ui/BackKey.h"
#include "game/ui/feedback/qnLayerGameResource.h"
#include "runtime/Director.h"

qnGameUi* g_gameUi = nullptr;

namespace {

using ButtonType = qnGameSkillButtonData::Type;

/// By slot.
constexpr qnGameSkillButtonData BUTTONS[] = {{ButtonType::Item, 0}, {ButtonType::Item, 1},   {ButtonType::Item, 2},
                                             {ButtonType::Magic},   {ButtonType::HeroSkill}, {ButtonType::Troop}};

constexpr const char* MAIN_WEAPON_ID = "main_0";
constexpr int MAIN_WEAPON_SLOT = -1;
constexpr int HERO_Z = 2;
constexpr int PAUSE_BUTTON = 1000;

constexpr rt::Vec2 PAUSE_OFFSET{1, -1};     ///< From the safe area's top-left corner.
constexpr rt::Vec2 GAUGE_OFFSET{-95, -5};   ///< From the middle of the window's top edge.
constexpr rt::Vec2 TIMER_OFFSET{-655, -49}; ///< From the top of the window above the resource strip's right end.
constexpr float TOWER_INFO_SCALE = 0.87f;

bool dropsStones(const qnStageData& stage)
{
    return stage.id == StageId::MINI_REGIONS[MiniRegion::First] ||
           stage.id == StageId::MINI_REGIONS[MiniRegion::Second];
}

} // namespace

void qnGameUi::make(rt::Node& battleRoot)
{
    place(battleRoot, rt::make<qnGameUi>(), {.z = ZOrder::HUD})->initGameUi();
}

qnGameUi::qnGameUi()
{
    // Set in the constructor, so g_gameUi is already valid while initGameUi runs.
    g_gameUi = this;
}

qnGameUi::~qnGameUi()
{
    // A newer HUD may have been made before this one goes, and its pointer must not be cleared.
    if (g_gameUi == this)
        g_gameUi = nullptr;
}

void qnGameUi::initGameUi()
{
    listenToTouches();
    m_keyListener = takeBackKey(*this, *this);

    const qnStageData& stage = qnBattle::getCurrentStageProgress()->getCurrentStageData();
    initMenu();
    initInfoUi(stage);
    // The gauge and the main weapon are used unchecked by update, so both are made before it is
    // scheduled.
    m_ammoGauge.emplace(*this);
    initInventory(stage);
    initAutoAttackMenu();
    updateInventoryInfo();
    // Comes after the buttons and the switch, because the lessons point at them.
    m_lessons.start();
    scheduleUpdate();
}

void qnGameUi::initMenu()
{
    const rt::Vec2 corner = rt::Vec2(g_safeAreaOrigin.x, windowSize().y) + PAUSE_OFFSET * uiScale();
    addButton(*addMenu(*this), "uigame/button_pause", PAUSE_BUTTON, corner, [this](int id) { menuCallback(id); });
}

void qnGameUi::initInfoUi(const qnStageData& stage)
{
    const float s = uiScale();
    const float top = windowSize().y;
    addChild(qnLayerGameResource::make(ResourcePanel::Gold | ResourcePanel::Prisoner |
                                       (dropsStones(stage) ? ResourcePanel::Stone : 0)));
    place(*this, rt::make<qnLayerTowerInfo>(), {.scale = TOWER_INFO_SCALE * s})->initTowerInfo(qnBattle::getTower());

    if (stage.play_type == PlayType::Endless) {
        const rt::Vec2 position = rt::Vec2(qnLayerGameResource::getDefaultPos().x, top) + TIMER_OFFSET * s;
        place(*this, rt::make<qnLayerStageTimer>(), {.at = position, .scale = s})->initTimer();
    } else {
        const rt::Vec2 position = rt::Vec2(windowCentre().x, top) + GAUGE_OFFSET * s;
        place(*this, rt::make<qnLayerStageProgressGauage>(), {.at = position})->initGuage();
    }
}

void qnGameUi::initInventory(const qnStageData& stage)
{
    // A stage that names a weapon replaces the player's whole loadout: ammunition use is turned
    // off, and there are neither buttons nor a hero.
    const bool ownWeapons = stage.use_weapon.empty();
    g_isUseAmmo = ownWeapons;
    m_mainWeapon =
        makeWeapon(qnWeaponManager::getInstance()->getWeaponData(ownWeapons ? MAIN_WEAPON_ID : stage.use_weapon));
    m_mainWeapon->selectWeapon(MAIN_WEAPON_SLOT);
    if (!ownWeapons)
        return;

    // m_touchedButton points into this vector. Adding buttons later could move them and leave that
    // pointer dangling.
    for (int slot = 0; slot < std::ssize(BUTTONS); ++slot)
        m_buttons.emplace_back(*this, slot, BUTTONS[slot]);
    initTowerHero();
}

void qnGameUi::initTowerHero()
{
    // The hero is a child of the castle and not of the HUD, so without a castle there is none.
    if (qnDefaultObject* tower = qnBattle::getTower())
        place(*tower, rt::make<qnTowerHero>(), {.z = HERO_Z})->initTowerHero(makeWeapon(getHeroWeaponRow()));
}

void qnGameUi::initAutoAttackMenu()
{
    // Clears the saved state even for a player without the switch, so each battle begins with auto
    // attack off.
    qnSave::getInstance()->setAutoAttack(false);
    if (qnSave::getInstance()->isEnableAutoAttack())
        m_autoAttack.emplace(*this, [this](int id) { menuCallback(id); });
}

void qnGameUi::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnGameUi::menuCallback click=%d", id);
    if (id == PAUSE_BUTTON) {
        clickBackbutton();
        return;
    }
    // The other ids come from the switch's own buttons, so m_autoAttack is set whenever this is
    // reached.
    m_autoAttack->setAutoAttack(id == qnAutoAttackSwitch::ON_BUTTON);
    // Turning the switch off also drops the gun's current click, so it does not go on with the
    // last automatic aim.
    if (qnWeaponGun* gun = getMainGun(); gun && id == qnAutoAttackSwitch::OFF_BUTTON)
        gun->cancelClick();
}

void qnGameUi::update(float dt)
{
    if (m_pauseMode) {
        // Counts are still refreshed, so a change to the player's stock during a pause shows at
        // once.
        updateInventoryInfo();
        return;
    }
    m_lessons.update(dt);
    // Not before now, so that the press that closed the pause window does not open it again.
    m_keyListener->setEnabled(true);
    updateCooltime(dt);
    updateInventoryInfo();
    if (const qnWeaponGun* gun = getMainGun())
        m_ammoGauge->updateReloadInfo(*gun, dt);
    if (m_autoAttack)
        m_autoAttack->update(dt);
}

void qnGameUi::updateCooltime(float dt)
{
    // The main weapon is in no button and needs its own update. On a stage with a fixed weapon it
    // is the only one to run.
    m_mainWeapon->update(dt);
    for (qnGameSkillButton& button : m_buttons)
        button.updateCooltime(dt);
}

void qnGameUi::updateInventoryInfo()
{
    for (qnGameSkillButton& button : m_buttons)
        button.updateInventoryInfo();
}

void qnGameUi::resetAllCooltime()
{
    for (qnGameSkillButton& button : m_buttons)
        button.resetCooltime();
}

qnWeaponGun* qnGameUi::getMainGun() const
{
    // The cast gives null for any other kind of weapon, so callers must check the result.
    return dynamic_cast<qnWeaponGun*>(m_mainWeapon.get());
}

void qnGameUi::clickBackbutton()
{
    // The back key is switched off only if the window did open. update switches it on again in the
    // first frame that is not paused.
    if (qnLayerPause::make(*rt::director().runningScene()))
        m_keyListener->setEnabled(false);
}

void qnGameUi::setPauseMode(bool on)
{
    m_pauseMode = on;
    // A finger that is down when the pause begins is let go, so that lifting it later neither uses
    // a button nor leaves the weapon firing.
    if (on)
        cancelTouch();
}
