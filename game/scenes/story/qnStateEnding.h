#pragma once

#include "game/scenes/qnState.h"
#include "game/scenes/story/qnLayerCommonCinema.h"
#include "game/scenes/story/qnLayerTextRoll.h"

/// The end of the episode whose last region has just been cleared: slides for the first, a roll of text for the
/// second. Both lead to the home base.
class qnStateEnding : public qnState<qnStateEnding>,
                      public qnLayerCommonCinemaListener,
                      public qnLayerTextRollListener {
public:
    bool init();
    void onEndScene() override;
    void onEndRoll() override;

private:
    void showSlides();
    void showRoll();
};
