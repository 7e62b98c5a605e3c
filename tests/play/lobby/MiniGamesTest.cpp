/*
 * Plays fishing and horse racing on the home base by tapping the window, then checks the sprites
 * shown and what the player's progress holds. The fixture boots the base once per test and
 * supplies the steps that tests chain: open the boards, tap one, wait until the race is over, and
 * move the clock on by RACING_SECONDS so that the horses will race again. Since race results are
 * left to chance, tests that need a certain result repeat the race up to a limit. A derived
 * fixture boots at several window sizes and measures where the horses stand, while the prize table
 * is checked directly, without a game.
 */
#include "engine/sprite/qnSprite.h"
#include "game/data/tables/AppConst.h"
#include "game/lobby/base/qnMainUi.h"
#include "game/lobby/minigames/RaceOdds.h"
#include "runtime/Director.h"
#include "runtime/render/Image.h"
#include "runtime/text/Label.h"
#include "tests/play/lobby/HomeBaseTest.h"
#include "tests/support/engine/SpriteSearch.h"

#include <numeric>

namespace {

using test::findSprite;

// Points on the base map, not in the window. tapBase converts them, so they hold at every window
// size and scroll position.
constexpr rt::Vec2 FISHER{141, 340};
constexpr rt::Vec2 STARTER{854, 440};
// Shown while no cast is under way, so its return after a cast means that the result is in.
constexpr const char* FISHING_MARKER = "effect_85";
constexpr const char* RACE_MARKER = "effect_86";
constexpr const char* FIRST_BOARD = "uiworld/racingicon_0";
constexpr const char* CHOSEN_MARK = "effect_35";
// Horse 0 is drawn as wmapnpc_9, horse 1 as wmapnpc_10, and so on.
constexpr int FIRST_HORSE_SPRITE = 9;
// Heights on the base picture, as the race track is drawn: the near edge of its sand, the dashed lines that part it
// into lanes, and its far edge.
constexpr std::array<float, HORSE_COUNT + 1> LANE_EDGES{438, 462, 484, 506, 528, 552};
// How far inside a board's drawn left edge to tap, in pixels of the captured picture.
constexpr float NEAR_EDGE = 3;

class MiniGames : public HomeBaseTest {
protected:
    explicit MiniGames(rt::Vec2 windowSize = {960, 640})
    {
        // The size must be set before settleIn, which boots the game with these options.
        options.size = windowSize;
        settleIn();
    }

    // A tap away from fisher, starter and boards. It pulls the line in during a cast and calls off
    // an open bet.
    void touchTheGrass() { play("tap 560 230"); }

    // Returns as soon as the bite begins, so a wait that follows measures the time since then. A
    // failed ASSERT here leaves only this helper, and the calling test runs on.
    void castAndAwaitBite()
    {
        tapBase(FISHER);
        ASSERT_TRUE(awaitSprite("wmapnpc_5.hit", 7));
    }

    void awaitFishingResult()
    {
        ASSERT_TRUE(awaitSprite(FISHING_MARKER, 2));
        // The fisher rests for a second after a result, and a tap before that would start no new
        // cast.
        play("wait 1.1");
    }

    void openBets()
    {
        tapBase(STARTER);
        ASSERT_TRUE(awaitSprite(FIRST_BOARD, 5));
    }

    static qnSprite* findBoard(std::size_t horse)
    {
        return findSprite(*rt::director().runningScene(), "uiworld/racingicon_" + std::to_string(horse));
    }

