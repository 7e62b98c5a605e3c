#pragma once

#include "tools/baker/support/Bakery.h"
#include "tools/baker/support/Element.h"

namespace baker {

/// Bakes the art files that changed, adds the pictures and maps of all to the pack, and returns their records.
std::vector<Element> bakeArt(Bakery& bakery);

} // namespace baker
