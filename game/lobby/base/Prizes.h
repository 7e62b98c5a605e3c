#pragma once

#include "game/data/ids/PartsTypes.h"
#include "game/data/save/qnGameResourceData.h"
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/ui/Layout.h"

#include <optional>

// The prizes of the buildings, the mini-games and the daily board. The caller saves.

qnGameResourceData makeResourcePrize(int resource, int amount);
void showResourcePrize(rt::Node& parent, const qnGameResourceData& prize, rt::Vec2 at, int zOrder);

bool hasRoomForPart();
/// Puts a random part, of any grade that the episode allows, into the inventory. Its template reaches at least
/// `templateGrade`. Nothing is given when no template fits or there is no room.
std::optional<qnUpgradePartsData> givePartPrize(PartsCategory category, int templateGrade = 1);
void showPartPrize(rt::Node& parent, const qnUpgradePartsData& part, rt::Vec2 at = DEFAULT_POSITION,
                   int zOrder = ZOrder::POPUP);

/// Gives and shows a few of a random battle item, by that chance or when the inventory is full; otherwise a part.
void giveItemOrPartPrize(rt::Node& sceneLayer, int itemPercent, int templateGrade = 1);
