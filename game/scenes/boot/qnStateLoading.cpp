/*
 * Takes the game from the logo through the title to its next scene, with one branch of update run
 * on each frame. The first frame starts the game up, and each later one loads a group until none
 * is left. The title replaces the logo on the way, or straight after the last group if loading was
 * quick. The two optional times tell update how far it has come, so each is set at the end of the
 * step that it records.
 */
#include "game/scenes/boot/qnStateLoading.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/resource/qnResourceManager.h"
#include "engine/services/qnAccountIds.h"
#include "engine/services/qnAdNetworks.h"
#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnLib.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/scenes/boot/qnLayerLoading.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"
#include "runtime/Director.h"
#include "runtime/core/Files.h"

#include <algorithm>

namespace {

constexpr std::string_view SOUND_GROUP = "sound_res";
constexpr std::string_view RESOURCE_GROUPS[] = {
    SOUND_GROUP,      "main_res",         "main_animation",   "ammo_res",      "ammo_animation",     "ammo_list",
    "background_res", "building_res",     "building_list",    "castle_res",    "castle_animation",   "castle_list",
    "effect_res",     "effect_animation", "effect_list",      "help_res",      "hero_res",           "hero_animation",
    "hero_list",      "inapp_res",        "npc_res",          "npc_animation", "npc_list",           "prologue_res",
    "ui_old_res",     "ui_res",           "ui_animation",     "ui_list",       "uigame_res",         "uigame_animation",
    "uiworld_res",    "result_res",       "result_animation", "soldiers_res",  "soldiers_animation", "soldiers_list",
    "wmap_res",       "wmap_animation",   "wmap_list",        "wmapnpc_res",   "wmapnpc_animation",  "wmapnpc_list",
};
// Counts from the front of the list, so these are sound_res, main_res, main_animation and
// ammo_res. Reordering the groups changes what is loaded when the title, whose pictures have ids
// under main/, goes up.
constexpr std::size_t GROUPS_BEFORE_TITLE = 4;

constexpr std::int64_t LOGO_MILLISECONDS = 1200;
// Counted from when the title goes up, but checked only once all the groups are in. A title that
// has already stood through 3000 ms of loading therefore closes on the next frame.
constexpr std::int64_t TITLE_MILLISECONDS = 1000;

constexpr float LOGO_TILE_WIDTH = 64;
constexpr float LOGO_RAISE = 20;

constexpr const char* TITLE_PICTURE = "main/main_0";
constexpr const char* TITLE_NAME = "main/main_1";
constexpr const char* TITLE_BADGE = "main/main_2";
constexpr rt::Vec2 NAME_POS{570, 403};     ///< In the picture.
constexpr rt::Vec2 BADGE_OFFSET{16, -2};   ///< From the window's top-left corner.
// The -480 is half the width of the footer's box, which centres it: at scale 1 in a window 1280
// wide, the box runs from 160 to 1120. Change the two together.
constexpr rt::Vec2 FOOTER_OFFSET{-480, 7}; ///< From the middle of the window's bottom edge.
constexpr rt::Vec2 FOOTER_BOX{960, 60};
constexpr int FOOTER_FONT_SIZE = 22;
constexpr int FOOTER_Z = 1000;

// The same flag that the world map's main_intro cut-scene sets.
constexpr int PROLOGUE_SCENE = 0;

} // namespace

bool qnStateLoading::init()
{
    scheduleUpdate();
    return true;
}

void qnStateLoading::update(float)
{
    const std::int64_t now = qnLib::getTimeMilliSec();
    if (!m_startTime) {
        startUp();
    } else if (m_groupsLoaded < std::size(RESOURCE_GROUPS)) {
        loadResource();
        // Both conditions must hold: if the fourth group is in after 700 ms, loading goes on
        // behind the logo until 1200 ms have passed. The time was read before this frame's load,
        // so what that load took counts from the next frame.
        if (!m_titleTime && now - *m_startTime >= LOGO_MILLISECONDS && m_groupsLoaded >= GROUPS_BEFORE_TITLE)
            showTitle();
    } else if (!m_titleTime) {
        // All the groups came in before the logo's time was up. The rest of that time is not
        // waited out.
        showTitle();
    } else if (now - *m_titleTime >= TITLE_MILLISECONDS || now < *m_titleTime) {
        // A clock that was set back must not hold the title for hours.
        endLoading();
    }
}

// The window sizes and the resource path come first, as the logo is laid out and loaded with them.
// The start time is taken last, so the logo's time leaves out the start-up work.
void qnStateLoading::startUp()
{
    initAppSizeInfo();
    qnFile::setResourceRootPath("res");
    rt::director().files().setSearchPaths({"res/"});

    qnGame& game = *qnGame::getInstance();
    game.init();
    game.receiveAdmobRatio();
    game.receiveAdTime();
    game.initShader();

    qnResourceManager::getInstance()->loadResourceFile("loading_res.xml", false);
    initLogoLayer();
    m_startTime = qnLib::getTimeMilliSec();
}

