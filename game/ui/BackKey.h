#pragma once

#include "runtime/input/Listeners.h"
#include "runtime/scene/Node.h"

class qnBackbuttonAction;

/// Makes a screen the one that hears the back key: it forgets the windows of the screen before it, and hands each
/// press to the hub, which gives it to the front window or else to `receiver`. No screen behind it hears that press.
rt::Listener* takeBackKey(rt::Node& screen, qnBackbuttonAction& receiver);
