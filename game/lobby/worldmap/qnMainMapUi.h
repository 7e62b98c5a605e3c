#pragma once

#include "runtime/scene/Layer.h"

/// The HUD of the world map: quick start, the way home, and what the player holds.
class qnMainMapUi : public rt::Layer {
public:
    /// @param firstVisit The home base has not been introduced yet, so no button leads there.
    void initMainMapUi(bool firstVisit);

private:
    static void menuCallback(int button);
    static void quickStartGame();
};