void qnStateLoading::initLogoLayer()
{
    qnLogger::log(LogLevel::Debug, "qnStateLoading::initLogoLayer()");
    m_logoLayer = place(*this, rt::make<rt::Layer>(), {});

    const rt::Vec2 window = windowSize();
    // Cut to whole pixels, and at least 1 so that the division below cannot be by zero.
    const int tileWidth = std::max(1, static_cast<int>(LOGO_TILE_WIDTH * uiScale()));
    // The extra tile covers what the division drops. In a window 1000 wide with tiles of 96, ten
    // tiles reach 960 and the eleventh covers the rest.
    const int tileCount = static_cast<int>(window.x) / tileWidth + 1;
    qnLogger::log(LogLevel::Debug, "winSize.x = %f, winSize.y = %f, bgWidth = %d, size=%d", window.x, window.y,
                  tileWidth, tileCount);
    for (int i = 0; i < tileCount; ++i) {
        const Placement tile{.at = {i * tileWidth, window.y}, .anchor = rt::ANCHOR_TOP_LEFT, .scale = g_fillScale.y};
        if (!place(*m_logoLayer, qnSpriteManager::makeResourceSprite("loading/logo_color"), tile))
            qnLogger::log(LogLevel::Debug, "qnStateLoading::initLogoLayer() bgSprite is NULL");
    }

    const Placement logo{.at = windowCentre() + rt::Vec2(0, LOGO_RAISE * uiScale()), .scale = uiScale(), .z = 1};
    if (!place(*m_logoLayer, rt::Sprite::createFromFile("loading/logo.png"), logo))
        qnLogger::log(LogLevel::Debug, "qnStateLoading::initLogoLayer() sprLogo is NULL");
}

void qnStateLoading::loadResource()
{
    // The index moves on before the load, so the counts below include this group: 1 means that the
    // first has just been loaded, while the logo is still up.
    const std::string_view group = RESOURCE_GROUPS[m_groupsLoaded++];
    qnResourceManager::getInstance()->loadResourceFile(std::string(group) + ".xml", group == SOUND_GROUP);
    if (m_groupsLoaded == 1)
        qnAdmob_loadRequest(false, ADMOB_UNIT_ID);
    if (m_groupsLoaded == std::size(RESOURCE_GROUPS))
        qnEngineRoot::getCountryCode(); // For its line in the log.
}

void qnStateLoading::showTitle()
{
    m_logoLayer->removeFromParent();

    const float s = uiScale();
    qnSprite* picture = addSprite(*this, TITLE_PICTURE,
                                  {.at = windowCentre(), .anchor = rt::ANCHOR_CENTRE, .scale = g_defaultScaleMax.x});
    // A child of the picture, so it keeps its place in the painting at any scale. The badge and
    // the footer hang from the window's edges instead and use the interface scale.
    addSprite(*picture, TITLE_NAME, {.at = NAME_POS});
    addSprite(*this, TITLE_BADGE,
              {.at = rt::Vec2(0, windowSize().y) + BADGE_OFFSET * s, .anchor = rt::ANCHOR_TOP_LEFT, .scale = s});

    const TextLook footer{getTextureFontSize(FOOTER_FONT_SIZE), FOOTER_BOX * s, rt::HAlign::Centre, rt::VAlign::Bottom};
    addText(*this, getText("msg_title_footer"), footer,
            {.at = rt::Vec2(windowCentre().x, 0) + FOOTER_OFFSET * s, .anchor = rt::ANCHOR_BOTTOM_LEFT, .z = FOOTER_Z})
        ->enableShadow();
    qnLayerLoading::addLoadingAnimation(*this, 0);
    m_titleTime = qnLib::getTimeMilliSec();
}

// Chooses among three scenes: the intro while the prologue's flag is unset, the world map while
// the first-result tutorial is incomplete, and otherwise the home base.
void qnStateLoading::endLoading()
{
    qnGame& game = *qnGame::getInstance();
    // The title is still on the screen here, so its sprites are only put down for removal.
    for (const char* spriteId : {TITLE_PICTURE, TITLE_NAME, TITLE_BADGE})
        game.addReservedRemoveSprite(spriteId);

    const qnSave& save = *qnSave::getInstance();
    const bool isFirstRun = !save.isSeeCinemaScene(PROLOGUE_SCENE);
    game.wqServerLog("access", qnEngineRoot::getVersionString(), STORE_NAME, isFirstRun ? 1 : 0);
    if (isFirstRun)
        switchState(StateName::INTRO);
    else
        switchState(save.isCompleteTutorial(Tutorial::FirstResult) ? StateName::MAIN : StateName::MAIN_MAP);
}
