/*
 * Gives battle code access to the running map, stage progress and listener through weak
 * references, so nothing here keeps them alive. The castle and the object manager are reached
 * through the map.
 */
#include "game/battle/stage/qnBattle.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/stage/qnStageProgress.h"

namespace {

rt::WeakRef<qnGameMap> g_map;
rt::WeakRef<qnStageProgress> g_stageProgress;
rt::WeakRef<qnBattleListener> g_listener;
qnBattleListener g_noScreen;

} // namespace

namespace qnBattle {

void setCurrentGameMap(qnGameMap* map)
{
    g_map = map;
}

qnGameMap* getCurrentGameMap()
{
    return g_map;
}

qnAppObjectManager* getAppObjectManager()
{
    return g_map ? g_map->getAppObjectManager() : nullptr;
}

qnDefaultObject* getTower()
{
    return g_map ? g_map->getTower() : nullptr;
}

void initStageProgress(const qnStageData& stage)
{
    g_stageProgress = rt::make<qnStageProgress>();
    g_stageProgress->initStage(stage);
    // A map must be registered by now. As its child the progress stays alive, which the weak
    // reference alone would not ensure.
    g_map->addChild(g_stageProgress);
}

qnStageProgress* getCurrentStageProgress()
{
    return g_stageProgress;
}

void setListener(qnBattleListener* listener)
{
    g_listener = listener;
}

qnBattleListener& getListener()
{
    return g_listener ? *g_listener : g_noScreen;
}

} // namespace qnBattle
