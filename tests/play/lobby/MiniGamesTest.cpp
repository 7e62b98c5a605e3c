#include "game/data/tables/AppConst.h"
#include "game/lobby/minigames/RaceOdds.h"
#include "tests/play/lobby/HomeBaseTest.h"

#include <numeric>

namespace {

constexpr rt::Vec2 FISHER{141, 340};
constexpr rt::Vec2 STARTER{854, 440};
constexpr const char* FISHING_MARKER = "effect_85";
constexpr const char* RACE_MARKER = "effect_86";
constexpr const char* FIRST_BOARD = "uiworld/racingicon_0";

class MiniGames : public HomeBaseTest {
protected:
    MiniGames() { settleIn(); }

    void touchTheGrass() { play("tap 620 290"); }

    void castAndAwaitBite()
    {
        tapBase(FISHER);
        ASSERT_TRUE(awaitSprite("wmapnpc_5.hit", 7));
    }

    void awaitFishingResult()
    {
        ASSERT_TRUE(awaitSprite(FISHING_MARKER, 2));
        play("wait 1.1");
    }

    void openBets()
    {
        tapBase(STARTER);
        ASSERT_TRUE(awaitSprite(FIRST_BOARD, 5));
    }
};

TEST_F(MiniGames, AFishIsCaughtOnlyAtTheStartOfItsBite)
{
    const int before = countBelongings();
    tapBase(FISHER);
    ASSERT_TRUE(awaitSprite("wmapnpc_5.wait", 2));
    touchTheGrass();
    EXPECT_TRUE(awaitSprite("effect_50", 0.1));
    awaitFishingResult();

    castAndAwaitBite();
    play("wait 0.8");
    touchTheGrass();
    awaitFishingResult();
    EXPECT_EQ(countBelongings(), before);
    EXPECT_EQ(progress().fishingCount, 0);

    castAndAwaitBite();
    play("wait 0.5");
    touchTheGrass();
    ASSERT_TRUE(awaitSprite(FISHING_MARKER, 2));
    tapBase(FISHER);
    EXPECT_TRUE(shows(FISHING_MARKER)) << "the fisher rests for a second";

    returnAfter(0);
    EXPECT_GT(countBelongings(), before);
    EXPECT_EQ(progress().fishingCount, 1);
}

TEST_F(MiniGames, TheFirstCastWaitsForItsLesson)
{
    save().setCompleteTutorial(Tutorial::Fishing, false);
    tapBase(FISHER);
    EXPECT_FALSE(awaitSprite("wmapnpc_5.wait", 2));
    readLesson(Tutorial::Fishing);
    EXPECT_TRUE(awaitSprite("wmapnpc_5.wait", 2));
}

TEST_F(MiniGames, ARacePaysWhatTheBoardSaidOnlyWhenItIsWon)
{
    const std::string goldTitle = getText("title_gold");
    bool won = false;
    bool lost = false;
    for (int race = 1; race <= 40 && !(won && lost); ++race) {
        setPurse(qnGameResourceData());
        openBets();
        const pilot::Screen boards = screen();
        const pilot::Screen::Item* favourite = boards.findLabel(goldTitle);
        ASSERT_TRUE(favourite);
        const int prize = std::stoi(favourite->name.substr(favourite->name.find(goldTitle) + goldTitle.size()));
        tapLabel(goldTitle);
        ASSERT_TRUE(pilot().waitUntil([&] { return progress().racingCount == race; }, 15));

        const bool first = says(getText("racing_result_1_desc"));
        (first ? won : lost) = true;
        EXPECT_EQ(purse(), qnGameResourceData(first ? prize : 0));

        play("wait 1.1");
        tapBase(STARTER);
        EXPECT_FALSE(awaitSprite(FIRST_BOARD, 8)) << "the horses rest";
        play(formatText("clock %d", RACING_SECONDS));
    }
    EXPECT_TRUE(won && lost);
}

TEST_F(MiniGames, TheOutsiderPaysAPartIfThereIsRoom)
{
    // Gives 1 when the race that it won was counted, else 0; -1 when it never won.
    const auto backTheOutsiderUntilItWins = [&] {
        for (int race = 0; race < 300; ++race) {
            const int counted = progress().racingCount;
            play(formatText("clock %d\nwait 8", RACING_SECONDS));
            openBets();
            tapLabel(getText("title_parts"));
            waitForSprite("uiworld/timeguage_0", 15);
            if (says(getText("racing_result_1_desc")))
                return progress().racingCount - counted;
        }
        return -1;
    };
    const int parts = countParts();
    fillInventory();
    EXPECT_EQ(backTheOutsiderUntilItWins(), 0);
    EXPECT_TRUE(says(getText("warn_full_inventory")));

    ++progress().inventoryCapacity;
    EXPECT_EQ(backTheOutsiderUntilItWins(), 1);
    EXPECT_EQ(countParts(), parts + 1);
}

TEST_F(MiniGames, ABetThatIsCalledOffCostsNoTurn)
{
    openBets();
    touchTheGrass();
    EXPECT_FALSE(shows(FIRST_BOARD));
    EXPECT_TRUE(shows(RACE_MARKER));
    EXPECT_FALSE(progress().racingDate.isSet());
}

TEST_F(MiniGames, NoHorseIsHopelessOrACertainty)
{
    for (int draw = 0; draw < 5; ++draw) {
        const PerHorse<float> rates = RaceOdds().getWinRates();
        EXPECT_GE(std::ranges::min(rates), 0.03f);
        EXPECT_LE(std::ranges::max(rates), 0.66f);
        EXPECT_NEAR(std::accumulate(rates.begin(), rates.end(), 0.0), 1, 1e-5);
    }
}

TEST(RacePrizes, GoByRankAndAreSmallerForALikelyWinner)
{
    using namespace Resource;
    EXPECT_EQ(makeRewardList({0.05f, 0.3f, 0.1f, 0.5f, 0.2f}, 1),
              (PerHorse<RacePrize>{{{}, {Prisoner, 15}, {Lifestone, 3}, {Gold, 80}, {Stone, 10}}}));
    // The favourite's exchange takes the first horse behind its equals.
    EXPECT_EQ(makeRewardList({0.09f, 0.09f, 0.09f, 0.29f, 0.44f}, 1.5f),
              (PerHorse<RacePrize>{{{Lifestone, 7}, {}, {Stone, 22}, {Prisoner, 30}, {Gold, 180}}}));
}

} // namespace
