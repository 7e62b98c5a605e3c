/*
 * Shows one gained resource as an icon with its amount and an effect behind it. The factory picks
 * the resource and starts the updates, and the update detaches the layer once the effect's
 * animation has ended.
 */
#include "game/ui/feedback/qnLayerShowGetAsset.h"

#include "game/data/save/qnGameResourceData.h"
#include "game/ui/Digits.h"

namespace {

struct Tag {
    int resource;
    const char* sprite;
};

constexpr Tag TAGS[] = {{Resource::Gold, "uiworld/getitem_0"},
                        {Resource::Prisoner, "uiworld/getitem_1"},
                        {Resource::Stone, "uiworld/getitem_2"},
                        {Resource::Lifestone, "uiworld/getitem_3"}};

// In the icon.
constexpr rt::Vec2 AMOUNT_POS{67, 31};
constexpr rt::Vec2 EFFECT_POS{77, 31};

} // namespace

qnLayerShowGetAsset* qnLayerShowGetAsset::make(rt::Vec2 position, const qnGameResourceData& gained)
{
    auto* layer = rt::make<qnLayerShowGetAsset>();
    layer->setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    layer->setPosition(position);
    // The order of the table decides: a gain of 5 gold and 3 stones shows the gold alone.
    for (const Tag& tag : TAGS) {
        const int amount = gained.getValue(tag.resource);
        if (amount < 1)
            continue;
        qnSprite* icon = addSprite(*layer, tag.sprite, {.anchor = rt::ANCHOR_BOTTOM_LEFT});
        addDigits(*icon, Digits::GAIN, '/' + std::to_string(amount), {.at = AMOUNT_POS, .anchor = rt::ANCHOR_LEFT});
        layer->m_effect = addEffect(*icon, "effect_56", {.at = EFFECT_POS, .z = -1});
        // Scheduled only after the effect is set, because the update uses it without a check.
        layer->scheduleUpdate();
        break;
    }
    return layer;
}

void qnLayerShowGetAsset::update(float)
{
    if (m_effect->isEndAnimation())
        removeFromParent();
}
