/*
 * Shows an icon over a burst effect and closes on a touch or when its time is up. The factory
 * builds the picture and the touch listener, while the update only counts the time.
 */
#include "game/ui/feedback/qnLayerShowGetItem.h"

#include "game/data/ids/Resources.h"
#include "runtime/input/Listeners.h"

namespace {

constexpr float SHOW_SECONDS = 3;

rt::Node* getIcon(int kind, rt::Node* sprite)
{
    if (kind == qnLayerShowGetItem::KIND_SPRITE)
        return sprite;
    // Kind 1 is item 0 and loads "uiworld/getitem1_0". A kind outside the items gives null.
    const int item = kind - qnLayerShowGetItem::KIND_FIRST_ITEM;
    return item >= 0 && item < BattleItem::Count ? makeSprite("uiworld/getitem1_" + std::to_string(item)) : nullptr;
}

} // namespace

qnLayerShowGetItem* qnLayerShowGetItem::make(int kind, rt::Node* sprite, rt::Vec2 position)
{
    auto* layer = rt::make<qnLayerShowGetItem>();
    // Claims every touch wherever it lands, so what lies beneath gets none while this is up.
    layer->addTouchListener({.began = [](const rt::Touch&) { return true; },
                             .ended = [layer](const rt::Touch&) { layer->removeFromParent(); },
                             .swallows = true});
    const rt::Vec2 centre = position == DEFAULT_POSITION ? windowCentre() : position;
    qnSprite* burst = addEffect(*layer, "effect_57", {.at = centre, .scale = uiScale()});
    place(*burst, getIcon(kind, sprite), {.anchor = rt::ANCHOR_CENTRE, .scale = uiScale(), .z = 1});
    layer->scheduleUpdate();
    return layer;
}

void qnLayerShowGetItem::update(float dt)
{
    m_shownTime += dt;
    if (m_shownTime >= SHOW_SECONDS)
        removeFromParent();
}
