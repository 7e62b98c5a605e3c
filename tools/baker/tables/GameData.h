#pragma once

#include "tools/baker/Catalog.h"

namespace baker {

/// Bakes the tables, texts and cut-scenes. They name sprites, maps and sounds, so those must be in the pack already.
void bakeGameData(Bakery& bakery, const Catalog& catalog);

} // namespace baker
