#pragma once

#include "tools/baker/art/Baked.h"

namespace baker {

/// Packs the loose sprites into the files <name>_0.png and on, and turns them into records. Equal pictures share a
/// place.
void packAtlas(Baked& baked, const std::string& name);

} // namespace baker
