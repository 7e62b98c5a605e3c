#pragma once

#include "game/ui/windows/qnWindowCommon.h"

class qnTabBar;
class qnUpgradePage;

namespace UpgradeTab {
enum : int { Castle, Hero, MainWeapon, WeaponSkill, Magic, Troops, Count };
}

/// The upgrade hub: a window with a tab for each thing that can be improved, and one page at a time.
class qnWindowUpgrade : public qnWindowCommon {
public:
    static qnWindowUpgrade* make(rt::Node& parent, int zOrder);

    void initWindow(bool modal) override;
    /// Builds the page of an UpgradeTab afresh.
    void selectSubMenu(int tab);
    /// Marks the tabs that lead to new parts.
    void updateNewMark();

private:
    void initSubMenu();

    rt::Ref<qnTabBar> m_tabs;
    rt::Ref<qnUpgradePage> m_page;
};
