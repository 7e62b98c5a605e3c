/*
 * Builds the buttons and status bars of the home base and sends each click through menuCallback,
 * which tells the buttons apart by id. The world map button switches the scene, while the others
 * open a window over it.
 */
#include "game/lobby/base/qnMainUi.h"

#include "engine/core/qnLogger.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/qnScreenFlow.h"
#include "game/lobby/hud/LobbyHud.h"
#include "game/lobby/settings/qnWindowConfig.h"
#include "game/scenes/qnState.h"
#include "game/scenes/widgets/CornerButtons.h"

namespace {

// The ids run on from 100, so the settings button is 103. They need only differ from one another,
// as they serve just this menu.
enum : int { UPGRADE_BUTTON = 100, SHOP_BUTTON, WORLD_MAP_BUTTON, SETTINGS_BUTTON };

} // namespace

void qnMainUi::initMainUi()
{
    rt::Menu& menu = *addMenu(*this);
    // Captures this layer by pointer; the menu that uses the handler is the layer's own child.
    const ButtonHandler handler = [this](int id) { menuCallback(id); };
    markSight(addCornerButton(menu, makeSprite("uiworld/wui_2"), WORLD_MAP_BUTTON, CornerSlot::Left, handler),
              Sight::WorldMapButton);
    markSight(addCornerButton(menu, makeUpgradeButtonImage(), UPGRADE_BUTTON, CornerSlot::InnerLeft, handler),
              Sight::CastleButton);
    addCornerButton(menu, makeShopButtonImage(), SHOP_BUTTON, CornerSlot::InnerRight, handler);
    addCornerButton(menu, makeSprite("uiworld/wui_4"), SETTINGS_BUTTON, CornerSlot::Right, handler);
    addStatusBars(*this);
}

void qnMainUi::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnMainUi::menuCallback click=%d", id);
    qnScreenFlow& screens = qnGame::getInstance()->getScreenFlow();
    switch (id) {
    case WORLD_MAP_BUTTON:
        playUiSound(UiSound::TAP);
        switchState(StateName::MAIN_MAP);
        break;
    case UPGRADE_BUTTON:
        // Windows are hung from the parent, as siblings of the HUD, so that ZOrder::WINDOW is
        // weighed against the HUD's own order.
        screens.openUpgradeHub(*getParent(), ZOrder::WINDOW);
        break;
    case SHOP_BUTTON:
        playUiSound(UiSound::TAP);
        screens.openShop(*getParent(), ZOrder::WINDOW);
        break;
    case SETTINGS_BUTTON:
        qnWindowConfig::make(*getParent(), ZOrder::WINDOW);
        break;
    }
}
