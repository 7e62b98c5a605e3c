#pragma once

class qnAppObjectManager;
class qnBattleListener;
class qnDefaultObject;
class qnGameMap;
class qnStageProgress;
struct qnStageData;

/// The battle that is running. Each getter answers null outside a battle.
namespace qnBattle {

/// The map registers itself; the registration ends with it.
void setCurrentGameMap(qnGameMap* map);
qnGameMap* getCurrentGameMap();
qnAppObjectManager* getAppObjectManager();
/// The castle. Null also on a stage that has none.
qnDefaultObject* getTower();

/// Starts the stage on the current map. Call it before qnGameMap::initGameMap, which reads the stage.
void initStageProgress(const qnStageData& stage);
qnStageProgress* getCurrentStageProgress();

/// The registration ends with the listener.
void setListener(qnBattleListener* listener);
/// While none is registered, one that does nothing.
qnBattleListener& getListener();

} // namespace qnBattle
