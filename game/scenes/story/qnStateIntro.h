#pragma once

#include "game/scenes/qnState.h"
#include "game/scenes/story/qnLayerCommonCinema.h"

/// The prologue of a first run, which leads to the world map and cannot be skipped.
class qnStateIntro : public qnState<qnStateIntro>, public qnLayerCommonCinemaListener {
public:
    bool init();
    void onEndScene() override;
};
