#include "platform/desktop/window/InputTranslator.h"

#include "platform/desktop/window/Pinch.h"

#include <SDL.h>

#include <limits>

namespace desktop {
namespace {

constexpr std::int64_t MOUSE_SOURCE = std::numeric_limits<std::int64_t>::min();

/// Narrow, so that both fingers land on what is under the pointer and neither travels far enough to be a drag.
constexpr float PINCH_GAP = 8;
/// How much one notch widens the gap. A map zooms by about half as much.
constexpr float PINCH_RATIO = 1.3f;

bool isOnPicture(rt::Vec2 point, const Letterbox& letterbox)
{
    return rt::Rect{{}, letterbox.points}.contains(point);
}

rt::TouchPhase phaseOf(Uint32 eventType)
{
    if (eventType == SDL_MOUSEBUTTONDOWN || eventType == SDL_FINGERDOWN)
        return rt::TouchPhase::Began;
    if (eventType == SDL_MOUSEBUTTONUP || eventType == SDL_FINGERUP)
        return rt::TouchPhase::Ended;
    return rt::TouchPhase::Moved;
}

} // namespace

void InputTranslator::translate(const SDL_Event& event, const Letterbox& letterbox, rt::Vec2 windowSize)
{
    const auto mouseAt = [&](int x, int y) { return m_pointer = letterbox.toPoint(rt::Vec2(x, y) / windowSize); };
    const rt::TouchPhase phase = phaseOf(event.type);
    switch (event.type) {
    case SDL_MOUSEMOTION:
        touch(MOUSE_SOURCE, phase, mouseAt(event.motion.x, event.motion.y), letterbox);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(MOUSE_SOURCE, phase, mouseAt(event.button.x, event.button.y), letterbox);
        break;
    case SDL_MOUSEWHEEL:
        pinch(event.wheel.y, letterbox);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        touch(event.tfinger.fingerId, phase, letterbox.toPoint({event.tfinger.x, event.tfinger.y}), letterbox);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            m_input.queueKeyRelease(rt::Key::Back);
        break;
    default:
        break;
    }
}

void InputTranslator::cancelAll()
{
    m_touchIds.clear();
    m_input.queueCancelAll();
}

void InputTranslator::touch(std::int64_t source, rt::TouchPhase phase, rt::Vec2 point, const Letterbox& letterbox)
{
    if (phase == rt::TouchPhase::Began && isOnPicture(point, letterbox)) {
        int freeId = 0;
        while (std::ranges::any_of(m_touchIds, [&](const auto& entry) { return entry.second == freeId; }))
            ++freeId;
        m_touchIds.emplace(source, freeId);
    }
    const auto finger = m_touchIds.find(source);
    if (finger == m_touchIds.end())
        return;
    // A finger cannot leave a phone's screen, so the game never expects one outside.
    m_input.queueTouch(phase, glm::clamp(point, rt::Vec2(), letterbox.points), finger->second);
    if (phase == rt::TouchPhase::Ended)
        m_touchIds.erase(finger);
}

void InputTranslator::pinch(int notches, const Letterbox& letterbox)
{
    if (!m_touchIds.empty() || !isOnPicture(m_pointer, letterbox))
        return;
    const float endGap = notches > 0 ? PINCH_GAP * PINCH_RATIO : PINCH_GAP / PINCH_RATIO;
    for (int i = 0; i < std::abs(notches); ++i) {
        m_input.queueTouches(rt::TouchPhase::Began, pinchFingers(m_pointer, PINCH_GAP));
        m_input.queueTouches(rt::TouchPhase::Moved, pinchFingers(m_pointer, endGap));
        // Cancelled rather than lifted, or the wheel would press a button under the pointer.
        m_input.queueTouches(rt::TouchPhase::Cancelled, pinchFingers(m_pointer, endGap));
    }
}

} // namespace desktop
