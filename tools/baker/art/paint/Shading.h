#pragma once

#include "tools/baker/art/paint/Painter.h"

namespace baker {

/// Paints a shape in the colour of the inherited outline, and that much larger.
void thicken(Element& shape, const Scope::Inherited& inherited);

/// A shape in three tones, lit from the upper left. `depths` is its attribute `cel`.
std::string drawCelShaded(Element shape, const std::string& depths, const Tones& tones, Painter& painter);

} // namespace baker
