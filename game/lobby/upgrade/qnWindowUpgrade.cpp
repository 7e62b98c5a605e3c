/*
 * Hosts the hub's tab bar and the one page that belongs to the selected tab. selectSubMenu removes
 * the old page and builds the next from PAGE_MAKERS, so a page object keeps nothing from one visit
 * to another. A page can call updateNewMark when the parts in the inventory have changed.
 */
#include "game/lobby/upgrade/qnWindowUpgrade.h"

#include "game/data/save/qnSave.h"
#include "game/lobby/upgrade/arms/qnWindowUpgradeMagic.h"
#include "game/lobby/upgrade/arms/qnWindowUpgradeMainWeapon.h"
#include "game/lobby/upgrade/arms/qnWindowUpgradeMainWeaponSkill.h"
#include "game/lobby/upgrade/arms/qnWindowUpgradePrisoner.h"
#include "game/lobby/upgrade/common/qnLayerGameResourceAll.h"
#include "game/lobby/upgrade/common/qnTabBar.h"
#include "game/lobby/upgrade/parts/qnWindowUpgradeHero.h"
#include "game/lobby/upgrade/parts/qnWindowUpgradeTower.h"

namespace {

template <class Page>
qnUpgradePage* makePage()
{
    return rt::make<Page>();
}

// Indexed by UpgradeTab, so the order must follow that enum: Castle, 0, makes the tower page and
// Troops, 5, the prisoner page.
constexpr qnUpgradePage* (*PAGE_MAKERS[UpgradeTab::Count])() = {
    makePage<qnWindowUpgradeTower>,           makePage<qnWindowUpgradeHero>,  makePage<qnWindowUpgradeMainWeapon>,
    makePage<qnWindowUpgradeMainWeaponSkill>, makePage<qnWindowUpgradeMagic>, makePage<qnWindowUpgradePrisoner>};

} // namespace

qnWindowUpgrade* qnWindowUpgrade::make(rt::Node& parent, int zOrder)
{
    return open<qnWindowUpgrade>(parent, zOrder);
}

void qnWindowUpgrade::initWindow(bool modal)
{
    qnWindowCommon::initWindow(modal);
    addCommonBg("ui/back_0");
    addCancelButton();
    addChild(qnLayerGameResourceAll::make(m_bgPos + qnLayerGameResourceAll::WINDOW_OFFSET * uiScale()));
    initSubMenu();
    selectSubMenu(UpgradeTab::Castle);
}

void qnWindowUpgrade::initSubMenu()
{
    m_tabs =
        rt::make<qnTabBar>("qnWindowUpgrade", m_bgPos, qnTabBar::Layout{}, [this](int tab) { selectSubMenu(tab); });
    addChild(m_tabs, ZOrder::MENU);
    // Tab pictures are two numbers apart: 0, 2, 4 and so on up to 10.
    for (int tab = 0; tab < UpgradeTab::Count; ++tab)
        m_tabs->addTab("ui/tbutton_", 2 * tab);
}

void qnWindowUpgrade::selectSubMenu(int tab)
{
    m_tabs->select(tab);
    if (m_page)
        m_page->removeFromParent();
    m_page = PAGE_MAKERS[tab]();
    // Added before it is set up, because a page may need its parent while it builds itself, as the
    // castle page does for its tutorial.
    addChild(m_page);
    m_page->initUpgradeWindow(m_bgPos);
    updateNewMark();
}

void qnWindowUpgrade::updateNewMark()
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    m_tabs->setNewMark(UpgradeTab::Castle, progress.isExistNewCastlePartsInInventory());
    m_tabs->setNewMark(UpgradeTab::Hero, progress.isExistNewHeroPartsInInventory());
}
