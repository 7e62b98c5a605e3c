/*
 * Plays the world map: a test sets how far the player has come, opens the map, taps a place and
 * checks which stage starts, if any. Places are given in map coordinates and turned into window
 * coordinates by the open map window, so the map has to be entered before anything is located or
 * tapped. The outcome is read as one string, either the current state or the stage and region
 * being started.
 */
#include "game/data/hub/qnGame.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/lobby/help/qnWindowHelp.h"
#include "game/scenes/qnState.h"
#include "game/scenes/story/qnCinemaSteps.h"
#include "runtime/Director.h"
#include "runtime/core/Clock.h"
#include "tests/play/BattlePlayTest.h"

namespace {

// These places are in the map's own coordinates, as tapMap takes them, and need no flipping as
// table positions do.
constexpr rt::Vec2 QUARRY{1245, 1900};
constexpr rt::Vec2 TEMPLE{1532, 790};
constexpr rt::Vec2 DEEP_DUNGEON{984, 1220};
constexpr const char* GAUGE = "uiworld/timeguage_0";

class WorldMapTest : public BattlePlayTest {
protected:
    void SetUp() override { bootAtRegion(1); }

    void enterMap()
    {
        switchState(StateName::MAIN_MAP);
        pilot().wait(0.2);
    }

    void enterMapAfter(int clearedRegion)
    {
        // Regions are cleared from 1 upwards, and 0 clears none. Earlier clears are not undone, so
        // a test can only move forward.
        for (int region = 1; region <= clearedRegion; ++region)
            progress().setClearRegion(region);
        // Progress moves on to the next region, so clearing 2 leads to 3, but after the last
        // region of an episode it stays where it is.
        const bool endsEpisode = clearedRegion == EPISODE_1_LAST_REGION || clearedRegion == EPISODE_2_LAST_REGION;
        progress().progressRegion = endsEpisode ? clearedRegion : clearedRegion + 1;
        enterMap();
    }

    static qnWindowMap& map() { return *g_windowForcinemaMoveMap; }

    static rt::Vec2 placeOf(int regionId)
    {
        const qnRegionData& region = qnRegionManager::getInstance()->getRegionData(regionId);
        // The table measures y from the top and the map from the bottom. On a map 2000 high, a
        // pos_y of 300 becomes 1700.
        return {region.pos_x, map().getContentSize().y - region.pos_y};
    }

    void tapMap(rt::Vec2 place)
    {
        // Centring comes first, because the window position of a place depends on where the map
        // has been scrolled to.
        map().centerMap(place);
        pilot().tap(map().getScreenPosByMapPos(place));
    }

