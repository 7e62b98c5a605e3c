/*
 * Lays out a page of the upgrade hub, gives its subclasses places for their buttons, and makes
 * purchases that can open building fields. initUpgradeWindow prepares the window and its panel and
 * then hands over to the subclass's initUpgradeWindows.
 */
#include "game/lobby/upgrade/qnUpgradePage.h"

#include "game/data/ids/Buildings.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/base/qnMainPost.h"
#include "game/scenes/result/qnGameResult.h"
#include "game/ui/Texts.h"
#include "game/ui/feedback/qnScreenNotification.h"

#include <array>

namespace {

constexpr int FONT_SIZE = 20;
constexpr rt::Vec2 PAGE_BG_OFFSET{10, -144};
constexpr rt::Vec2 RING[] = {{278, -74}, {445, -185}, {387, -397}, {166, -397}, {112, -185}, {279, -252}};

} // namespace

void qnUpgradePage::initUpgradeWindow(rt::Vec2 position)
{
    qnWindowUpgradeCommon::initUpgradeWindow(position, false);
    // The panel comes first, since the selection made in initUpgradeWindows may write to it
    // straight away.
    addExplanationWindow(DEFAULT_POSITION, FONT_SIZE);
    initUpgradeWindows();
}

qnSprite* qnUpgradePage::addPageBg(std::string_view spriteId)
{
    return addSprite(*this, spriteId, {.at = fromPageBg({}), .scale = uiScale()});
}

void qnUpgradePage::initNumberedList(int count)
{
    std::vector<std::string> items;
    for (int item = 0; item < count; ++item)
        items.push_back(std::to_string(item));
    initList(std::move(items), count);
    // Passed as not made by the player, so that selectItem can tell this first selection from a
    // tap.
    selectItem(false);
}

rt::Vec2 qnUpgradePage::fromPageBg(rt::Vec2 offset) const
{
    // Ring place 1 gives {10, -144} + {445, -185} = {455, -329}, measured from the origin.
    return fromOrigin(PAGE_BG_OFFSET + offset);
}

rt::Vec2 qnUpgradePage::getRingPos(int slot) const
{
    // The slot must be from 0 to 5, the indices of RING.
    return fromPageBg(RING[slot]);
}

void qnUpgradePage::addRoundButton(rt::Menu& menu, qnSprite* image, int slotInPage)
{
    qnMenuItemSprite* button = ::addButton(menu, image, FIRST_ITEM_ID + slotInPage, getSubItemPos(slotInPage),
                                           [this](int id) { qnCommonWindowList::menuCallback(id); });
    button->setUseSelectedAnimation(false);
    button->setAnchorPoint(rt::ANCHOR_CENTRE);
}

void qnUpgradePage::takeOfferOpeningFields(int refreshKind, const std::function<void()>& change)
{
    const qnSave& save = *qnSave::getInstance();
    // Noted before the change, because afterwards a field that has just opened looks like one that
    // was open before.
    std::array<bool, BUILDING_FIELD_COUNT> wasOpen{};
    for (int field = 0; field < BUILDING_FIELD_COUNT; ++field)
        wasOpen[static_cast<std::size_t>(field)] = save.isOpenedConstructField(field);
    if (!takeOffer(refreshKind, change))
        return;
    for (int field = 0; field < BUILDING_FIELD_COUNT; ++field) {
        // A field that was open already is no news, however many more levels the player buys.
        if (!wasOpen[static_cast<std::size_t>(field)] && save.isOpenedConstructField(field))
            announceBuildingField(field);
    }
}

void qnUpgradePage::announceBuildingField(int field)
{
    if (g_mainPost)
        g_mainPost->initBuilding(field, true);
    // Without a home base the message goes to the result screen, and with neither it is dropped.
    rt::Node* screen = g_mainPost ? g_mainPost->getParent() : g_gameResult;
    if (screen) {
        // The condition outlives this call, so it holds its own copy of the field.
        qnScreenNotificationManager::getInstance()->addNotification(
            *screen, getText("msg_inform_enable_build_more_building"), COLOR_GREEN,
            [field] { return !qnSave::getInstance()->isRegionBuildingConstructed(field); });
    }
}
