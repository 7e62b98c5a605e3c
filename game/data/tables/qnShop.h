#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/ids/Buildings.h"
#include "game/data/ids/Resources.h"

#include <array>
#include <string>
#include <vector>

enum class ShopItemType {
    None = -1,
    Gold,
    Prisoner,
    Lifestone,
    Stone,
    ItemPower,
    ItemHeal,
    ItemCooltime,
    BoosterPower,
    PartsDraw,
    Multishot,
};

/// The two parts draws that are paid with an ad, and draw their grade by chance.
namespace ShopIndex {
enum : int { FreeDraw = 499, BetterFreeDraw = 500 };
}

/// A row of the shop table.
struct qnShopItem {
    int index = 0;
    std::string shop_sprite_id;
    int currency = Resource::Gold; ///< A Resource, or CURRENCY_AD.
    float price = 0;
    ShopItemType type = ShopItemType::Gold;
    int buy_size = 0; ///< How many it gives.
    std::string param1;
    std::string param2;
    std::string param3;
    std::string card_id;
};

/// The shop table: the items for sale, and the figures of the home base's buildings.
class qnShop : public qnSingleton<qnShop> {
public:
    void init();

    /// The first item of that index, or an item of zeros.
    const qnShopItem& getShopItem(int index) const;

    // By BuildingKind; 0 for any other number.
    int getProduceTimeHour(int kind) const;
    int getProductSizeWhenComplete(int kind) const;
    int getRequireStoneForConstructBuilding(int kind) const;

    static ShopItemType getShopItemType(std::string_view word);
    /// The table's word for a type; "none" for None.
    static std::string_view getShopItemTypeWord(ShopItemType type);

private:
    struct Building {
        int produceHours = 0;
        int productSize = 0;
        int stonesToConstruct = 0;
    };

    std::vector<qnShopItem> m_items;
    std::array<Building, BuildingKind::Count> m_buildings{};
};
