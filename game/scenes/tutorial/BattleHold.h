#pragma once

/// Stops the stage and the main weapon while a lesson is read. The battle's objects go on unless `pauseMap` is set.
void holdBattleForTutorial(bool pauseMap);
void releaseBattleFromTutorial();
