#pragma once

#include "engine/core/qnTypes.h"

#include <string>

class qnSprite;

/// One key of an animation. Its time, position and alpha are played; scale, rotation and centre are only read.
struct qnAniData {
    qnSprite* sprite = nullptr; ///< A child of the animation that holds the key; null in a resource record.
    std::string spriteId;
    float time = 0; ///< Seconds.
    CVector2<float> scale{1, 1};
    CVector2<float> position{};
    float rotation = 0; ///< Radians.
    float alpha = 1;
    bool center = false;
};
