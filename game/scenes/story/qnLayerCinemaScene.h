#pragma once

#include "game/scenes/story/qnCinemaSceneManager.h"
#include "runtime/scene/Layer.h"

/// What follows a cut-scene.
enum class CinemaMode {
    StageStart, ///< The battle begins, and its HUD joins the player's parent.
    FirstMap,   ///< Nothing.
    Map,        ///< Nothing.
    StageEnd,   ///< The result of the cleared stage opens over the battle, which stays still.
};

/// Plays a cut-scene file, keeps every touch from what lies behind but a popup, hands over and removes itself.
class qnLayerCinemaScene : public rt::Layer {
public:
    static constexpr int NO_SCENE_INDEX = -1;

    /// @param sceneIndex Under which the save remembers a stage's cut-scene once it has been seen to its end.
    void initCinemaScene(const std::string& file, CinemaMode mode, int sceneIndex);
    void update(float dt) override;

private:
    void handOver();

    qnCinemaSceneManager m_manager{*this};
    CinemaMode m_mode = CinemaMode::Map;
    int m_sceneIndex = NO_SCENE_INDEX;
};
