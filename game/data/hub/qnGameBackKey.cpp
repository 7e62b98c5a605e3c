#include "engine/core/qnLogger.h"
#include "game/data/hub/qnBackbuttonAction.h"
#include "game/data/hub/qnGame.h"

#include <algorithm>
#include <cstdint>

qnBackbuttonAction::~qnBackbuttonAction()
{
    if (qnGame* game = qnGame::getInstance())
        game->removeKeyboardListenerForBackButton(this);
}

void qnGame::addKeyboardListenerForBackButton(qnBackbuttonAction* receiver)
{
    if (receiver && std::ranges::count(m_backReceivers, receiver) == 0)
        m_backReceivers.insert(m_backReceivers.begin(), receiver);
}

void qnGame::removeKeyboardListenerForBackButton(qnBackbuttonAction* receiver)
{
    std::erase(m_backReceivers, receiver);
}

void qnGame::clickBackButton(qnBackbuttonAction* caller)
{
    qnLogger::log(LogLevel::Debug, "qnGame::clickBackButton %x",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(caller)));
    if (m_backReceivers.empty()) {
        if (caller)
            caller->clickBackbutton();
        return;
    }
    qnBackbuttonAction* front =
        *std::ranges::max_element(m_backReceivers, {}, &qnBackbuttonAction::getBackButtonPriority);
    if (front->getBackButtonPriority() >= 0)
        front->clickBackbutton();
}
