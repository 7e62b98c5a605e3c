/*
 * Plays region after region until the last one asked for is cleared. Each round travels to a
 * region, fights there, prints the report and visits the workshop, so that what a battle earned is
 * spent before the next. After repeated defeats it replays earlier regions of the same map to grow
 * stronger, then tries again. The game's own singletons hold the progress, while the list of
 * battles serves to choose replays and is the result.
 */
#include "tools/pilot/campaign/Campaign.h"

#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/States.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/qnRegionManager.h"
#include "tools/pilot/campaign/Gunner.h"
#include "tools/pilot/campaign/Progress.h"
#include "tools/pilot/campaign/Travel.h"
#include "tools/pilot/campaign/Workshop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace pilot {
namespace {

constexpr int MOST_DEFEATS_IN_A_REGION = 20;
constexpr int MOST_REPLAYS_IN_A_ROW = 4;
constexpr int REPLAY_CHOICES = 4;

void print(std::ostream& output, const BattleReport& battle)
{
    // The ratio is rounded to two places: 0.456 becomes 46 and then 0.46.
    constexpr double HUNDREDTHS = 100;
    nlohmann::ordered_json line{{"region", battle.region},
                                {"cleared", battle.cleared},
                                {"seconds", std::lround(battle.seconds)},
                                {"castleHealthRatio", std::round(battle.castleHealthRatio * HUNDREDTHS) / HUNDREDTHS}};
    if (battle.ending)
        line["ending"] = true;
    // Flushed at each battle, so the report can be read while the campaign goes on.
    output << line << std::endl;
}

// Stops at the first gap: with regions 1, 2 and 4 cleared it gives 3.
int firstUnclearedRegion()
{
    int region = 1;
    while (progress().isClearedRegion(region))
        ++region;
    return region;
}

/// Of the last few regions of this map, the one that went best when it was last played.
std::optional<int> regionToReplay(int region, const std::vector<BattleReport>& battles)
{
    const qnRegionManager& regions = *qnRegionManager::getInstance();
    std::vector<int> choices;
    // For region 7 these are 6, 5, 4 and 3; for region 2 only 1, and for region 1 none.
    for (int earlier = region - 1; earlier >= std::max(1, region - REPLAY_CHOICES); --earlier) {
        if (regions.getRegionData(earlier).map_division == regions.getRegionData(region).map_division)
            choices.push_back(earlier);
    }
    if (choices.empty())
        return std::nullopt;
    // The latest battle counts, hence the search from the end. A region not fought in this run
    // counts as 1. Of equals the first wins, which is the one nearest to the stuck region.
    return std::ranges::max(choices, {}, [&](int choice) {
        const auto last = std::ranges::find(battles.rbegin(), battles.rend(), choice, &BattleReport::region);
        return last == battles.rend() ? 1 : last->castleHealthRatio;
    });
}

} // namespace

Handicap getHandicap(std::string_view word)
{
    if (word == "never-fires")
        return Handicap::NeverFires;
    if (word == "never-upgrades")
        return Handicap::NeverUpgrades;
    throw Failure("the handicaps are never-fires and never-upgrades");
}

BattleReport fightBattle(Hand& hand, bool mayFire)
{
    const int region = qnGame::getInstance()->getCurrentStageRegionId();
    const qnStageProgress& stage = *qnBattle::getCurrentStageProgress();
    Gunner gunner(hand);
    persist(hand.pilot(), "finish the battle of region " + std::to_string(region), [&] {
        // While the stage shows an event, the bot reads the message in place of firing. A bot that
        // may not fire still gets past the messages.
        if (stage.isStageEventMode())
            hand.readMessage();
        else if (mayFire && !stage.isEndStage())
            gunner.act();
        return stage.isEndStage();
    });
    hand.lift();

    // A region that is replayed was cleared before, so only a rise of the count tells a win from a
    // defeat. The count is taken before the way to the upgrades and compared after it.
    const int clearsBefore = progress().clearCount;
    const qnDefaultObject* castle = qnBattle::getTower();
    // Time and health are read here, before travelling leaves the battle that they belong to.
    BattleReport battle{
        .region = region, .seconds = stage.getPlayTime(), .castleHealthRatio = castle ? castle->getHealthRatio() : 0};
    battle.ending = travelToUpgrades(hand);
    battle.cleared = progress().clearCount > clearsBefore;
    return battle;
}

std::vector<BattleReport> playCampaign(Pilot& pilot, int lastRegion, Handicap handicap)
{
    if (lastRegion < 1 || lastRegion > EPISODE_2_LAST_REGION)
        throw Failure("there is no such region");
    // The state is empty until the game has a state manager. The progress read below needs the
    // save to be loaded.
    persist(pilot, "load the save", [&] { return !pilot.state().empty() && pilot.state() != StateName::LOADING; });

    Hand hand(pilot);
    std::vector<BattleReport> battles;
    const auto play = [&](int region) {
        travelToRegion(hand, region);
        print(pilot.output(), battles.emplace_back(fightBattle(hand, handicap != Handicap::NeverFires)));
        visitWorkshop(hand, handicap != Handicap::NeverUpgrades);
        return battles.back().cleared;
    };

    // If the save is already past the last region, no battle is fought and the result is empty.
    for (int region = firstUnclearedRegion(); region <= lastRegion; ++region) {
        // Counts the defeats in this region alone; a lost replay does not add to them. The second
        // defeat brings 1 replay, the third 2, and from the fifth on it stays at 4. The twentieth
        // ends the campaign with a Failure.
        for (int defeats = 1; !play(region); ++defeats) {
            if (handicap != Handicap::None)
                return battles;
            if (defeats == MOST_DEFEATS_IN_A_REGION)
                throw Failure("region " + std::to_string(region) + " cannot be won");
            // The first defeat may have been bad luck.
            for (int replay = 0; replay < std::min(defeats - 1, MOST_REPLAYS_IN_A_ROW); ++replay) {
                if (const std::optional<int> easier = regionToReplay(region, battles))
                    play(*easier);
            }
        }
    }
    return battles;
}

} // namespace pilot
