#pragma once

namespace pilot {

/// Saves the progress of a player who has cleared so many regions and is rich in resources and parts, with room left
/// to buy more of everything. The cut-scenes and the later lessons are still to be seen. The tables must be loaded.
void makeVeteranSave(int clearedRegions);

} // namespace pilot
