#pragma once

/// Applies a BattleItem to the running battle. The caller counts the item down.
void useInventoryItem(int type);
