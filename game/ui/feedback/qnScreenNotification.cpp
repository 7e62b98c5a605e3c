/*
 * Keeps a list of notice lines, from oldest to newest, and moves them through standing, fading and
 * removal. Adding a line checks its condition and looks for a duplicate, then lays out the whole
 * list. Each update first asks whether a modal layer holds the notices back, and the lines age
 * only when none does. The parent node owns the lines and the list refers to them weakly, so
 * entries can turn null and every loop checks for that.
 */
#include "game/ui/feedback/qnScreenNotification.h"

#include "game/ui/Layout.h"
#include "game/ui/windows/qnModalLayer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float SHOW_SECONDS = 4;
constexpr float FADE_SECONDS = 1.5f;
constexpr int FONT_SIZE = 24;
constexpr float DARK_TEXT_GREEN = 0.5f;
constexpr float OUTLINE_WIDTH = 1.5f;
constexpr float LINE_HEIGHT = 30;
constexpr rt::Vec2 NEWEST_LINE_OFFSET{50, -100}; ///< From the window's top-left corner.

} // namespace

qnScreenNotification::qnScreenNotification(const std::string& text, const qnColorF& color, NoticeCondition stillHolds)
    : m_label(addText(*this, text, {.size = FONT_SIZE, .color = color})), m_text(text), m_color(color),
      m_stillHolds(std::move(stillHolds)), m_remainTime(SHOW_SECONDS)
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
        // With 0.75 of the 1.5 seconds left, the line is at half opacity.
        m_label->setOpacity(static_cast<int>(m_remainTime / FADE_SECONDS * rt::FULL_OPACITY));
        return m_remainTime > 0;
    }
    if (m_remainTime <= 0) {
        m_fading = true;
        m_remainTime = FADE_SECONDS;
    }
    return true;
}

// A fading line does not count, so the same news can be told afresh while the old line goes.
bool qnScreenNotification::says(const std::string& text, const qnColorF& color) const
{
    return !m_fading && m_text == text && m_color == color;
}

void qnScreenNotificationManager::addNotification(rt::Node& parent, const std::string& text, const qnColorF& color,
                                                  NoticeCondition stillHolds)
{
    if (stillHolds && !stillHolds())
        return;
    // Told again while it still stands, as when the same thing happens twice behind a window, it would only crowd
    // the corner.
    if (std::ranges::any_of(m_lines, [&](const auto& line) { return line && line->says(text, color); }))
        return;
    m_lines.emplace_back(place(parent, rt::make<qnScreenNotification>(text, color, std::move(stillHolds)),
                               {.scale = uiScale(), .z = ZOrder::NOTICE}));
    layOut();
    const bool waiting = qnModalLayer::isHoldingNotices();
    // Remembers a wait that begins here, so that the conditions are asked again even if it ends
    // before the next update.
    m_waited = m_waited || waiting;
    showLines(waiting);
}

void qnScreenNotificationManager::layOut()
{
    rt::Vec2 position = rt::Vec2(0, windowSize().y) + NEWEST_LINE_OFFSET * uiScale();
    // Walks from the newest line back, as the newest has the fixed spot and older ones stack above
    // it.
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        if (*line) {
            (*line)->setPosition(position);
            position.y += LINE_HEIGHT * uiScale();
        }
    }
}

void qnScreenNotificationManager::removeLines(const std::function<bool(qnScreenNotification&)>& goes)
{
    bool removed = false;
    for (auto& line : m_lines) {
        if (line && goes(*line)) {
            line->removeFromParent();
            line.reset();
            removed = true;
        }
    }
    // Also clears entries whose node is already gone. Those alone cause no new layout.
    std::erase_if(m_lines, [](const auto& line) { return !line; });
    if (removed)
        layOut();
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
    // The flag is cleared only when the wait is over, so the conditions are asked once after each
    // wait and not every frame.
    if (!waiting && std::exchange(m_waited, false))
        removeLines([](const qnScreenNotification& line) { return !line.stillHolds(); });
    m_waited = m_waited || waiting;
    showLines(waiting);
    // Time stands still for waiting lines, so they still have their full remaining time when they
    // show again.
    if (waiting)
        return;
    removeLines([dt](qnScreenNotification& line) { return !line.age(dt); });
}
