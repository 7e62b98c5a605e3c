/*
 * Shows the player's resources on one picture and lets the figures roll. make builds the labels
 * and starts from the amounts held at that moment, then update moves m_shown on and rewrites the
 * labels.
 */
#include "game/lobby/upgrade/common/qnLayerGameResourceAll.h"

#include "game/data/save/qnSave.h"
#include "game/ui/Digits.h"
#include "game/ui/feedback/qnLayerGameResource.h"

namespace {

// The right edge and greatest width of a number, in the coordinates of the picture.
struct Counter {
    float right;
    int maxWidth;
};

/// By Resource.
constexpr std::array<Counter, Resource::Count> COUNTERS{{{355, 103}, {217, 44}, {74, 44}, {145, 44}}};
constexpr float COUNTER_Y = 17;
constexpr rt::Vec2 DEFAULT_INSET{288, 1};

} // namespace

qnLayerGameResourceAll* qnLayerGameResourceAll::make(rt::Vec2 topLeft)
{
    // DEFAULT_POSITION is a marker, replaced by a place reckoned from the screen's size and the
    // interface scale.
    if (topLeft == DEFAULT_POSITION)
        topLeft = windowSize() - DEFAULT_INSET * uiScale();
    auto* strip = rt::make<qnLayerGameResourceAll>();
    qnSprite* picture = addSprite(*strip, "ui/ui_0", {.at = topLeft, .scale = uiScale()});
    for (std::size_t resource = 0; resource < COUNTERS.size(); ++resource) {
        strip->m_labels[resource] = addDigits(
            *picture, Digits::AMOUNT, "", {.at = {COUNTERS[resource].right, COUNTER_Y}, .anchor = rt::ANCHOR_RIGHT});
    }
    // Starting from the held amounts keeps the counters from rolling up from nothing when the
    // strip appears.
    strip->m_shown = qnSave::getInstance()->getAsset();
    strip->showAmounts();
    // Without this, update would not be called and the figures would stand still.
    strip->scheduleUpdate();
    return strip;
}

void qnLayerGameResourceAll::update(float dt)
{
    rollShownResources(m_shown, dt);
    showAmounts();
}

void qnLayerGameResourceAll::showAmounts()
{
    for (std::size_t resource = 0; resource < COUNTERS.size(); ++resource) {
        setFittedDigits(*m_labels[resource], Digits::AMOUNT,
                        std::to_string(m_shown.getValue(static_cast<int>(resource))), COUNTERS[resource].maxWidth);
    }
}
