#pragma once

// What the home base and the world map have in common.

class qnWindowMap;

namespace rt {
class Node;
}

/// Along the top edge: the resource strip, the castle's health and the battle items.
void addStatusBars(rt::Node& hud);

/// Tells the map where the pictures of the built HUD lie, so that nothing of the map need lie under them.
void keepMapClearOfHud(qnWindowMap& map, const rt::Node& hud);
