#pragma once

#include "game/ui/windows/qnWindowCommon.h"

/// The window that freezes the battle, with a button to leave it and one to go on.
class qnLayerPause : public qnWindowCommon {
public:
    /// Null when one is open already, and during the result, a tutorial or a cut-scene.
    static qnLayerPause* make(rt::Node& scene);
    static bool isExistLayerPause(const rt::Node& scene);

    bool init() override;
    void clickBackbutton() override { resumeGame(); }
    void resumeGame();

private:
    void menuCallback(int id);
    void leaveBattle(const std::string& stateName);
};
