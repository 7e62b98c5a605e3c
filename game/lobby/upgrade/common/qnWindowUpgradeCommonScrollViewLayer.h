#pragma once

#include "runtime/scene/Layer.h"
#include "runtime/widgets/ScrollView.h"

/// The framed area on the left of an upgrade window in which a grid or the magic board scrolls sideways.
class qnWindowUpgradeCommonScrollViewLayer : public rt::ColorLayer {
public:
    /// @param origin The top-left corner of the window's background.
    static qnWindowUpgradeCommonScrollViewLayer* make(rt::Node& window, rt::Vec2 origin);

    rt::ScrollView& getScrollView() const { return *m_scrollView; }

private:
    void initInventory();

    rt::Ref<rt::ScrollView> m_scrollView;
};
