#pragma once

#include "game/battle/stage/qnBattleListener.h"
#include "game/data/tables/battle/qnStageData.h"
#include "game/scenes/qnState.h"

/// The stage that the next battle scene is built from.
extern qnStageData g_currentStageData;

/// The battle scene.
class qnStateGame : public qnState<qnStateGame> {
public:
    bool init();
};

/// The root of the battle scene: the map, and over it the HUD. It answers all that the battle asks of its screen.
class qnLayerStage : public rt::Layer, public qnBattleListener {
public:
    void initStage();

    void showResult(bool cleared) override;
    void showEndCinemaScene(const std::string& file, int sceneIndex) override;
    bool showWarpTutorial() override;
    void showBossTutorial(std::int64_t bossId) override;
    bool isAimingMagic() const override;
    qnWeapon* getCurrentMainWeapon() override;
    void resetAllCooltime() override;
    void showReloadRemainEffect() override;
    rt::Vec2 getResourceStripPos() const override;
    rt::Vec2 getGameUiItemPos(int itemIndex) const override;
};
