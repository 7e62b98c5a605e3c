#pragma once

#include "game/ui/windows/qnPopupWindowManager.h"

/// The small panel that shows how full the parts inventory is, and sells more room for lifestones.
class qnLayerInventoryInfo : public rt::Layer, public qnPopupWindowListener {
public:
    /// The caller scales it and adds it to a node.
    static qnLayerInventoryInfo* make(rt::Vec2 bottomLeft);
    qnLayerInventoryInfo();

    void clickPopupWindow(int popupId, int button, void* data) override;

private:
    void showCounts();
    void menuCallback(int id);

    rt::Ref<rt::AtlasLabel> m_usedLabel;
    rt::Ref<rt::AtlasLabel> m_capacityLabel;
    int m_popupId = qnPopupWindowManager::NO_POPUP;
    int m_offeredCapacity = -1;
    int m_offeredPrice = -1; ///< Lifestones.
};