    /// Where a board shows in the window: what changes when it is hidden.
    rt::Rect findDrawnArea(rt::Node& board)
    {
        // The two captures must differ in nothing but the board, so no frames are played between
        // them.
        const rt::Image shown = pilot().capture();
        board.setVisible(false);
        const rt::Image hidden = pilot().capture();
        board.setVisible(true);
        // The corners start beyond the opposite ends, so the first differing pixel sets both. If
        // no pixel differs, the size comes out negative.
        glm::ivec2 topLeft{shown.width, shown.height};
        glm::ivec2 bottomRight{-1, -1};
        for (int row = 0; row < shown.height; ++row) {
            for (int column = 0; column < shown.width; ++column) {
                if (shown.at(column, row) != hidden.at(column, row)) {
                    topLeft = glm::min(topLeft, {column, row});
                    bottomRight = glm::max(bottomRight, {column, row});
                }
            }
        }
        // Both corners are inside the area, hence the 1: columns 10 to 12 are 3 wide.
        const rt::Vec2 size = bottomRight - topLeft + 1;
        // Image rows count from the top, window points from the bottom. In a picture 640 high, a
        // lowest row of 639 gives y = 0.
        return {{topLeft.x, static_cast<float>(shown.height - 1 - bottomRight.y)}, size};
    }

    // The rate is recognised by its closing percent sign, and the first such text among the
    // board's direct children is taken.
    static rt::Vec2 findRateText(const rt::Node& board)
    {
        for (const rt::Ref<rt::Node>& child : board.getChildren()) {
            if (const auto* text = dynamic_cast<const rt::TextNode*>(child.get());
                text && text->getString().ends_with('%'))
                return text->getWorldBoundingBox().centre();
        }
        throw pilot::Failure("a board shows no win rate");
    }