    /// The stage and the region that are being started, or else the state.
    std::string started()
    {
        const qnGame& game = *qnGame::getInstance();
        if (state() != StateName::START_STAGE)
            return state();
        // Stages outside the numbered regions have -1 as their region, as in "10002/-1".
        return game.getCurrentStageId() + "/" + std::to_string(game.getCurrentStageRegionId());
    }
};

TEST_F(WorldMapTest, EveryMarkerCanBeReachedAndStartsItsOwnRegion)
{
    for (int region = 1; region <= EPISODE_2_LAST_REGION; ++region) {
        enterMapAfter(region - 1);
        // The view opens on the current region, so no scrolling is needed.
        pilot().tap(map().getScreenPosByMapPos(placeOf(region) + rt::Vec2(0, 25)));
        ASSERT_EQ(started(), std::to_string(region) + "/" + std::to_string(region));
    }
}

TEST_F(WorldMapTest, LockedRegionsAndDragsStartNothingAndClearedOnesReplay)
{
    enterMapAfter(2);
    // There is one such sprite for each of the two cleared regions.
    EXPECT_EQ(screen().countSprites("wmapnpc_8"), 2);
    // With 2 cleared, region 3 is open and region 4 is still locked.
    tapMap(placeOf(4));
    EXPECT_EQ(started(), "st_mainmap");

    const rt::Vec2 marker = map().getScreenPosByMapPos(placeOf(3));
    const rt::Vec2 before = map().getPosition();
    // The touch begins on the open marker of region 3 and ends 80 to the left. It has to scroll
    // the map and not count as a tap.
    pilot().touch(rt::TouchPhase::Began, {{0, marker}});
    pilot().touch(rt::TouchPhase::Moved, {{0, marker - rt::Vec2(80, 0)}});
    pilot().touch(rt::TouchPhase::Ended, {{0, marker - rt::Vec2(80, 0)}});
    EXPECT_EQ(started(), "st_mainmap");
    EXPECT_LT(map().getPosition().x, before.x);

    tapMap(placeOf(2));
    EXPECT_EQ(started(), "2/2");
}

TEST_F(WorldMapTest, AWeakCastleIsAskedAboutAtAMarkerButNotAtTheQuickStart)
{
    progress().castleHealth = 1;
    // The stage end is set to the present so that no healing time has passed and the castle is
    // still weak when the map opens.
    save().setStageEndDate();
    enterMapAfter(2);
    tapMap(placeOf(2));
    // The first button declines and leaves the player on the map; button_5, used below, goes
    // ahead.
    play("wait 0.5\ntap-sprite ui/button_4");
    EXPECT_EQ(started(), "st_mainmap");

    tapMap(placeOf(1));
    play("wait 0.5\ntap-sprite ui/button_5");
    EXPECT_EQ(started(), "1/1");

    enterMap();
    // The quick start goes to the current region, 3, without asking, although the castle is as
    // weak as before.
    play("tap-sprite uiworld/wui_1");
    EXPECT_EQ(started(), "3/3");
}

TEST_F(WorldMapTest, TheWayHomeOpensWithTheFirstResultAndUntilThenBackOffersToLeave)
{
    enterMap();
    play("back\nuntil st_main 1");
    enterMap();
    play("tap-sprite uiworld/wui_3\nuntil st_main 1");

    // Without the first result there is no button home, and the back key opens a question instead
    // of leaving.
    save().setCompleteTutorial(Tutorial::FirstResult, false);
    enterMap();
    EXPECT_FALSE(screen().hasSprite("uiworld/wui_3"));
    play("back\nwait 0.5");
    EXPECT_EQ(state(), "st_mainmap");
    EXPECT_TRUE(screen().hasSprite("ui/button_5"));
}

TEST_F(WorldMapTest, ANoticeOfTheNextSceneStillFadesWhenTheMapHasGone)
{
    enterMapAfter(FIRST_BOSS_REGION);
    // The negated region marks an invasion under way, so the main state announces it on arrival.
    progress().bossInvadeState = -FIRST_BOSS_REGION;
    play("back\nuntil st_main 1");
    EXPECT_TRUE(screen().hasLabel(getText("msg_cap_boss_invade")));
    // The notice has to run out by itself although the map has been left behind.
    play("wait 6");
    EXPECT_FALSE(screen().hasLabel(getText("msg_cap_boss_invade")));
}

TEST_F(WorldMapTest, AMiniRegionCoolsDownThenOpensOnce)
{
    // Each case needs enough cleared regions to open its mini region, and names what shows and
    // starts once it is ready.
    struct Case {
        int miniRegion;
        int clearedRegion;
        rt::Vec2 place;
        const char* effect;
        const char* notice;
        const char* stage;
    };
    for (const Case& each :
         {Case{MiniRegion::First, 30, QUARRY, "effect_90", "msg_enable_mini_region_0", "10002/-1"},
          Case{MiniRegion::Second, 120, TEMPLE, "effect_92", "msg_enable_mini_region_1", "10003/-1"}}) {
        SCOPED_TRACE(each.stage);
        const int coolDown = getMiniRegionActionTimeSec(each.miniRegion);
        enterMapAfter(each.clearedRegion);
        // A clock that is set back starts the wait afresh.
        rt::Clock::advance(-10.0 * coolDown);
        // The map has to see a frame at the earlier time. Without it the two clock changes would
        // merge into one jump back and the restart would go unnoticed.
        pilot().step();
        // Five seconds of the new wait are left, so the gauge still shows and the tap does
        // nothing; the 6 seconds below carry it past the end.
        rt::Clock::advance(coolDown - 5);
        tapMap(each.place);
        EXPECT_EQ(started(), "st_mainmap");
        EXPECT_TRUE(screen().hasSprite(GAUGE));

        pilot().wait(6);
        EXPECT_FALSE(screen().hasSprite(GAUGE));
        EXPECT_TRUE(screen().hasSprite(each.effect));
        EXPECT_TRUE(screen().hasLabel(getText(each.notice)));
        tapMap(each.place);
        EXPECT_EQ(started(), each.stage);

        // Starting the stage used up the opening, so on the next map the same tap does nothing.
        enterMap();
        tapMap(each.place);
        EXPECT_EQ(started(), "st_mainmap");
    }
}

TEST_F(WorldMapTest, AMiniRegionLeftReadyDoesNotAnswerOnALaterMap)
{
    // The ready marks are written before the map opens. A map that trusted them would start the
    // quarry's stage at once.
    progress().miniRegionReady.fill(1);
    enterMapAfter(100);
    tapMap(QUARRY);
    EXPECT_EQ(started(), "st_mainmap");
}

TEST_F(WorldMapTest, TheMiniRegionsTutorialPointsAtItUntilItIsRead)
{
    save().setCompleteTutorial(Tutorial::MiniRegion, false);
    enterMapAfter(30);
    pilot().wait(1);
    // One snapshot serves both checks, so the arrow that is found is also the one that is
    // measured.
    const pilot::Screen shown = screen();
    ASSERT_TRUE(shown.hasSprite(HAND_ARROW_SPRITE));
    EXPECT_LT(glm::distance(shown.findSprite(HAND_ARROW_SPRITE)->box.centre(), map().getScreenPosByMapPos(QUARRY)),
              100);

    readLesson(Tutorial::MiniRegion);
    EXPECT_FALSE(screen().hasSprite(HAND_ARROW_SPRITE));
}

TEST_F(WorldMapTest, TheDeepDungeonOpensAfterTheLastRegion)
{
    enterMapAfter(189);
    tapMap(DEEP_DUNGEON);
    EXPECT_EQ(started(), "st_mainmap");

    enterMapAfter(190);
    // No scrolling is done: after region 190 the view opens on the dungeon, which puts it in the
    // middle of the window.
    pilot().tap(windowCentre());
    EXPECT_EQ(started(), "11000/-1");
    enterMap();
    play("tap-sprite uiworld/wui_1");
    EXPECT_EQ(started(), "11000/-1");
}

TEST_F(WorldMapTest, TheHiddenSpotEarnsItsAchievement)
{
    // The achievements are shown through the host, and the text is taken from the newest message
    // box. A change in that text means that one was earned.
    const auto achievements = [this] {
        pilot().host().games().showAchievements();
        pilot().wait(0.1);
        return pilot().shell().messageBoxes.back().message;
    };
    enterMap();
    const std::string before = achievements();
    // This tap is 62 to the side of the spot and has to miss it.
    tapMap({480, 600});
    EXPECT_EQ(achievements(), before);
    tapMap({418, 600});
    EXPECT_NE(achievements(), before);
}

TEST_F(WorldMapTest, HelpKeepsItsClosingTapFromTheMap)
{
    enterMap();
    qnWindowHelp::make(*rt::director().runningScene(), ZOrder::WINDOW);
    pilot().wait(0.5);
    EXPECT_TRUE(screen().hasLabel(getText("help_0")));
    // The help lies over the marker of region 1, so this tap would start or ask something if it
    // also reached the map.
    tapMap(placeOf(1));
    EXPECT_FALSE(screen().hasSprite("help/help_0"));
    EXPECT_EQ(started(), "st_mainmap");
    EXPECT_FALSE(screen().hasSprite(Button::TALK));
}

TEST_F(WorldMapTest, HelpClosedTwiceInAFrameContinuesTheTutorialOnce)
{
    save().setCompleteTutorial(Tutorial::BattleWelcome, false);
    enterRegion(1);
    readLesson(Tutorial::BattleWelcome);
    play("wait 0.5");
    ASSERT_TRUE(screen().hasSprite("help/help_0"));
    const std::vector<rt::TouchPoint> fingers{{0, {300, 300}}, {1, {600, 300}}};
    // Both fingers go down and come up together, which gives the help two closing taps in one
    // frame.
    pilot().touch(rt::TouchPhase::Began, fingers);
    pilot().touch(rt::TouchPhase::Ended, fingers);

    readLesson(Tutorial::AfterHelp);
    play("wait 0.5");
    // Reading the next lesson once has to lead to the aim demonstration, so the double tap may
    // have moved the tutorial on by a single step only.
    EXPECT_TRUE(showsLesson(Tutorial::AimDemonstration));
}

} // namespace
