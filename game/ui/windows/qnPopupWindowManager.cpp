/*
 * Queues requests for popups and shows them one by one. Each new request calls showPopup, which
 * leaves the queue alone while a popup is up; closing that popup calls it again. A waiting request
 * owns its content but only watches its parent and its listener, so either of those may go before
 * its turn comes.
 */
#include "game/ui/windows/qnPopupWindowManager.h"

#include "engine/core/qnLogger.h"

#include <cstdint>

namespace {

constexpr int FONT_SIZE = 26;
constexpr rt::Vec2 TEXT_BOX{487, 291};
constexpr rt::Vec2 TEXT_OFFSET{0, 132};

unsigned logTagOf(const rt::Node* content)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(content));
}

} // namespace

int qnPopupWindowManager::addPopupWindow(rt::Node* parent, const std::string& text, PopupButton first,
                                         PopupButton second, qnPopupWindowListener* listener, void* data, int zOrder)
{
    return addPopupWindow(parent, text, COLOR_WHITE, first, second, FONT_SIZE, rt::HAlign::Left, rt::VAlign::Top,
                          TEXT_OFFSET, listener, data, zOrder);
}

int qnPopupWindowManager::addPopupWindow(rt::Node* parent, const std::string& text, const qnColorF& color,
                                         PopupButton first, PopupButton second, int fontSize, rt::HAlign horizontal,
                                         rt::VAlign vertical, rt::Vec2 contentOffset, qnPopupWindowListener* listener,
                                         void* data, int zOrder)
{
    if (!parent)
        return NO_POPUP;
    rt::Node* content = makeTextLayer(text, color, TEXTURE_FONT_NAME(true), fontSize, TEXT_BOX, horizontal, vertical);
    const int id = ++m_lastId;
    qnLogger::log(LogLevel::Debug, "qnPopupWindowManager::addPopupWindow %d, %x", id, logTagOf(content));
    m_queue.push_back({id, parent, content, {first, second}, contentOffset, listener, data, zOrder});
    showPopup();
    return id;
}

void qnPopupWindowManager::showPopup()
{
    qnLogger::log(LogLevel::Debug, "qnPopupWindowManager::showPopup remain=%d", static_cast<int>(m_queue.size()));
    while (!m_current && !m_queue.empty()) {
        const qnPopupWindowData& head = m_queue.front();
        qnLogger::log(LogLevel::Debug, "qnPopupWindowManager::showPopup %d, %x", head.id, logTagOf(head.content));
        // Null when the parent has gone, which leaves m_current empty, so the loop drops this
        // request and tries the next. The pop has to come afterwards, as head refers into the
        // queue.
        m_current = qnPopupWindow::make(head);
        m_queue.pop_front();
    }
}

void qnPopupWindowManager::closePopup()
{
    // The popup that is closing is still in the scene here, so without this the weak reference
    // would still hold and showPopup would show nothing.
    m_current.reset();
    showPopup();
}
