#pragma once

#include "game/ui/windows/qnPopupWindowManager.h"

/// Asks whether to leave the game, and ends it on OK. The screen that asks keeps it as a member.
class qnExitQuestion : public qnPopupWindowListener {
public:
    void ask(rt::Node* sceneLayer);
    void clickPopupWindow(int popupId, int button, void* data) override;

private:
    int m_popupId = qnPopupWindowManager::NO_POPUP;
};
