/*
 * Switches the main weapon's updates and the stage progress together through setHeld(), and the
 * map separately. A hold should be paired with a release, which undoes all three.
 */
#include "game/scenes/tutorial/BattleHold.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/weapons/qnWeapon.h"

namespace {

void setHeld(bool held)
{
    // There may be no current main weapon; the stage is held all the same.
    if (qnWeapon* weapon = qnBattle::getListener().getCurrentMainWeapon())
        weapon->setStopUpdate(held);
    qnBattle::getCurrentStageProgress()->setTutorialMode(held);
}

} // namespace

void holdBattleForTutorial(bool pauseMap)
{
    setHeld(true);
    if (pauseMap)
        qnBattle::getCurrentGameMap()->pauseGame();
}

void releaseBattleFromTutorial()
{
    setHeld(false);
    // Done whether or not the hold paused the map, so the caller need not remember which it asked
    // for.
    qnBattle::getCurrentGameMap()->resumeGame();
}
