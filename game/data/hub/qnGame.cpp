/*
 * Builds the hub, fills its tables and save, and offers the sounds and the grey shader to the rest
 * of the game. The constructor only makes the singletons; init() then reads the constants and
 * tables, loads the save and turns to the games service, in that order. playSound() asks the save
 * whether sound is on, so it follows the player's setting at each call.
 */
#include "game/data/hub/qnGame.h"

#include "engine/audio/qnBGM.h"
#include "engine/core/qnLogger.h"
#include "engine/resource/qnResourceManager.h"
#include "engine/sprite/qnSpriteManager.h"
#include "engine/ui/qnMenu.h"
#include "game/data/hub/qnPurchase.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnEffectManager.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/data/tables/qnShop.h"
#include "game/data/tables/qnStringManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradeManager.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "runtime/Director.h"
#include "runtime/audio/Audio.h"
#include "runtime/render/Shader.h"

/// In the order of their making.
struct qnGame::Singletons {
    // Members are made in the order they are declared below, whatever the order here: the popups
    // come after the regions and before the shop.
    explicit Singletons(qnScreenFlow& screens)
        : tutorial(screens.createTutorial()), popups(screens.createPopupWindowManager()),
          notifications(screens.createScreenNotificationManager())
    {}

    qnScreenFlow::Owned tutorial;
    // The save is made further down, so it is looked up when the question is asked and not while
    // this is built.
    qnBGM bgm{[] { return qnSave::getInstance()->isUseBgm(); }};
    qnStringManager strings;
    qnGameObjectManager objects;
    qnEffectManager effects;
    qnWeaponManager weapons;
    qnUpgradeManager castleUpgrades;
    qnStageManager stages;
    qnRegionManager regions;
    qnScreenFlow::Owned popups;
    qnShop shop;
    qnFortuneCookieManager fortuneCookies;
    qnSave save;
    qnUpgrade upgrades;
    qnUpgradePartsManager parts;
    qnPurchase purchase;
    qnScreenFlow::Owned notifications;
};

qnGame::qnGame(qnScreenFlow& screenFlow)
    : m_screenFlow(screenFlow), m_singletons(std::make_unique<Singletons>(screenFlow))
{}

qnGame::~qnGame()
{
    // Runs before the members are destroyed, while the singletons still exist.
    resetAppConst();
}

void qnGame::init()
{
    resetGameData();
    qnSave& save = m_singletons->save;
    save.initSaveData();
    save.loadGame();

    // A later init() keeps the handle it already has.
    if (!m_gameCenter)
        m_gameCenter = gcInit(this);
    // With no earlier try on record the value is empty and counts as a success, so the first
    // launch signs in; only a recorded failure holds it back.
    if (save.isGCSignInSuccess().value_or(true))
        gcSignIn();
}

void qnGame::resetGameData()
{
    // Constants come first, then the tables in the order of their making. The save is not touched,
    // so a call from outside init() rereads the tables without loading the game.
    initGameConst();
    initAppConst();
    m_singletons->strings.init();
    m_singletons->objects.init();
    m_singletons->effects.init();
    m_singletons->weapons.init();
    m_singletons->castleUpgrades.init();
    m_singletons->stages.init();
    m_singletons->regions.init();
    m_singletons->shop.init();
    m_singletons->fortuneCookies.init();
    m_singletons->upgrades.init();
    m_singletons->parts.init();
    m_screenFlow.initScreenNotificationManager();
}

void qnGame::initShader()
{
    // Later calls keep the first shader, which the disabled menu items share.
    if (m_greyScale)
        return;
    qnLogger::log(LogLevel::Debug, "init m_glProgramStateGryScale");
    m_greyScale = rt::Shader::createFromFile("shaders/greyScale.fsh");
    setDisabledMenuShader(m_greyScale);
}

rt::Shader* qnGame::getGlProgramStateGreyScale() const
{
    return m_greyScale;
}

int qnGame::playSound(const std::string& name, float volume)
{
    if (name.empty() || !m_singletons->save.isUseSound())
        return rt::NO_AUDIO;
    const qnSoundData& sound = qnResourceManager::getInstance()->getSoundData(name);
    if (sound.type.empty())
        return rt::NO_AUDIO;
    // The type serves as the file extension: "sound/snd_bomb" with the type "ogg" plays
    // "sound/snd_bomb.ogg". This is why an empty type ends the call above.
    return rt::director().audio().play(name + "." + sound.type, false, volume);
}

void qnGame::loadSpriteToMemory(const std::string& spriteId)
{
    qnSpriteManager::loadSpriteTexture(spriteId);
}
