#pragma once

#include "runtime/scene/Layer.h"
#include "runtime/widgets/ScrollView.h"

/// Hears which cell of a grid, or which magic of the board, has been selected.
class qnInventoryListener {
public:
    virtual ~qnInventoryListener() = default;
    virtual void selectInventory(rt::Node& source, int cell) = 0;
};

/// What lies in the scroll area of a window: it tells a tap from a drag, and a hidden place from one that shows.
class qnScrolledBoard : public rt::ColorLayer {
public:
    qnScrolledBoard();

    /// The listener is the window that the board lies in.
    void setListener(qnInventoryListener* listener) { m_listener = listener; }
    /// Moves into the scroll view and makes it scroll over the present content size.
    void setScrollView(rt::ScrollView& scrollView);

protected:
    /// @param point In the board's coordinates.
    virtual void onTap(rt::Vec2 point) = 0;
    void tellListener(int cell);
    /// Keeps as much of the scroll position as the new size allows.
    void resize(rt::Vec2 size);

private:
    void onTouchEnded(const rt::Touch& touch);

    qnInventoryListener* m_listener = nullptr;
    rt::WeakRef<rt::ScrollView> m_scrollView;
};
