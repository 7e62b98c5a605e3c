#pragma once

#include "engine/core/qnSingleton.h"

struct qnShopItem;

/// Gives the player what a shop item holds, once the shop window has taken its price.
class qnPurchase : public qnSingleton<qnPurchase> {
public:
    /// Saves and queues a usage log. False, with nothing given, when a parts draw finds no template or no room.
    bool purchaseComplete(const qnShopItem& item);
};
