#pragma once

#include "game/ui/ZOrder.h"
#include "game/ui/windows/qnModalLayer.h"
#include "game/ui/windows/qnPopupWindowListener.h"

#include <array>

enum class PopupButton { None = -1, Ok = 1, Cancel = 2 };

/// A request for a popup.
struct qnPopupWindowData {
    int id = 0;
    rt::WeakRef<rt::Node> parent;
    rt::Ref<rt::Node> content;
    std::array<PopupButton, 2> buttons{PopupButton::Ok, PopupButton::None};
    rt::Vec2 contentOffset{}; ///< From the middle of the box's top edge, y downward.
    rt::WeakRef<qnPopupWindowListener> listener;
    void* data = nullptr;
    int zOrder = ZOrder::POPUP;
};

/// A message box with up to two buttons. Ask qnPopupWindowManager for one.
class qnPopupWindow : public qnModalLayer {
public:
    /// Null when the request's parent is gone.
    static qnPopupWindow* make(const qnPopupWindowData& request);

    explicit qnPopupWindow(qnPopupWindowData request) : m_request(std::move(request)) {}
    ~qnPopupWindow() override;

    bool init() override;
    void clickBackbutton() override { close(); }

private:
    void addButtons(float boxHeight);
    void menuCallback(int button);
    void close();

    qnPopupWindowData m_request;
    bool m_closed = false;
};
