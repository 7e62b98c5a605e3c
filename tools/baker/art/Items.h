#pragma once

#include "tools/baker/art/Baked.h"
#include "tools/baker/art/paint/Scope.h"

namespace baker {

/// Bakes one top-level element of an art file; definitions give nothing. Throws a fault when it is malformed.
Baked bakeItem(const Element& item, const Scope& scope);

} // namespace baker
