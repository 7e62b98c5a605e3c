#pragma once

#include "tools/baker/tables/Table.h"

namespace baker {

/// A price panel has two rows, so a price that asks for more resources would take one that the player never sees.
void checkPrices(const Tables& tables, Report& report);

} // namespace baker
