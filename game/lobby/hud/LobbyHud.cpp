/*
 * Lays out the status bars that lobby screens share, and gives the map the boxes of the HUD's
 * sprites.
 */
#include "game/lobby/hud/LobbyHud.h"

#include "engine/ui/qnWindowMap.h"
#include "game/lobby/hud/qnLayerItemInfo.h"
#include "game/lobby/hud/qnLayerTowerInfoMini.h"
#include "game/ui/Layout.h"
#include "game/ui/feedback/qnLayerGameResource.h"

#include <vector>

namespace {

// Offsets are for a scale of 1 and grow with uiScale(): at 2, the items start 484 left of the
// corner and 108 below it.
constexpr rt::Vec2 HEALTH_FROM_TOP_LEFT{2, -2};
constexpr rt::Vec2 ITEMS_FROM_TOP_RIGHT{-242, -54};

void collectBoxes(const rt::Node& node, std::vector<rt::Rect>& boxes)
{
    // A hidden node hides its children too, so the whole branch is skipped.
    if (!node.isVisible())
        return;
    // Only sprites add a box; a plain layer as large as the screen would otherwise block the
    // entire map.
    if (dynamic_cast<const rt::Sprite*>(&node))
        boxes.push_back(node.getWorldBoundingBox());
    for (const rt::Ref<rt::Node>& child : node.getChildren())
        collectBoxes(*child, boxes);
}

} // namespace

void keepMapClearOfHud(qnWindowMap& map, const rt::Node& hud)
{
    // The boxes are a snapshot in world coordinates, so the HUD must be built before this call.
    std::vector<rt::Rect> boxes;
    collectBoxes(hud, boxes);
    map.setHud(std::move(boxes));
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
