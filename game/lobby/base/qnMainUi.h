#pragma once

#include "game/data/hub/qnBackbuttonAction.h"
#include "game/lobby/hud/qnExitQuestion.h"
#include "runtime/scene/Layer.h"

/// The HUD of the home base: four buttons and the status bars. With no window open, the back key asks to leave.
class qnMainUi : public rt::Layer, public qnBackbuttonAction {
public:
    void initMainUi();

    void clickBackbutton() override { m_exitQuestion.ask(getParent()); }
    int getBackButtonPriority() const override { return getLocalZOrder(); }

private:
    void menuCallback(int id);

    qnExitQuestion m_exitQuestion;
};
