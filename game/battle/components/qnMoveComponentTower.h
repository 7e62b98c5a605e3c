#pragma once

#include "game/battle/components/qnMoveComponent.h"

/// The castle on land: it stands until it rushes to the next zone, and the camera then catches up.
class qnMoveComponentTowerGround : public qnMoveComponent {
public:
    qnMoveComponentTowerGround() { stop(); }

    void setWarpDistance(float distance) { m_warpDistance = distance; }
    void startRush();
    void update(float dt) override;

private:
    void updateRush(float dt);
    void updateCamera(float dt);

    float m_warpDistance = 0;
    float m_rushEndX = 0;
    std::optional<float> m_cameraTargetX;
};

/// The castle on water and in the sky: it travels up to the last zone, with the camera locked to it.
class qnMoveComponentTowerAir : public qnMoveComponent {
public:
    void update(float dt) override;
    void handleMessage(const qnMessage& message) override;
};
