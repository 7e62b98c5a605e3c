/*
 * Builds a row of resource panels from a bit mask and keeps their digits rolling toward the saved
 * amounts. The strip holds its own copy of the amounts, which each update moves on and then writes
 * into the labels. The rolling is a free function, so other owners of such a copy can use it too.
 */
#include "game/ui/feedback/qnLayerGameResource.h"

#include "engine/util/qnShowNumber.h"
#include "game/data/save/qnSave.h"
#include "game/ui/Digits.h"

#include <cmath>

namespace {

struct Panel {
    int flag;
    int resource;
    const char* file;
    float width;
    rt::Vec2 labelPos;
    float fittingDigits;
};

/// From right to left.
constexpr Panel PANELS[] = {
    {ResourcePanel::Gold, Resource::Gold, "uigame/guigold_0.png", 231, {216, 25}, 15.266666f},
    {ResourcePanel::Prisoner, Resource::Prisoner, "uigame/guigold_1.png", 152, {137, 25}, 10},
    {ResourcePanel::Stone, Resource::Stone, "uigame/guigold_2.png", 152, {137, 25}, 10},
    {ResourcePanel::Lifestone, Resource::Lifestone, "uigame/guigold_3.png", 152, {137, 25}, 10},
};

constexpr rt::Vec2 CORNER_MARGIN{2, 1};
constexpr std::size_t LONG_AMOUNT_DIGITS = 10;

} // namespace

void rollShownResources(qnGameResourceData& shown, float dt)
{
    if (!isUpdateShowNumber(dt))
        return;
    // All slots roll, including those without a panel. The step works on a local amount, so it has
    // to be stored back.
    for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot) {
        int amount = shown.getValue(slot);
        updateShowNumber(amount, qnSave::getInstance()->getAsset(slot));
        shown.setValue(slot, amount);
    }
}

qnLayerGameResource* qnLayerGameResource::make(int panels, rt::Vec2 position)
{
    auto* strip = rt::make<qnLayerGameResource>();
    // Starting from the saved amounts keeps the digits from rolling up when the strip opens.
    strip->m_shown = qnSave::getInstance()->getAsset();
    rt::Vec2 corner = position == DEFAULT_POSITION ? getDefaultPos() : position;
    for (const Panel& panel : PANELS) {
        if (!(panels & panel.flag))
            continue;
        qnSprite* frame =
            addSprite(*strip, panel.file, {.at = corner, .anchor = rt::ANCHOR_TOP_RIGHT, .scale = uiScale()});
        rt::AtlasLabel* label =
            addDigits(*frame, Digits::AMOUNT, "", {.at = panel.labelPos, .anchor = rt::ANCHOR_RIGHT, .z = 2});
        strip->m_counters.push_back({panel.resource, panel.fittingDigits, label});
        // A panel that is left out skips this step, so the chosen ones close up. The step is cut
        // to a whole number: 231 at a scale of 1.5 moves the corner by 346, not 346.5.
        corner.x -= std::trunc(panel.width * uiScale());
    }
    strip->showAmounts();
    strip->scheduleUpdate();
    return strip;
}

rt::Vec2 qnLayerGameResource::getDefaultPos()
{
    return windowSize() - CORNER_MARGIN * uiScale() - rt::Vec2(g_safeAreaOrigin.x, 0);
}

void qnLayerGameResource::update(float dt)
{
    rollShownResources(m_shown, dt);
    showAmounts();
}

void qnLayerGameResource::showAmounts()
{
    for (const Counter& counter : m_counters) {
        std::string text = std::to_string(m_shown.getValue(counter.resource));
        const bool isLong = text.size() >= LONG_AMOUNT_DIGITS;
        // The scale is set every time, so a label returns to 1 once its amount is short again.
        counter.label->setScale(isLong ? counter.fittingDigits / static_cast<float>(text.size()) : 1);
        counter.label->setString(std::move(text));
    }
}
