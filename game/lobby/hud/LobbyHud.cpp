#include "game/lobby/hud/LobbyHud.h"

#include "game/lobby/hud/qnLayerItemInfo.h"
#include "game/lobby/hud/qnLayerTowerInfoMini.h"
#include "game/ui/Layout.h"
#include "game/ui/feedback/qnLayerGameResource.h"

namespace {

constexpr rt::Vec2 HEALTH_FROM_TOP_LEFT{2, -2};
constexpr rt::Vec2 ITEMS_FROM_TOP_RIGHT{-242, -54};

} // namespace

void addStatusBars(rt::Node& hud)
{
    const rt::Vec2 topLeft{g_safeAreaOrigin.x, windowSize().y};
    const rt::Vec2 topRight{windowSize().x - g_safeAreaOrigin.x, windowSize().y};

    hud.addChild(qnLayerGameResource::make(ResourcePanel::All));
    place(hud, rt::make<qnLayerTowerInfoMini>(), {.at = topLeft + HEALTH_FROM_TOP_LEFT * uiScale()})->initTowerInfo();
    place(hud, rt::make<qnLayerItemInfo>(),
          {.at = topRight + ITEMS_FROM_TOP_RIGHT * uiScale(), .anchor = rt::ANCHOR_BOTTOM_LEFT, .scale = uiScale()})
        ->initLayer();
}
