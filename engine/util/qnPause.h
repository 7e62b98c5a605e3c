#pragma once

namespace rt {
class Node;
}

/// Pauses the actions, updates and timers of a node and of all its descendants.
void pauseRecursive(rt::Node* node);
void resumeRecursive(rt::Node* node);
