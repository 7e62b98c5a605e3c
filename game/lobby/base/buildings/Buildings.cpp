/*
 * Holds the fixed traits of each kind of building and answers questions about kinds, fields and
 * prices. The traits come from the table here, the field's kind from the save, and the build
 * prices and product sizes from the shop.
 */
#include "game/lobby/base/buildings/Buildings.h"

#include "game/data/Checked.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/qnShop.h"

#include <algorithm>

namespace {

// Indexed by BuildingKind, so a new kind needs its row at the matching position.
constexpr std::array<BuildingType, BuildingKind::Count> BUILDING_TYPES{{
    {Resource::Stone, "building/building_2", "effect_25", "ui/buildbutton_2", "construct_mine"},
    {Resource::Lifestone, "building/building_3", "effect_26", "ui/buildbutton_3", "construct_alchemy"},
    {Resource::Gold, "building/building_0", "effect_23", "ui/buildbutton_0", "construct_bank"},
    {Resource::Prisoner, "building/building_1", "effect_24", "ui/buildbutton_1", "construct_pow_camp"},
    {Resource::None, "building/building_7", "effect_39", "ui/buildbutton_4", "construct_random"},
}};

} // namespace

const BuildingType& getBuildingType(int kind)
{
    return BUILDING_TYPES[static_cast<std::size_t>(kind)];
}

int getBuildingOnField(int field)
{
    const int kind = qnSave::getInstance()->getRegionBuilding(field);
    // Callers can pass any result other than None straight to getBuildingType, which does not
    // check its index.
    return isIndexOf(BUILDING_TYPES, kind) ? kind : BuildingKind::None;
}

int getRequireStoneForBuild(int kind)
{
    return qnShop::getInstance()->getRequireStoneForConstructBuilding(kind);
}

int getCheapestBuildingPrice()
{
    int cheapest = getRequireStoneForBuild(0);
    for (int kind = 1; kind < BuildingKind::Count; ++kind)
        cheapest = std::min(cheapest, getRequireStoneForBuild(kind));
    return cheapest;
}

int getProductSizeWhenComplete(int kind)
{
    return qnShop::getInstance()->getProductSizeWhenComplete(kind);
}

int getRequireLifeStoneByRemainTimeSec(int seconds)
{
    // Started hours are not counted: 7199 seconds cost 1 and 7200 cost 2. The last hour still
    // costs 1.
    return std::max(seconds / SECONDS_PER_HOUR, 1);
}
