#pragma once

#include "game/data/ids/Buildings.h"

#include <string>

// By BuildingKind. Any other number has no name and takes no time.
std::string getBuildingName(int kind);
int getBuildingTimeSec(int kind);
int getProduceTimeSec(int kind);
