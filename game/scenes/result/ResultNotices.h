#pragma once

namespace rt {
class Node;
}
struct StageOutcome;

/// Tells the player, in notice lines on the screen, what waits at the home base. Counts a cleared deep dungeon too.
void showNotificationForMainPost(rt::Node& screen, const StageOutcome& outcome);
