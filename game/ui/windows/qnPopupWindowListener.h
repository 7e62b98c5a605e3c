#pragma once

#include "runtime/core/Ref.h"

/// The buttons of a popup by their place, as its listener is told of them.
namespace PopupAnswer {
enum : int { Ok, Cancel };
}

/// Hears the answer to a popup, unless it is gone by then. The back key closes a popup without an answer.
class qnPopupWindowListener : public rt::Watchable {
public:
    virtual ~qnPopupWindowListener() = default;
    /// @param data What was handed in with the request.
    virtual void clickPopupWindow(int popupId, int button, void* data) = 0;
};
