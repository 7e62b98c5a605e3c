#pragma once

#include "engine/core/qnSingleton.h"
#include "game/ui/Layout.h"
#include "game/ui/windows/qnPopupWindow.h"

#include <deque>

/// Shows popups one at a time, in the order in which they were asked for. One whose parent goes is dropped.
class qnPopupWindowManager : public qnSingleton<qnPopupWindowManager> {
public:
    static constexpr int NO_POPUP = -1;

    // Each gives the id of the popup, or NO_POPUP for a null parent.
    int addPopupWindow(rt::Node* parent, const std::string& text, PopupButton first = PopupButton::Ok,
                       PopupButton second = PopupButton::None, qnPopupWindowListener* listener = nullptr,
                       void* data = nullptr, int zOrder = ZOrder::POPUP);
    /// @param contentOffset Of the text from the middle of the box's top edge, y downward.
    int addPopupWindow(rt::Node* parent, const std::string& text, const qnColorF& color, PopupButton first,
                       PopupButton second, int fontSize, rt::HAlign horizontal, rt::VAlign vertical,
                       rt::Vec2 contentOffset, qnPopupWindowListener* listener, void* data, int zOrder);

    /// Shows the next request, unless a popup is up.
    void showPopup();
    /// The popup that was up has been answered.
    void closePopup();

private:
    std::deque<qnPopupWindowData> m_queue;
    rt::WeakRef<qnPopupWindow> m_current;
    int m_lastId = 0;
};
