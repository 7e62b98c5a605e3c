#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/save/qnGameResourceData.h"

struct qnShopItem;

/// Gives the player what a shop item holds.
class qnPurchase : public qnSingleton<qnPurchase> {
public:
    /// Takes the price, saves both changes at once and queues a usage log. False, with nothing given or taken, when a
    /// parts draw finds no template or no room.
    bool purchaseComplete(const qnShopItem& item, const qnGameResourceData& price = {});
};
