/*
 * Draws the shop's cards from the shop table: the sprite as background, then one text or number
 * chosen by the item's type.
 */
#include "game/lobby/shop/qnWindowShopCard.h"

#include "game/data/tables/qnShop.h"
#include "game/ui/Digits.h"

namespace {

constexpr Placement NUMBER{.at = {141, 27}, .anchor = rt::ANCHOR_RIGHT};
constexpr Placement GRADES{.at = {52, 28}, .anchor = rt::ANCHOR_LEFT};
constexpr TextLook GRADES_LOOK{.box = {89, 36}, .horizontal = rt::HAlign::Centre, .vertical = rt::VAlign::Centre};

} // namespace

qnSprite* qnWindowShopCard::makeCellBg(int index) const
{
    return makeSprite(qnShop::getInstance()->getShopItem(index).shop_sprite_id);
}

void qnWindowShopCard::initCell(qnSprite& cell, int index) const
{
    const qnShopItem& item = qnShop::getInstance()->getShopItem(index);
    // A draw with param2 "1" and param3 "3" reads "1~3".
    if (item.type == ShopItemType::PartsDraw)
        addText(cell, item.param2 + "~" + item.param3, GRADES_LOOK, GRADES);
    else if (item.type == ShopItemType::Multishot)
        addDigits(cell, Digits::COUNT, item.param1, NUMBER);
    else if (item.type >= ShopItemType::Gold && item.type <= ShopItemType::ItemCooltime)
        addDigits(cell, Digits::COUNT, std::to_string(item.buy_size), NUMBER);
}
