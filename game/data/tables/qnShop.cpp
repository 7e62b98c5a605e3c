/*
 * Reads the shop table, which opens with building lines taken by position and goes on with item
 * rows taken by column name. init has to take the building lines first, since both come in turn
 * from the same open file. Items are then searched by their index and building figures by their
 * kind.
 */
#include "game/data/tables/qnShop.h"

#include "game/data/Checked.h"
#include "game/data/reader/Words.h"
#include "game/data/reader/qnTableFile.h"
#include "game/data/save/qnGameResourceData.h"

namespace {

// In the order of ShopItemType from Gold on. The list serves both ways, from word to type and from
// type to word.
constexpr std::array ITEM_TYPE_WORDS{"gold",      "prisoner",      "lifestone",     "stone",      "item_power",
                                     "item_heal", "item_cooltime", "booster_power", "parts_draw", "multishot"};

/// The kind that each of the table's first lines is about.
constexpr std::array BUILDING_LINES{BuildingKind::None, BuildingKind::Random,  BuildingKind::Alchemy,
                                    BuildingKind::Mine, BuildingKind::PowCamp, BuildingKind::Bank,
                                    BuildingKind::None};
constexpr int HOURS_COLUMN = 1;
constexpr int STONES_COLUMN = 3;
constexpr int PRODUCT_COLUMN = 4;

qnShopItem readItem(const qnTableRow& row)
{
    return {.index = row["index"].integer(),
            .shop_sprite_id = row["shop_sprite_id"].text(),
            .currency = getGameResourceType(row["currency"].text()),
            .price = row["product_price"].real(),
            .type = qnShop::getShopItemType(row["type"].text()),
            .buy_size = row["buy_size"].integer(),
            .param1 = row["param1"].text(),
            .param2 = row["param2"].text(),
            .param3 = row["param3"].text(),
            .card_id = row["card_id"].text()};
}

} // namespace

void qnShop::init()
{
    m_items.clear();
    qnTableFile file("shop");
    // Each turn uses up one line, even for None or a line that is passed over. That keeps the
    // later lines matched with their kinds and leaves the file at the item rows.
    for (const int kind : BUILDING_LINES) {
        const auto row = file.nextFixedRow();
        // Without the mark the line is not taken for a building, whose figures stay as they were.
        if (!row || !row->at(0).text().starts_with('@'))
            continue;
        setElement(m_buildings, kind,
                   {.produceHours = row->at(HOURS_COLUMN).integer(),
                    .productSize = row->at(PRODUCT_COLUMN).integer(),
                    .stonesToConstruct = row->at(STONES_COLUMN).integer()});
    }
    while (const auto row = file.nextRow())
        m_items.push_back(readItem(*row));
}

const qnShopItem& qnShop::getShopItem(int index) const
{
    // Static, so that the returned reference outlives the call. Its type is Gold, the field's
    // default, so the type alone does not tell it from a real item.
    static const qnShopItem NO_ITEM;
    // Compares the index column and not the position in the vector, so indexes may have gaps and
    // stand in any order.
    const auto found = std::ranges::find(m_items, index, &qnShopItem::index);
    return found != m_items.end() ? *found : NO_ITEM;
}

int qnShop::getProduceTimeHour(int kind) const
{
    return elementOr(m_buildings, kind).produceHours;
}

int qnShop::getProductSizeWhenComplete(int kind) const
{
    return elementOr(m_buildings, kind).productSize;
}

int qnShop::getRequireStoneForConstructBuilding(int kind) const
{
    return elementOr(m_buildings, kind).stonesToConstruct;
}

ShopItemType qnShop::getShopItemType(std::string_view word)
{
    return enumOfWord(ITEM_TYPE_WORDS, word, ShopItemType::None);
}

std::string_view qnShop::getShopItemTypeWord(ShopItemType type)
{
    // None is -1 and lies outside the list, which is how it gets the fallback word.
    return elementOr(ITEM_TYPE_WORDS, static_cast<int>(type), "none");
}
