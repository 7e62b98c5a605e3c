/*
 * Clears the hub's back-button listeners, then adds a key listener to the screen that passes a
 * released back key to the hub.
 */
#include "game/ui/BackKey.h"

#include "game/data/hub/qnGame.h"

rt::Listener* takeBackKey(rt::Node& screen, qnBackbuttonAction& receiver)
{
    qnGame::getInstance()->clearAllKeyboardListenerForBackButton();
    // Holds the receiver by reference, so it must outlive the listener.
    const auto released = [&receiver](rt::Key key) {
        if (key == rt::Key::Back)
            qnGame::getInstance()->clickBackButton(&receiver);
    };
    return screen.addKeyListener({.released = released, .swallows = true});
}