    /// The horse that carries the mark of the bet, if any.
    static std::optional<std::size_t> findBackedHorse()
    {
        // The mark hangs on the chosen horse's node, so its parent tells which horse was backed:
        // wmapnpc_11 gives 11 - 9 = 2.
        const qnSprite* mark = findSprite(*rt::director().runningScene(), CHOSEN_MARK);
        const auto* horse = mark ? dynamic_cast<const qnSprite*>(mark->getParent()) : nullptr;
        if (!horse || !horse->getSpriteName().starts_with("wmapnpc_"))
            return std::nullopt;
        return std::stoul(horse->getSpriteName().substr(std::string_view("wmapnpc_").size())) - FIRST_HORSE_SPRITE;
    }
};

TEST_F(MiniGames, AFishIsCaughtOnlyAtTheStartOfItsBite)
{
    // Compared after both failed casts, so one check covers pulling too early and pulling too
    // late.
    const int before = countBelongings();
    tapBase(FISHER);
    ASSERT_TRUE(awaitSprite("wmapnpc_5.wait", 2));
    touchTheGrass();
    EXPECT_TRUE(awaitSprite("effect_50", 0.1));
    awaitFishingResult();

    castAndAwaitBite();
    // 0.8 seconds into the bite is already too late, while the 0.5 seconds used below is still in
    // time.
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

    // Relaunching reads the progress back from the save, so the prize and the count must have been
    // written to it.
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
    // No second tap on the fisher: the cast that the lesson held back goes ahead once it has been
    // read.
    EXPECT_TRUE(awaitSprite("wmapnpc_5.wait", 2));
}

TEST_F(MiniGames, ARacePaysWhatTheBoardSaidOnlyWhenItIsWon)
{
    const std::string goldTitle = getText("title_gold");
    bool won = false;
    bool lost = false;
    // Runs until a win and a loss have both been seen. The favourite of five horses has a rate of
    // at least 0.2, so 40 races without a win have a chance of at most 0.8^40, about 1 in 7,500.
    for (int race = 1; race <= 40 && !(won && lost); ++race) {
        // Emptied before each race, so that afterwards the purse holds this race's prize and
        // nothing else.
        setPurse(qnGameResourceData());
        openBets();
        const pilot::Screen boards = screen();
        // Gold is the prize on the favourite's board, so its title finds that board whichever
        // horse it belongs to.
        const pilot::Screen::Item* favourite = boards.findLabel(goldTitle);
        ASSERT_TRUE(favourite);
        // The amount follows the title in the same label, so the number is read from where the
        // title ends.
        const int prize = std::stoi(favourite->name.substr(favourite->name.find(goldTitle) + goldTitle.size()));
        tapLabel(goldTitle);
        ASSERT_TRUE(pilot().waitUntil([&] { return progress().racingCount == race; }, 15));

        const bool first = says(getText("racing_result_1_desc"));
        (first ? won : lost) = true;
        EXPECT_EQ(purse(), qnGameResourceData(first ? prize : 0));

        play("wait 1.1");
        tapBase(STARTER);
        EXPECT_FALSE(awaitSprite(FIRST_BOARD, 8)) << "the horses rest";
        // Moves the clock past the horses' rest, without which the next openBets would find no
        // boards.
        play(formatText("clock %d", RACING_SECONDS));
    }
    EXPECT_TRUE(won && lost);
}

TEST_F(MiniGames, TheOutsiderPaysAPartIfThereIsRoom)
{
    // Gives 1 when the race that it won was counted, else 0; -1 when it never won.
    const auto backTheOutsiderUntilItWins = [&] {
        // At the lowest rate of 0.03, 300 races in a row are lost with a chance of 0.97^300, about
        // 1 in 9,000.
        for (int race = 0; race < 300; ++race) {
            // Taken anew for each race, so the difference returned covers only the race that was
            // won.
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
    // With a full inventory the win brings a warning instead of a part, and the race is not
    // counted.
    EXPECT_EQ(backTheOutsiderUntilItWins(), 0);
    EXPECT_TRUE(says(getText("warn_full_inventory")));

    // Makes room for exactly one part, which the next win fills.
    ++progress().inventoryCapacity;
    EXPECT_EQ(backTheOutsiderUntilItWins(), 1);
    EXPECT_EQ(countParts(), parts + 1);
}

TEST_F(MiniGames, ATapOnABoardsOddsOrNearItsLeftEdgeBacksItsHorse)
{
    struct Spot {
        const char* name;
        std::size_t firstHorse; ///< The first board has no neighbour on its left.
        std::function<rt::Vec2(rt::Node& board)> find;
    };
    // The left edge is tried because a tap there could fall to the neighbouring board instead.
    const Spot spots[] = {
        {"the win rate", 0, findRateText},
        {"the left edge", 1,
         [this](rt::Node& board) {
             const rt::Rect drawn = findDrawnArea(board);
             return rt::Vec2{drawn.origin.x + NEAR_EDGE, drawn.centre().y};
         }},
    };
    int races = 0;
    for (const Spot& spot : spots) {
        for (std::size_t horse = spot.firstHorse; horse < HORSE_COUNT; ++horse) {
            openBets();
            qnSprite* board = findBoard(horse);
            ASSERT_TRUE(board);
            pilot().tap(spot.find(*board));
            const std::optional<std::size_t> backed = findBackedHorse();
            EXPECT_EQ(backed, horse) << "a tap on " << spot.name << " of board " << horse;
            // Without a bet no race starts, and waiting for one would only run out of time. A
            // wrongly backed horse does run, so that race is still awaited and counted.
            if (!backed)
                continue;
            ASSERT_TRUE(pilot().waitUntil([&] { return progress().racingCount == races + 1; }, 15));
            ++races;
            play(formatText("wait 1.1\nclock %d", RACING_SECONDS));
        }
    }
}

TEST_F(MiniGames, ABetThatIsCalledOffCostsNoTurn)
{
    openBets();
    touchTheGrass();
    EXPECT_FALSE(shows(FIRST_BOARD));
    EXPECT_TRUE(shows(RACE_MARKER));
    // An unset date means that no rest has begun, so the player may bet again at once.
    EXPECT_FALSE(progress().racingDate.isSet());
}

TEST_F(MiniGames, NoHorseIsHopelessOrACertainty)
{
    // The odds are drawn anew by each RaceOdds, so several draws are checked.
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
    // From the highest rate down: 0.5 pays gold, 0.3 prisoners, 0.2 stone, 0.1 lifestones, and
    // 0.05 the default prize.
    EXPECT_EQ(makeRewardList({0.05f, 0.3f, 0.1f, 0.5f, 0.2f}, 1),
              (PerHorse<RacePrize>{{{}, {Prisoner, 15}, {Lifestone, 3}, {Gold, 80}, {Stone, 10}}}));
    // The favourite's exchange takes the first horse behind its equals.
    EXPECT_EQ(makeRewardList({0.09f, 0.09f, 0.09f, 0.29f, 0.44f}, 1.5f),
              (PerHorse<RacePrize>{{{Lifestone, 7}, {}, {Stone, 22}, {Prisoner, 30}, {Gold, 180}}}));
}

/// At the design size, two 16:9 windows and the widest.
class RaceTrack : public MiniGames, public testing::WithParamInterface<rt::Vec2> {
protected:
    // GetParam is static, so it can be read here, before the base that provides it is constructed.
    RaceTrack() : MiniGames(GetParam()) {}

    /// Each horse stands in a lane of its own, with its feet and its shadow on the sand between that lane's lines, and
    /// shows whole in the window, clear of the HUD.
    void expectHorsesInTheirLanesInView()
    {
        rt::Node& scene = *rt::director().runningScene();
        const pilot::Screen shown = screen();
        const pilot::Screen hud = pilot::Screen::of(&findHud(scene), options.size);
        // With no HUD sprites, the overlap loop below would pass without checking anything.
        ASSERT_FALSE(hud.sprites.empty());
        const rt::Rect window{{0, 0}, options.size};
        for (std::size_t horse = 0; horse < HORSE_COUNT; ++horse) {
            const std::string id = "wmapnpc_" + std::to_string(FIRST_HORSE_SPRITE + horse);
            const qnSprite* sprite = findSprite(scene, id);
            // The horse alone, without the mark of the bet over its head.
            const pilot::Screen::Item* drawn = shown.findSprite(id + ".wait");
            if (!drawn)
                drawn = shown.findSprite(id + ".run");
            ASSERT_TRUE(sprite && drawn) << id;
            const rt::Rect box = drawn->box;
            // The intersection equals the box only when the whole horse lies inside the window.
            EXPECT_EQ(window.intersection(box), box) << id;
            for (const pilot::Screen::Item& part : hud.sprites) {
                const rt::Rect overlap = part.box.intersection(box);
                EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << part.name << " over " << id;
            }
            // Turned back into base map heights, so that one set of lane edges serves every window
            // size. Horse 0 must stay between 438 and 462.
            const float feet =
                g_mainPost->getMapPosByScreenPos(sprite->getParent()->convertToWorldSpace(sprite->getPosition())).y;
            const float shadow = g_mainPost->getMapPosByScreenPos(box.origin).y;
            EXPECT_GT(shadow, LANE_EDGES[horse]) << id;
            EXPECT_LT(feet, LANE_EDGES[horse + 1]) << id;
        }
    }

    // Looks exactly two levels below the scene, among the children of its children.
    static rt::Node& findHud(rt::Node& scene)
    {
        for (const rt::Ref<rt::Node>& base : scene.getChildren()) {
            for (const rt::Ref<rt::Node>& child : base->getChildren()) {
                if (auto* hud = dynamic_cast<qnMainUi*>(child.get()))
                    return *hud;
            }
        }
        throw pilot::Failure("the base shows no HUD");
    }
};

INSTANTIATE_TEST_SUITE_P(Sizes, RaceTrack,
                         testing::Values(rt::Vec2{960, 640}, rt::Vec2{1280, 720}, rt::Vec2{1920, 1080},
                                         rt::Vec2{2340, 1080}));

TEST_P(RaceTrack, TheHorsesWaitAndRunInTheirLanesInView)
{
    openBets();
    expectHorsesInTheirLanesInView();
    tapLabel(getText("title_gold"));
    // By now the horses are running, so their sprites are found under .run instead of .wait.
    play("wait 2.5");
    expectHorsesInTheirLanesInView();
}

} // namespace
