#include "game/ui/feedback/qnScreenNotification.h"

#include "game/ui/Layout.h"
#include "game/ui/windows/qnModalLayer.h"

namespace {

constexpr float SHOW_SECONDS = 4;
constexpr float FADE_SECONDS = 1.5f;
constexpr int FONT_SIZE = 24;
constexpr float DARK_TEXT_GREEN = 0.5f;
constexpr float OUTLINE_WIDTH = 1.5f;
constexpr float LINE_HEIGHT = 30;
constexpr rt::Vec2 NEWEST_LINE_OFFSET{50, -100}; ///< From the window's top-left corner.

} // namespace

qnScreenNotification::qnScreenNotification(const std::string& text, const qnColorF& color)
    : m_label(addText(*this, text, {.size = FONT_SIZE, .color = color})), m_remainTime(SHOW_SECONDS)
{
    m_label->enableShadow();
    // Pure red and blue are too dark to read on wood or at night.
    if (color.g < DARK_TEXT_GREEN)
        m_label->enableOutline(rt::WHITE, OUTLINE_WIDTH);
}

bool qnScreenNotification::age(float dt)
{
    m_remainTime -= dt;
    if (m_fading) {
        m_label->setOpacity(static_cast<int>(m_remainTime / FADE_SECONDS * rt::FULL_OPACITY));
        return m_remainTime > 0;
    }
    if (m_remainTime <= 0) {
        m_fading = true;
        m_remainTime = FADE_SECONDS;
    }
    return true;
}

void qnScreenNotificationManager::addNotification(rt::Node& parent, const std::string& text, const qnColorF& color)
{
    for (const auto& line : m_lines) {
        if (line)
            line->setPosition(line->getPosition() + rt::Vec2(0, LINE_HEIGHT * uiScale()));
    }
    const rt::Vec2 position = rt::Vec2(0, windowSize().y) + NEWEST_LINE_OFFSET * uiScale();
    m_lines.emplace_back(place(parent, rt::make<qnScreenNotification>(text, color),
                               {.at = position, .scale = uiScale(), .z = ZOrder::NOTICE}));
    showLines(qnModalLayer::isHoldingNotices());
}

void qnScreenNotificationManager::showLines(bool waiting)
{
    for (const auto& line : m_lines) {
        // Or the feet of its letters would stay along the top edge.
        if (line)
            line->setVisible(!waiting && line->getPosition().y <= windowSize().y);
    }
}

void qnScreenNotificationManager::update(float dt)
{
    const bool waiting = qnModalLayer::isHoldingNotices();
    showLines(waiting);
    if (waiting)
        return;
    for (auto& line : m_lines) {
        if (line && !line->age(dt)) {
            line->removeFromParent();
            line.reset();
        }
    }
    std::erase_if(m_lines, [](const auto& line) { return !line; });
}
