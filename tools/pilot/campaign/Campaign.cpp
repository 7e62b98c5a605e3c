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

#include <cmath>
#include <ostream>

namespace pilot {
namespace {

constexpr int MOST_DEFEATS_IN_A_REGION = 20;
constexpr int MOST_REPLAYS_IN_A_ROW = 4;

void print(std::ostream& output, const BattleReport& battle)
{
    constexpr double HUNDREDTHS = 100;
    nlohmann::ordered_json line{{"region", battle.region},
                                {"cleared", battle.cleared},
                                {"seconds", std::lround(battle.seconds)},
                                {"castleHealthRatio", std::round(battle.castleHealthRatio * HUNDREDTHS) / HUNDREDTHS}};
    if (battle.ending)
        line["ending"] = true;
    output << line << std::endl;
}

int firstUnclearedRegion()
{
    int region = 1;
    while (progress().isClearedRegion(region))
        ++region;
    return region;
}

/// The last region before this one that is played with the player's own weapons. Earlier maps cannot be visited.
std::optional<int> regionToReplay(int region)
{
    const qnRegionManager& regions = *qnRegionManager::getInstance();
    for (int earlier = region - 1; earlier >= 1; --earlier) {
        const qnRegionData& row = regions.getRegionData(earlier);
        if (row.map_division != regions.getRegionData(region).map_division)
            break;
        if (qnStageManager::getInstance()->getStageData(row.stage_id).use_weapon.empty())
            return earlier;
    }
    return std::nullopt;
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
        if (stage.isStageEventMode())
            hand.readMessage();
        else if (mayFire && !stage.isEndStage())
            gunner.act();
        return stage.isEndStage();
    });
    hand.lift();

    const int clearsBefore = progress().clearCount;
    BattleReport battle{
        .region = region, .seconds = stage.getPlayTime(), .castleHealthRatio = qnBattle::getTower()->getHealthRatio()};
    battle.ending = travelToUpgrades(hand);
    battle.cleared = progress().clearCount > clearsBefore;
    return battle;
}

std::vector<BattleReport> playCampaign(Pilot& pilot, int lastRegion, Handicap handicap)
{
    if (lastRegion < 1 || lastRegion > EPISODE_2_LAST_REGION)
        throw Failure("there is no such region");
    persist(pilot, "load the save", [&] { return !pilot.state().empty() && pilot.state() != StateName::LOADING; });

    Hand hand(pilot);
    std::vector<BattleReport> battles;
    const auto play = [&](int region) {
        travelToRegion(hand, region);
        print(pilot.output(), battles.emplace_back(fightBattle(hand, handicap != Handicap::NeverFires)));
        visitWorkshop(hand, handicap != Handicap::NeverUpgrades);
        return battles.back().cleared;
    };

    for (int region = firstUnclearedRegion(); region <= lastRegion; ++region) {
        for (int defeats = 1; !play(region); ++defeats) {
            if (handicap != Handicap::None)
                return battles;
            if (defeats == MOST_DEFEATS_IN_A_REGION)
                throw Failure("region " + std::to_string(region) + " cannot be won");
            // The first defeat may have been bad luck.
            const std::optional<int> easier = regionToReplay(region);
            for (int replay = 0; easier && replay < std::min(defeats - 1, MOST_REPLAYS_IN_A_ROW); ++replay)
                play(*easier);
        }
    }
    return battles;
}

} // namespace pilot
