#pragma once

#include "tools/baker/support/Bakery.h"

namespace baker {

/// Merges the texts into the pack's string table, and returns their ids.
std::set<std::string> bakeStrings(Bakery& bakery);

} // namespace baker
