/*
 * Builds the battle screen and answers what the battle asks of it. The scene's init makes one
 * qnLayerStage, whose initStage registers itself as the battle's listener, sets up the map and the
 * stage progress from g_currentStageData, and then either plays the opening cut-scene or makes the
 * HUD. The global must therefore be filled before the scene is created. Several listener methods
 * pass their call on to g_gameUi and give a neutral answer, or do nothing, while it is null.
 */
#include "game/scenes/stage/qnStateGame.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/save/qnSave.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/result/qnGameResult.h"
#include "game/scenes/story/qnLayerCinemaScene.h"
#include "game/scenes/tutorial/qnActionShowTutorial.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/feedback/qnLayerGameResource.h"
#include "runtime/Director.h"

qnStageData g_currentStageData;

namespace {
constexpr float BOSS_TUTORIAL_DELAY = 2; ///< Seconds for the boss to come into view.
}

bool qnStateGame::init()
{
    qnGame::getInstance()->initShowDebugInfo(this);
    place(*this, rt::make<qnLayerStage>(), {})->initStage();
    return true;
}

void qnLayerStage::initStage()
{
    qnBattle::setListener(this);
    auto* map = rt::make<qnGameMap>();
    addChild(map);
    qnBattle::initStageProgress(g_currentStageData);
    map->initGameMap("back_" + g_currentStageData.background);

    const qnCinemaSceneFile opening = getCinemaSceneFile(g_currentStageData.id, false);
    // A negative index means that the stage has no opening scene to play. A scene already seen is
    // skipped: qnLayerCinemaScene::handOver marks it when it ends, then clears the cinema flag and
    // makes the HUD on this layer, so this branch makes none.
    if (opening.index >= 0 && !qnSave::getInstance()->isSeeCinemaScene(opening.index)) {
        place(*this, rt::make<qnLayerCinemaScene>(), {.z = ZOrder::COVER})
            ->initCinemaScene(opening.file, CinemaMode::StageStart, opening.index);
        qnBattle::getCurrentStageProgress()->setCinemaScene(true);
    } else {
        qnGameUi::make(*this);
    }

    // Places the castle and the camera before the first frame is drawn.
    if (qnDefaultObject* tower = map->getTower())
        tower->update(0);
}

void qnLayerStage::showResult(bool cleared)
{
    qnGameResult::make(cleared);
}

void qnLayerStage::showEndCinemaScene(const std::string& file, int sceneIndex)
{
    // Unlike the opening, this goes on the running scene and not on this layer. When it ends it
    // opens the result as cleared, and the cinema flag stays set.
    place(*rt::director().runningScene(), rt::make<qnLayerCinemaScene>(), {.z = ZOrder::COVER})
        ->initCinemaScene(file, CinemaMode::StageEnd, sceneIndex);
    qnBattle::getCurrentStageProgress()->setCinemaScene(true);
}

bool qnLayerStage::showWarpTutorial()
{
    return qnTutorial::getInstance()->showTutorial(g_gameUi, Tutorial::Warp, g_gameUi, true);
}

void qnLayerStage::showBossTutorial(std::int64_t bossId)
{
    auto* trigger = rt::make<qnActionShowTutorial>();
    qnBattle::getCurrentGameMap()->addChild(trigger);
    trigger->initShowTutorial(BOSS_TUTORIAL_DELAY, Tutorial::BossAppears, bossId);
}

bool qnLayerStage::isAimingMagic() const
{
    return g_gameUi && g_gameUi->isAimingMagic();
}

qnWeapon* qnLayerStage::getCurrentMainWeapon()
{
    // Callers must be ready for null, which is the answer for as long as there is no HUD.
    return g_gameUi ? g_gameUi->getCurrentMainWeapon() : nullptr;
}

void qnLayerStage::resetAllCooltime()
{
    if (g_gameUi)
        g_gameUi->resetAllCooltime();
}

void qnLayerStage::showReloadRemainEffect()
{
    if (g_gameUi)
        g_gameUi->showReloadRemainEffect();
}

rt::Vec2 qnLayerStage::getResourceStripPos() const
{
    return qnLayerGameResource::getDefaultPos();
}

rt::Vec2 qnLayerStage::getGameUiItemPos(int itemIndex) const
{
    return qnGameUi::getGameUiItemPos(itemIndex);
}
