/*
 * Gives a press of the back button to a single receiver. Receivers sit in m_backReceivers as bare
 * pointers that the hub does not own, so a receiver takes itself out in its destructor.
 * clickBackButton looks for the foremost one by priority and, at equal priority, by the place of
 * its node in the scene.
 */
#include "engine/core/qnLogger.h"
#include "game/data/hub/qnBackbuttonAction.h"
#include "game/data/hub/qnGame.h"
#include "runtime/scene/Node.h"

#include <algorithm>
#include <cstdint>

namespace {

/// The registry's order says nothing of what the player sees: a board that registers when its pop-in ends may lie
/// behind a popup that registered before it.
bool isInFrontOf(const qnBackbuttonAction& receiver, const qnBackbuttonAction& other)
{
    if (receiver.getBackButtonPriority() != other.getBackButtonPriority())
        return receiver.getBackButtonPriority() > other.getBackButtonPriority();
    const rt::Node* node = receiver.getBackButtonNode();
    const rt::Node* otherNode = other.getBackButtonNode();
    return node && otherNode && node->isInFrontOf(*otherNode);
}

} // namespace

qnBackbuttonAction::~qnBackbuttonAction()
{
    if (qnGame* game = qnGame::getInstance())
        game->removeKeyboardListenerForBackButton(this);
}

void qnGame::addKeyboardListenerForBackButton(qnBackbuttonAction* receiver)
{
    // The newest goes to the front. Adding a receiver again changes nothing, not even its place.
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
    // The caller matters only here; once there are receivers, they alone decide who gets the
    // press.
    if (m_backReceivers.empty()) {
        if (caller)
            caller->clickBackbutton();
        return;
    }
    qnBackbuttonAction* front = m_backReceivers.front();
    for (qnBackbuttonAction* receiver : m_backReceivers) {
        // A tie, or a missing node, keeps the current front, which registered later than the one
        // compared with it.
        if (isInFrontOf(*receiver, *front))
            front = receiver;
    }
    // A negative priority in front swallows the press: no receiver behind it is asked.
    if (front->getBackButtonPriority() >= 0)
        front->clickBackbutton();
}
