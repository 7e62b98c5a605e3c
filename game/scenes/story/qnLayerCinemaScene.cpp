#include "game/scenes/story/qnLayerCinemaScene.h"

#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/data/save/qnSave.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/result/qnGameResult.h"
#include "game/ui/windows/qnModalLayer.h"
#include "runtime/input/Listeners.h"

void qnLayerCinemaScene::initCinemaScene(const std::string& file, CinemaMode mode, int sceneIndex)
{
    m_mode = mode;
    m_sceneIndex = sceneIndex;
    // A popup that opens meanwhile lies behind, and must still hear its taps; it takes every touch itself.
    addTouchListener({.began = [](const rt::Touch&) { return !qnModalLayer::isHoldingTalks(); }, .swallows = true});
    // A lesson that came with the screen would be read under the scene's veil, while the scene pans away from what it
    // names; it waits, and its box shows once the scene is over.
    qnModalLayer::holdTalksOutside(*this);
    m_manager.initScene(file);
    m_manager.startScene();
    scheduleUpdate();
}

void qnLayerCinemaScene::update(float dt)
{
    m_manager.update(dt);
    if (!m_manager.isEnd())
        return;
    m_manager.endCinema();
    // Its pans aim at points, and may leave a banner under the HUD.
    if (g_windowForcinemaMoveMap)
        g_windowForcinemaMoveMap->settleClearOfHud();
    handOver();
    removeFromParent();
}

void qnLayerCinemaScene::handOver()
{
    if (m_mode != CinemaMode::StageStart && m_mode != CinemaMode::StageEnd)
        return;
    qnSave::getInstance()->setSeeCinemaScene(m_sceneIndex);
    qnSave::getInstance()->saveGame();
    if (m_mode == CinemaMode::StageStart) {
        qnBattle::getCurrentStageProgress()->setCinemaScene(false);
        qnGameUi::make(*getParent());
    } else {
        // The battle stays still behind the result, as the scene left it: it is over.
        qnGameResult::make(true);
    }
}
