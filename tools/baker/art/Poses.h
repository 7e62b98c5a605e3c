#pragma once

#include "tools/baker/art/paint/Scope.h"

namespace baker {

/// The poses of a puppet, one for each state: those of its plan in its styles, changed by its own.
/// Each holds the merged attributes, and the texts of its tracks from the most general to the most particular.
std::vector<Element> collectPoses(const Element& puppet, const Scope& scope);

/// Binds the variables that the puppet's plans give defaults for, unless they are bound already.
void bindPlanDefaults(const Element& puppet, Scope& scope);

} // namespace baker
