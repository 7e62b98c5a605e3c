#pragma once

#include "tools/baker/art/Baked.h"
#include "tools/baker/art/paint/Scope.h"

namespace baker {

/// Cuts the layers of a <map> into a tile set and a TMX file. `item` holds its attributes with the formulas computed.
void bakeMap(const Element& source, const Element& item, const Scope& scope, Baked& baked);

} // namespace baker
