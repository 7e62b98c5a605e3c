#pragma once

#include "runtime/core/Geometry.h"

#include <string>

class qnSpriteEffectObject;

/// Sparkles on the HUD's counter of a Resource: gold, prisoners or stones.
void showResourceSparkle(int resource);

/// Shows an effect on the map until its animation ends.
qnSpriteEffectObject* showMapEffect(const std::string& effectId, rt::Vec2 pos, int drawPriority, bool flipX = false);

/// The mark on whatever wants to be tapped.
inline constexpr const char* TOUCH_MARK_EFFECT = "effect_46";
