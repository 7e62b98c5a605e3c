#pragma once

// What the home base and the world map have in common.

namespace rt {
class Node;
}

/// Along the top edge: the resource strip, the castle's health and the battle items.
void addStatusBars(rt::Node& hud);
