#pragma once

class qnGameResourceData;
namespace rt {
class Node;
}

// The rows of icons and amounts on the result's panel.

/// The gold and the prisoners picked up in the battle. A clear's panel has them higher, above the reward.
void addLootRows(rt::Node& panel, const qnGameResourceData& loot, bool cleared);
void addRewardRows(rt::Node& panel, const qnGameResourceData& reward);
