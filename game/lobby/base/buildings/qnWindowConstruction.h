#pragma once

#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"

namespace rt {
class Label;
}
class qnMainPost;

/// Lets the player choose what to build on an empty field of the home base, and pay for it.
class qnWindowConstruction : public qnWindowUpgradeCommon {
public:
    static qnWindowConstruction* make(rt::Node& parent, int zOrder);

    void setSelectedField(qnMainPost* homeBase, int field);
    void initWindow(bool modal) override;

protected:
    void setPageItem(rt::Menu& menu, int page, const std::string& name, int slotInPage, int order) override;
    void selectItem(bool byPlayer) override;
    rt::Vec2 getSubItemPos(int slotInPage) const override;
    void clickButton(int kind) override;

private:
    void initShopItemList();
    void updateAssetInfo();
    void clickBuild();
    void menuCallback(int id);
    int getSelectedKind() const;

    qnGameResourceData m_cost;
    rt::WeakRef<qnMainPost> m_homeBase;
    int m_field = -1;
    rt::Ref<rt::Label> m_explanation;
    rt::Ref<rt::Node> m_costRow;
};
