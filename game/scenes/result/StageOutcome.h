#pragma once

#include "game/data/ids/Stages.h"
#include "game/data/save/qnGameResourceData.h"
#include "game/data/upgrade/qnUpgradePartsData.h"

#include <optional>

/// What the end of the running stage means for the player's progress.
struct StageOutcome {
    bool cleared = false;
    bool firstClear = false;
    int region = NO_REGION;
    int nextRegion = NO_REGION; ///< Only after a clear, and within the episode.

    bool isFirstClearOf(int someRegion) const { return firstClear && region == someRegion; }
    bool endsEpisode() const { return isFirstClearOf(EPISODE_1_LAST_REGION) || isFirstClearOf(EPISODE_2_LAST_REGION); }
};

/// Writes the castle's health and the cleared region into the progress, and reports scores and achievements.
StageOutcome doClearProcess(bool cleared);
/// Reports, once for each player, the first stage that ends in anything but a first clear.
void logFirstStageFail(const StageOutcome& outcome);
void logGameProcessInfo(const StageOutcome& outcome);

// Of a cleared stage.
qnGameResourceData getClearReward(const StageOutcome& outcome);
/// Rolls for a part and puts it into the inventory.
std::optional<qnUpgradePartsData> dropParts(const StageOutcome& outcome);
