/*
 * Moves a label upward at a steady speed and reports the end to the listener, either on a tap
 * after the deaf time or when the longest time is reached. Both ways meet in endRoll(), which
 * leaves the layer in place and the text moving.
 */
#include "game/scenes/story/qnLayerTextRoll.h"

#include "game/ui/Layout.h"
#include "runtime/input/Listeners.h"

#include <utility>

namespace {

constexpr int FONT_SIZE = 36;
constexpr rt::Vec2 TEXT_BOX{860, 1024};
constexpr float TEXT_LEFT = 50;
constexpr float DEAF_SECONDS = 2.28f;
constexpr float LONGEST_SECONDS = 2016;

} // namespace

void qnLayerTextRoll::initTextRoll(const std::string& text, float speed, qnLayerTextRollListener* listener)
{
    addTouchListener({.began = [this](const rt::Touch&) { return onTouchBegan(); }, .swallows = true});
    m_listener = listener;
    m_speed = speed * uiScale();
    // The label hangs from its top-left corner, so at height 0 the text starts just below the
    // bottom edge.
    m_label =
        addText(*this, text, {.size = FONT_SIZE, .box = TEXT_BOX * uiScale()}, {.at = {TEXT_LEFT * uiScale(), 0}});
    scheduleUpdate();
}

void qnLayerTextRoll::update(float dt)
{
    m_label->setPosition(m_label->getPosition() + rt::Vec2(0, m_speed * dt));
    m_elapsed += dt;
    if (m_elapsed >= LONGEST_SECONDS)
        endRoll();
}

bool qnLayerTextRoll::onTouchBegan()
{
    if (m_elapsed >= DEAF_SECONDS)
        endRoll();
    return true;
}

void qnLayerTextRoll::endRoll()
{
    // Emptying m_listener before the call makes later taps and the repeated calls from update() do
    // nothing.
    if (qnLayerTextRollListener* listener = std::exchange(m_listener, nullptr))
        listener->onEndRoll();
}
