/*
 * Shows message boxes through the host and brings each answer back to its listener. The two are
 * linked by a user value in the engine root, which showMessageBox sets under the dialog id and
 * routeDialogClick removes.
 */
#include "engine/services/qnMessageBox.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/host/qnHost.h"

namespace {

std::string listenerKey(int dialogId)
{
    return "qmb:" + std::to_string(dialogId);
}

} // namespace

qnEnginePopupListener::~qnEnginePopupListener()
{
    qnEngineRoot* root = qnEngineRoot::getInstance();
    // The list also keeps the ids of answered boxes, and such an id may by now belong to another
    // listener's box, so a key is removed only if it still leads here.
    for (const int dialogId : m_dialogIds) {
        if (root && root->getUservalue(listenerKey(dialogId)) == this)
            root->removeUserValue(listenerKey(dialogId));
    }
}

int showMessageBox(const std::string& title, const std::string& message, const std::string& button1,
                   const std::string& button2, qnEnginePopupListener* listener)
{
    const int dialogId = qnHost::get().showMessageBox({title, message, button1, button2});
    qnEngineRoot::getInstance()->setUserValue(listenerKey(dialogId), listener);
    if (listener)
        listener->m_dialogIds.push_back(dialogId);
    return dialogId;
}

void routeDialogClick(int dialogId, int button)
{
    qnLogger::log(LogLevel::Info, "nativeOnClickDialogBox %d", dialogId);
    qnEngineRoot* root = qnEngineRoot::getInstance();
    if (!root)
        return;
    auto* listener = static_cast<qnEnginePopupListener*>(root->getUservalue(listenerKey(dialogId)));
    // A key keeps its first value, so it must be freed for the next box that is given this id.
    root->removeUserValue(listenerKey(dialogId));
    // Comes last, with the key already freed, so the handler may open another box or destroy the
    // listener.
    if (listener)
        listener->clickPopupWindow(dialogId, button);
}
