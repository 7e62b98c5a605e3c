#pragma once

#include "game/battle/unit/qnDamageData.h"

#include <optional>
#include <string>

/// The description of one shot.
struct qnProjectileData {
    std::string spriteId;
    std::string boomEffect; ///< Shown where it bursts. Without one there is no sound either.
    std::string boomSkill;  ///< "floor": a shot at the ground leaves a floor effect.
    float scale = 1;        ///< Of the boom effect.
    std::string boomSound;
    std::string boomOption; ///< "laser": a hit sets off a beam.
    std::string param1;     ///< The beam's direction; or "ratio": the damage is a share of the target's health.
    float radius = 0;       ///< Half the side of the square in which it finds units.
    float speed = 0;        ///< In map units a second.
    int piercingCount = 0;
    float boomEffectChance = 100; ///< The percent chance to fly on through a unit while piercings are left.
    int damageRange = 0;          ///< The radius of the area hit.
    int damageTargetCount = 0;    ///< Below 1: no limit.
    std::optional<float> boomEffectScale;
    float firstAngle = 0;            ///< Clockwise degrees; mirrored when the owner moves left.
    bool useFirstAngle = false;      ///< Launches at the first angle even with no time to hold it.
    float firstAngleTime = 0;        ///< Seconds before it turns or falls.
    std::optional<int> drawPriority; ///< Just behind its owner when not given.
    bool visibleOnly = false;
    bool showBoom = false; ///< Each unit struck shows the burst of the damage type.
    qnDamageData damage;
};
