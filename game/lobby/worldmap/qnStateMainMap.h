#pragma once

#include "game/data/hub/qnBackbuttonAction.h"
#include "game/lobby/hud/qnExitQuestion.h"
#include "game/scenes/qnState.h"

class qnMainMap;

/// The world-map scene: the map, its HUD, and each of the map's cut-scenes the first time that it is due.
class qnStateMainMap : public qnState<qnStateMainMap>, public qnBackbuttonAction {
public:
    bool init();

    /// Goes to the home base or, until that has been introduced, offers to leave the game.
    void clickBackbutton() override;
    int getBackButtonPriority() const override { return getLocalZOrder(); }

private:
    void checkAndShowCinemaScene(qnMainMap& map);

    bool m_exitsOnBack = false;
    qnExitQuestion m_exitQuestion;
};
