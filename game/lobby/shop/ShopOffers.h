#pragma once

// What the shop's tabs list, and on what terms.

#include "game/data/save/qnGameResourceData.h"

#include <string>
#include <vector>

struct qnDateData;
struct qnShopItem;

namespace ShopTab {
enum : int { Lifestones, Resources, Items, Parts, Count };
}

/// Chooses the item of the day, unless the first choice of this run is less than five minutes old.
void drawItemOfTheDay();
/// Forgets that choice, as the end of the process would.
void resetItemOfTheDay();

/// The shop item indexes of a ShopTab, in card order.
std::vector<int> getShopTabItems(int tab);

/// Nothing for an item that is paid with an ad.
qnGameResourceData getShopItemCost(const qnShopItem& item);
/// False when the player has no room or no use for it.
bool canReceiveShopItem(const qnShopItem& item);
/// Markup for the explanation panel.
std::string describeShopItem(const qnShopItem& item);

/// The date in the save from which an ad item's cool-down runs; null for an item that has none.
qnDateData* findAdDate(const qnShopItem& item);
/// 0 once the ad may be watched.
int getAdWaitSeconds(const qnShopItem& item);
