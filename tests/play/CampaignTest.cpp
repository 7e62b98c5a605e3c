/*
 * Lets a bot play the campaign through the pilot and judges the game's balance by its battle
 * reports: how far it gets in full play, with a handicap, from a veteran's start or without a data
 * table. A battle report tells the region, whether it was cleared and how much of the castle's
 * health was left.
 */
#include "tools/pilot/campaign/Campaign.h"

#include "game/data/ids/Stages.h"
#include "game/data/ids/States.h"
#include "tests/play/DamagedCopy.h"
#include "tests/play/PlayTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using CampaignTest = PlayTest;
using pilot::BattleReport;

TEST_F(CampaignTest, TheBotBeatsTheFirstBossAndGoesOnFromItsSave)
{
    play("campaign 10\nrestart\ncampaign 11");

    std::vector<int> cleared;
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
        const auto battle = nlohmann::json::parse(line);
        EXPECT_GT(battle.at("seconds"), 0);
        EXPECT_EQ(battle.at("cleared"), battle.at("castleHealthRatio") > 0) << line;
        // Counts a region once, at its first win: with three cleared, a second win in region 2 is
        // passed over and region 4 is added.
        if (battle.at("cleared") && battle.at("region") > cleared.size())
            cleared.push_back(battle.at("region"));
    }
    EXPECT_THAT(cleared, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(progress().progressRegion, 12);
}

TEST_F(CampaignTest, APlayerWhoNeverFiresLosesByRegionThree)
{
    EXPECT_FALSE(playCampaign(pilot(), 3, pilot::Handicap::NeverFires).back().cleared);
}

TEST_F(CampaignTest, APlayerWhoNeverUpgradesGetsAStartButLosesByRegionTwenty)
{
    const BattleReport last = playCampaign(pilot(), 20, pilot::Handicap::NeverUpgrades).back();
    EXPECT_FALSE(last.cleared);
    EXPECT_GT(last.region, 3);
}

/// Where the bot takes over.
struct Start {
    const char* name;
    const char* script;
    const char* emptiedFile = nullptr; ///< Of a copy of the pack.
};

class CampaignStart : public PlayTest, public testing::WithParamInterface<Start> {};

// A rich player has more parts in a slot than its board shows, and more to spend than in one long errand. Without
// parts the castle has nothing to draw, not even its gun.
TEST_P(CampaignStart, TheBotPlaysOn)
{
    // Kept outside the branch, since the game's asset folder lies in the copy until the test ends.
    // The options must be set before the first script is played.
    std::optional<DamagedCopy> copy;
    if (GetParam().emptiedFile) {
        copy.emplace(GetParam().emptiedFile, Harm::Emptied);
        options.host.assetFolder = copy->root();
        options.lenient = true;
    }
    play(GetParam().script);
    ASSERT_TRUE(pilot().waitUntil([&] { return !state().empty() && state() != StateName::LOADING; }, 60));
    constexpr int REGIONS = 3;
    // The current region counts as one of the three: from 30 the last is 32. Lost battles are
    // reported too, so there may be more than three reports.
    const int last = progress().progressRegion + REGIONS - 1;
    EXPECT_GE(playCampaign(pilot(), last).size(), std::size_t{REGIONS});
    EXPECT_TRUE(progress().isClearedRegion(last));
}

constexpr Start STARTS[] = {
    {"Veteran30", "veteran 30"},
    {"Veteran120", "veteran 120"},
    {"WithoutPartsTable", "", "res/game_data/rq7 - upgrade_parts.csvz"},
};
INSTANTIATE_TEST_SUITE_P(, CampaignStart, testing::ValuesIn(STARTS),
                         [](const auto& start) { return start.param.name; });

// Five hours of play, which only the optimised build gets through in a minute.
#ifdef NDEBUG
TEST_F(CampaignTest, AFairPlayerClearsEveryRegionAndSeesBothEndings)
{
    std::vector<BattleReport> battles = playCampaign(pilot(), EPISODE_2_LAST_REGION);
    EXPECT_LE(battles.size(), 400u);
    for (int region = 1; region <= EPISODE_2_LAST_REGION; ++region)
        EXPECT_TRUE(progress().isClearedRegion(region)) << region;
    EXPECT_GE(std::ranges::count_if(battles, [](const auto& battle) { return battle.castleHealthRatio < 0.75f; }), 30)
        << "the horde has become harmless";

    // Comes after the counts above, as it throws away the battles without an ending. The two that
    // remain must be the last regions of the two episodes, in order.
    std::erase_if(battles, [](const auto& battle) { return !battle.ending; });
    EXPECT_THAT(battles, testing::ElementsAre(testing::Field(&BattleReport::region, EPISODE_1_LAST_REGION),
                                              testing::Field(&BattleReport::region, EPISODE_2_LAST_REGION)));
}
#endif

} // namespace
