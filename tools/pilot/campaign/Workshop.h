#pragma once

#include "tools/pilot/campaign/Hand.h"

namespace pilot {

/// Opens the upgrade windows, repairs the castle, runs every errand that it can pay for if it may, and closes them.
void visitWorkshop(Hand& hand, bool mayUpgrade);

} // namespace pilot
