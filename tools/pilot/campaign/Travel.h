#pragma once

#include "tools/pilot/campaign/Hand.h"

namespace pilot {

/// From wherever the game stands to the first frame of a region's battle. The region lies on the present map.
void travelToRegion(Hand& hand, int region);

/// From the end of a battle to a screen that offers the upgrade windows. True when the way led through an ending.
bool travelToUpgrades(Hand& hand);

} // namespace pilot
