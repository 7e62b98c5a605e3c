/*
 * Puts the world-map scene together: the HUD, the map under it and at most one cut-scene for each
 * visit. Whether the first-result tutorial is complete is read once in init, and that one flag
 * decides both whether the HUD has a home button and what the back key does.
 */
#include "game/lobby/worldmap/qnStateMainMap.h"

#include "engine/audio/qnBGM.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/hud/LobbyHud.h"
#include "game/lobby/worldmap/qnMainMap.h"
#include "game/lobby/worldmap/qnMainMapUi.h"
#include "game/scenes/story/qnLayerCinemaScene.h"
#include "game/ui/BackKey.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "game/ui/feedback/qnLayerFadeIn.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int HUD_Z = 1;
constexpr float FIRST_FADE_IN_SECONDS = 3;

struct MapCutScene {
    int index;
    std::optional<int> division; ///< Any, when empty.
    const char* file;
    CinemaMode mode;
};

/// The first that is due plays.
constexpr MapCutScene CUT_SCENES[] = {
    {0, {}, "scene/main_intro.xml", CinemaMode::FirstMap},
    {1, 1, "scene/first_underworld.xml", CinemaMode::Map},
    {2, 2, "scene/scene_map_61.xml", CinemaMode::Map},
    {13, 4, "scene/second_main_map.xml", CinemaMode::Map},
};

// A row without a division is due until it has been seen, wherever the player is. With rows 0 and
// 1 seen and the player in division 2, the row with index 2 is the one that plays.
bool isDue(const MapCutScene& scene)
{
    return !qnSave::getInstance()->isSeeCinemaScene(scene.index) &&
           (!scene.division || scene.division == getMapDivisionByCurrentProgress());
}

} // namespace

bool qnStateMainMap::init()
{
    takeBackKey(*this, *this);
    qnBGM::getInstance()->play(Music::WORLD);
    m_exitsOnBack = !qnSave::getInstance()->isCompleteTutorial(Tutorial::FirstResult);

    qnMainMapUi* hud = place(*this, rt::make<qnMainMapUi>(), {.z = HUD_Z});
    hud->initMainMapUi(m_exitsOnBack);
    // The map joins the scene before initMainMap, which needs the parent, and the HUD already
    // exists so that the map can be kept clear of it.
    auto* map = rt::make<qnMainMap>();
    addChild(map);
    keepMapClearOfHud(*map, *hud);
    map->initMainMap();
    g_windowForcinemaMoveMap = map;
    checkAndShowCinemaScene(*map);
    return true;
}

void qnStateMainMap::checkAndShowCinemaScene(qnMainMap& map)
{
    const MapCutScene* scene = std::ranges::find_if(CUT_SCENES, isDue);
    if (scene == std::end(CUT_SCENES))
        return;
    // Marked and saved before it plays, so a game closed halfway through does not show it again.
    // Other scenes that are due stay unmarked and wait for a later visit.
    qnSave::getInstance()->setSeeCinemaScene(scene->index);
    qnSave::getInstance()->saveGame();

    if (scene->mode == CinemaMode::FirstMap)
        place(*this, rt::make<qnLayerFadeIn>(), {.z = ZOrder::COVER})->initLayer(FIRST_FADE_IN_SECONDS, true);
    else
        map.resetZoom();
    place(*this, rt::make<qnLayerCinemaScene>(), {.z = ZOrder::MAP_CUT_SCENE})
        ->initCinemaScene(scene->file, scene->mode, qnLayerCinemaScene::NO_SCENE_INDEX);
}

void qnStateMainMap::clickBackbutton()
{
    if (m_exitsOnBack)
        m_exitQuestion.ask(this);
    else
        switchState(StateName::MAIN);
}
