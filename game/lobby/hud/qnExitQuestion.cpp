/*
 * Opens the question as a popup, remembers its id and ends the game when that popup is answered
 * with OK.
 */
#include "game/lobby/hud/qnExitQuestion.h"

#include "game/ui/Texts.h"
#include "runtime/Director.h"

void qnExitQuestion::ask(rt::Node* sceneLayer)
{
    m_popupId = qnPopupWindowManager::getInstance()->addPopupWindow(sceneLayer, getText("msg_ask_exit_game"),
                                                                    PopupButton::Ok, PopupButton::Cancel, this);
}

void qnExitQuestion::clickPopupWindow(int popupId, int button, void*)
{
    // Ignores answers to popups other than the last one asked.
    if (popupId != m_popupId)
        return;
    m_popupId = qnPopupWindowManager::NO_POPUP;
    if (button == PopupAnswer::Ok)
        rt::director().end();
}
