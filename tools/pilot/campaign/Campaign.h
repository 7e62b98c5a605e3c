#pragma once

#include "tools/pilot/campaign/Hand.h"

namespace pilot {

/// What the bot leaves undone, to show that the game can be lost. With a handicap it gives up at its first defeat.
enum class Handicap { None, NeverFires, NeverUpgrades };

/// Fails for a word that names none.
Handicap getHandicap(std::string_view word);

struct BattleReport {
    int region = 0;
    bool cleared = false;
    float seconds = 0;
    float castleHealthRatio = 0;
    bool ending = false; ///< An episode's ending followed.
};

/// Plays the battle that has just begun to its end, and goes on to where the upgrade windows are offered.
BattleReport fightBattle(Hand& hand, bool mayFire);

/// Plays from the present save until that region is cleared, and prints a line of JSON for each battle. Fails when the
/// game is stuck, or a region cannot be won.
std::vector<BattleReport> playCampaign(Pilot& pilot, int lastRegion, Handicap handicap = Handicap::None);

} // namespace pilot
