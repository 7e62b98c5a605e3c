#pragma once

#include "game/data/save/qnGameResourceData.h"

#include <vector>

class qnSprite;
struct qnUpgradePartsData;

/// The card that shows a part: its icon, level, grade and stats.
qnSprite* makeUpgradePartsCard(const qnUpgradePartsData& part);

qnGameResourceData getUpgradePartSellPrice(const qnUpgradePartsData& part);

/// Puts parts into the order of an inventory: equipped, then new, then by grade and level. Equals change places, so
/// that the latest comes first.
void sortUpgradePartsInventoryUniqueIndexList(std::vector<int>& uniqueIndices);
