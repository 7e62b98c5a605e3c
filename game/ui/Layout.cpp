#include "game/ui/Layout.h"

#include "engine/sprite/qnSpriteManager.h"
#include "engine/ui/qnMenu.h"
#include "engine/util/qnNumbers.h"
#include "game/data/tables/battle/qnEffectManager.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"

namespace {}

rt::Vec2 windowSize()
{
    return rt::director().windowSize();
}

rt::Vec2 windowCentre()
{
    return windowSize() * 0.5f;
}

void placeNode(rt::Node& parent, rt::Node& node, const Placement& placement)
{
    node.setPosition(placement.at);
    // An empty optional is skipped, so an anchor or scale set on the node beforehand survives.
    if (placement.anchor)
        node.setAnchorPoint(*placement.anchor);
    if (placement.scale)
        node.setScale(*placement.scale);
    parent.addChild(&node, placement.z);
}

qnSprite* makeSprite(std::string_view id)
{
    if (id.ends_with(".png"))
        return rt::make<qnSprite>(rt::director().textures().load(std::string(id)));
    qnSprite* sprite = qnSpriteManager::makeResourceSprite(id);
    // The fallback lets callers use the result without a null check, as addSprite() and
    // addEffect() do.
    return sprite ? sprite : rt::make<qnMissingSprite>();
}

qnSprite* addSprite(rt::Node& parent, std::string_view id, const Placement& placement)
{
    return place(parent, makeSprite(id), placement);
}

qnSprite* addEffect(rt::Node& parent, std::string_view id, Placement placement)
{
    const qnEffectData& row = qnEffectManager::getInstance()->getEffectData(id);
    // Changes the function's own copy of the placement. A placement scale of 1.5 and a row scale
    // of 2 give 3; a scale left out counts as 1.
    placement.scale = placement.scale.value_or(1) * row.scale;
    qnSprite* effect = addSprite(parent, id, placement);
    effect->setBlendMode(row.blend);
    return effect;
}

rt::ProgressTimer* addBar(rt::Node& parent, std::string_view id, const Placement& placement)
{
    auto* bar = rt::make<rt::ProgressTimer>(makeSprite(id), rt::ProgressTimer::Type::Bar);
    // Set before placing, so an anchor in the placement still wins.
    bar->setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    bar->setPercentage(HUNDRED_PERCENT);
    return place(parent, bar, placement);
}

void setShare(rt::ProgressTimer& timer, float share)
{
    // A negative share, or one that is not a number, fails the comparison and empties the timer.
    // Nothing here caps a share above 1.
    timer.setPercentage(share > 0 ? share * HUNDRED_PERCENT : 0);
}

rt::Label* addText(rt::Node& parent, std::string_view text, const TextLook& look, const Placement& placement)
{
    rt::Label* label =
        makeTextLabel(text, look.color, TEXTURE_FONT_NAME(true), look.size, look.box, look.horizontal, look.vertical);
    return place(parent, label, placement);
}

rt::Menu* addMenu(rt::Node& parent, int zOrder)
{
    auto* menu = rt::make<rt::Menu>();
    parent.addChild(menu, zOrder);
    return menu;
}

qnMenuItemSprite* addButton(rt::Menu& menu, rt::Node* image, int id, rt::Vec2 topLeft, ButtonHandler handler)
{
    // The handler moves into the item's callback together with the id, so one handler can serve
    // several buttons and tell them apart.
    qnMenuItemSprite* button =
        makeMenu(&menu, image, id, topLeft, [id, handler = std::move(handler)](rt::MenuItem*) { handler(id); });
    // Scales the button but not its position, so topLeft must already be in the menu's
    // coordinates.
    button->setScale(uiScale());
    return button;
}

qnMenuItemSprite* addButton(rt::Menu& menu, std::string_view spriteId, int id, rt::Vec2 topLeft, ButtonHandler handler)
{
    return addButton(menu, makeSprite(spriteId), id, topLeft, std::move(handler));
}
