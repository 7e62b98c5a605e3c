#include "game/lobby/hud/LobbyHud.h"

#include "engine/ui/qnWindowMap.h"
#include "game/lobby/hud/qnLayerItemInfo.h"
#include "game/lobby/hud/qnLayerTowerInfoMini.h"
#include "game/ui/Layout.h"
#include "game/ui/feedback/qnLayerGameResource.h"

#include <algorithm>

namespace {

constexpr rt::Vec2 HEALTH_FROM_TOP_LEFT{2, -2};
constexpr rt::Vec2 ITEMS_FROM_TOP_RIGHT{-242, -54};

struct Reach {
    float top = 0;
    float bottom = 0;
};

/// Each picture counts toward the edge that is nearer to its middle.
void measureReach(const rt::Node& node, Reach& reach)
{
    if (!node.isVisible())
        return;
    if (dynamic_cast<const rt::Sprite*>(&node)) {
        const rt::Rect box = node.getWorldBoundingBox();
        if (box.centre().y > windowCentre().y)
            reach.top = std::max(reach.top, windowSize().y - box.origin.y);
        else
            reach.bottom = std::max(reach.bottom, box.max().y);
    }
    for (const rt::Ref<rt::Node>& child : node.getChildren())
        measureReach(*child, reach);
}

} // namespace

void keepMapClearOfHud(qnWindowMap& map, const rt::Node& hud)
{
    Reach reach;
    measureReach(hud, reach);
    map.setHudMargins(reach.top, reach.bottom);
}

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
