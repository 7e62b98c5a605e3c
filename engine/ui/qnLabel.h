#pragma once

#include "engine/core/qnTypes.h"
#include "runtime/scene/Layer.h"
#include "runtime/text/Label.h"

#include <string>
#include <string_view>

/// The box of a label that is as large as its text.
inline constexpr CVector2<float> NO_TEXT_BOX{-1, -1};

/// A label anchored at its top-left corner. A "|" in the text breaks the line, and the colour's alpha is not used.
/// Without `ttf`, or with an empty font, it is set in the system font.
rt::Label* makeTextLabel(std::string_view text, const qnColorF& color, const std::string& font, int fontSize,
                         CVector2<float> box, rt::HAlign horizontal, rt::VAlign vertical, bool ttf = true);

/// A layer that holds such a label, anchored at the middle of its top edge.
rt::Layer* makeTextLayer(std::string_view text, const qnColorF& color, const std::string& font, int fontSize,
                         CVector2<float> box, rt::HAlign horizontal, rt::VAlign vertical, bool ttf = true);

/// The scale that fits a text of fixed-width bytes into the width; 1 when it fits already.
float getLabelScale(std::string_view text, float charWidth, int maxWidth);
