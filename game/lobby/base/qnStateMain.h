#pragma once

#include "game/scenes/qnState.h"

/// The scene of the home base: the base itself, under its HUD.
class qnStateMain : public qnState<qnStateMain> {
public:
    bool init();
};
