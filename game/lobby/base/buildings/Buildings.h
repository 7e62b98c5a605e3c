#pragma once

#include "game/data/ids/Buildings.h"

/// What tells one kind of building from another, beside the figures of the shop table.
struct BuildingType {
    int product; ///< A Resource; Resource::None for a surprise.
    const char* sprite;
    const char* readyEffect;
    const char* buttonSprite;
    const char* explanationId;
};

/// The kind must be a BuildingKind other than None.
const BuildingType& getBuildingType(int kind);
/// The BuildingKind on a field. A kind that does not exist, as in a damaged save, leaves the field empty.
int getBuildingOnField(int field);

int getRequireStoneForBuild(int kind);
/// The fewest stones that build anything.
int getCheapestBuildingPrice();
int getProductSizeWhenComplete(int kind);
/// The price of finishing a construction at once.
int getRequireLifeStoneByRemainTimeSec(int seconds);
