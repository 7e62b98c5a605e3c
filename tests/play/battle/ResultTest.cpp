/*
 * Fights battles to their end and checks the result panel: what it pays, which buttons, lessons
 * and notices it shows, and what reaches the save. A test boots at or into a region, settles the
 * battle with finishBattle() or, when it wants to press keys on the way, with winImpatiently(),
 * and then reads the screen and the progress. Where a value has to survive, the game is restarted
 * or the save loaded again before it is read. Several tests fight the same region twice, since a
 * repeat or a win after a loss follows other rules.
 */
#include "game/battle/stage/qnBattleListener.h"
#include "game/data/hub/qnGame.h"
#include "game/scenes/result/qnGameResult.h"
#include "tests/play/BattlePlayTest.h"

namespace {

// Fixture for the panel; it measures a payment made under constant back presses and looks up new
// parts in the inventory.
class Result : public BattlePlayTest {
protected:
    static constexpr const char* AD_BUTTON = "inapp/itab_0";

    /// What the panel pays, without what the last enemies drop. The back key is pressed all the while.
    qnGameResourceData winImpatiently()
    {
        decideBattle(true);
        pilot().waitUntil([] { return g_gameResult != nullptr; }, 10);
        qnGameResourceData before;
        // The balance is noted before each press, so drops that come in earlier are already part
        // of it. If the last note says 100 and the panel's 50 arrive on that press, 150 - 100
        // gives the 50. The loop ends when the home button is up, when the game leaves the battle,
        // or after 600 presses.
        for (int press = 0; press < 600 && state() == StateName::GAME && !screen().hasSprite(Button::HOME); ++press) {
            before = save().getAsset();
            play("back");
        }
        return save().getAsset() - before;
    }

    static bool ownsPart(int partsTemplate)
    {
        // Slots out of use are passed over, and a part counts only while it is still marked as
        // new.
        return std::ranges::any_of(progress().partsInventory, [=](const qnInventoryData& entry) {
            return entry.isInUse() && entry.part.index == partsTemplate && entry.isNew;
        });
    }
};

TEST_F(Result, AFirstClearPaysInFullHoweverEarlyTheBackKeyComesAndARepeatPaysLess)
{
    bootIntoRegion(5);
    // A copy, because the stage's own row changes when the region is entered again.
    const qnStageData row = stage().getCurrentStageData();
    EXPECT_EQ(winImpatiently(), row.clearReward);
    EXPECT_TRUE(ownsPart(20001));
    play("back\nuntil st_main 1");

    enterRegion(5);
    EXPECT_EQ(winImpatiently(), row.retryReward);
    // Goes on from the repeat to the next region, 6. The progress stays at 6, since clearing
    // region 5 again opens nothing more.
    play("wait 3.1\ntap-sprite ui/pausebutton_2.png\nuntil st_start_stage 1");
    EXPECT_EQ(qnGame::getInstance()->getCurrentStageRegionId(), 6);
    EXPECT_EQ(progress().progressRegion, 6);
}

TEST_F(Result, TheFirstBossArmsTheInvasionAndSendsThePlayerHome)
{
    bootIntoRegion(10);
    finishBattle(true);
    // Neither button may be there, so the || lets one of them fail the check.
    EXPECT_FALSE(screen().hasSprite(Button::RETRY) || screen().hasSprite(Button::NEXT));
    EXPECT_TRUE(screen().hasLabel(getText("msg_inform_enable_build_more_building")));
    // The part and the invasion are read after a restart, so they must have been saved with the
    // win.
    play("restart\nwait 0.1");
    EXPECT_TRUE(ownsPart(40001));
    EXPECT_EQ(progress().bossInvadeState, 1);
}

TEST_F(Result, TheNoticesWaitForTheLessonAndThenShowWhole)
{
    // The design size, on which the lesson's portrait reaches the corner where the notices stand.
    options.size = {960, 640};
    bootAtRegion(SECOND_RESULT_REGION);
    save().setCompleteTutorial(Tutorial::SecondResult, false);
    enterRegion(SECOND_RESULT_REGION);
    finishBattle(true);
    waitForSprite(Button::TALK);
    // What a castle back from its first battles is told: the race and the free draws are due.
    const std::vector<std::string> notices{getText("msg_inform_racing_enable"), getText("msg_inform_free_parts_draw"),
                                           getText("msg_inform_free_items_draw")};
    // Longer than a notice stays.
    play("wait 6");
    for (const std::string& notice : notices)
        EXPECT_FALSE(screen().hasLabel(notice)) << notice << " is shown with the lesson";

    // Closing the lesson is what lets the notices out, and half a second later they must all be up
    // together.
    play(std::string("tap-sprite ") + Button::TALK + "\nwait 0.5");
    const pilot::Screen shown = screen();
    const rt::Rect window{{}, options.size};
    for (const std::string& notice : notices) {
        const pilot::Screen::Item* line = shown.findLabel(notice);
        // A label that is not found gives a null pointer, so the test has to stop before its box
        // is read.
        ASSERT_TRUE(line) << notice << " has not waited";
        // A box that equals its own intersection with the window lies wholly inside it; a clipped
        // line would give a smaller one.
        EXPECT_EQ(window.intersection(line->box), line->box) << notice;
    }
}

TEST_F(Result, ADefeatInTheSecondRegionKeepsTheLessonOnPartsAndItsPartForTheWin)
{
    bootAtRegion(SECOND_RESULT_REGION);
    save().setCompleteTutorial(Tutorial::SecondResult, false);
    // Counted before both battles, so one more at the end means that the loss gave no part and the
    // win gave exactly one.
    const int parts = progress().getInventorySize();
    enterRegion(SECOND_RESULT_REGION);
    finishBattle(false);
    play("wait 1");
    EXPECT_FALSE(showsLesson(Tutorial::SecondResult));

    enterRegion(SECOND_RESULT_REGION);
    finishBattle(true);
    readLesson(Tutorial::SecondResult);
    EXPECT_EQ(progress().getInventorySize(), parts + 1);
}

TEST_F(Result, ACastleRepairedWhileItsNoticeWaitsIsNotToldToBeRepaired)
{
    bootAtRegion(SECOND_RESULT_REGION);
    const std::string repair = getText("msg_inform_heal_tower");
    const std::string race = getText("msg_inform_racing_enable");
    save().setCompleteTutorial(Tutorial::SecondResult, false);
    // Repairs cost gold, and a shortage must not be what ends them.
    save().addAsset(Resource::Gold, 1'000'000);
    enterRegion(SECOND_RESULT_REGION);
    constexpr float BATTERED = 0.2f; ///< Of the castle's health: well below where it asks for repair.
    tower().setHealth(tower().getMaxHealth() * BATTERED);
    finishBattle(true);
    // The lesson sends the player to the castle, and the notices come as it is read.
    waitForSprite(Button::TALK);
    readLesson(Tutorial::SecondResult);
    play("wait 0.5");
    ASSERT_TRUE(screen().hasLabel(repair));

    tap(Button::UPGRADES);
    const float full = save().getCurrentMaxTowerStat()[Stat::Health];
    constexpr int MOST_REPAIRS = 20;
    // One press need not repair everything, so it is repeated until the health is full, with a
    // limit in case it stops rising.
    for (int press = 0; press < MOST_REPAIRS && progress().castleHealth < full; ++press)
        tap(Button::REPAIR);
    // If the castle were not whole, the missing notice below would prove nothing.
    ASSERT_EQ(progress().castleHealth, full);
    EXPECT_FALSE(screen().hasLabel(repair)) << "shown over the window";

    play("back\nwait 0.5");
    // The window has to be closed, as the notices are held back while it is open.
    ASSERT_FALSE(screen().hasSprite(Button::REPAIR));
    EXPECT_FALSE(screen().hasLabel(repair)) << "the castle was repaired while it waited";
    // The other notice shows that they have resumed, so the one on repair was dropped and is not
    // merely late.
    EXPECT_TRUE(screen().hasLabel(race)) << "the race is still ready";
}

TEST_F(Result, TheEndOfAnEpisodeFadesToTheEndingWhateverTheBackKeySays)
{
    bootIntoRegion(100);
    // Called for its back presses; the amount is of no interest here.
    winImpatiently();
    EXPECT_EQ(state(), StateName::ENDING);
    play("restart\nwait 0.1");
    EXPECT_TRUE(progress().isClearedRegion(100));
    // Region 100 counts as cleared, yet the player's region does not move on to 101 by itself.
    EXPECT_EQ(progress().progressRegion, 100);
}

TEST_F(Result, AHeroBattleSendsTheCastleHomeWithTheHealthThatItHasLeft)
{
    constexpr int RELIC_REGION = 7;
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        bootIntoRegion(RELIC_REGION);
        ASSERT_EQ(stage().getCurrentStageData().play_type, PlayType::Hero);
        tower().setHealth(tower().getMaxHealth() * 0.6f);
        finishBattle(won);
        const float left = tower().getHealth();
        // A win leaves some health and a defeat leaves none, so both ends of the range go through
        // the save.
        EXPECT_EQ(left > 0, won);
        // Loading replaces the progress in memory with the saved one, so the next lines compare
        // what was written.
        ASSERT_TRUE(save().loadGame());
        EXPECT_FLOAT_EQ(progress().castleHealth, left);
        // The health was set to 0.6 of the battle's maximum, which is under half of the full
        // castle only if that maximum is the smaller of the two. A value scaled up to the full
        // castle would fail here.
        EXPECT_LT(progress().castleHealth, save().getCurrentMaxTowerStat()[Stat::Health] / 2);
        play("back\nuntil st_main 2");
    }
}

TEST_F(Result, OneBackPressClosesOneThing)
{
    bootIntoRegion(3);
    tower().setHealth(1);
    finishBattle(false);
    // One press with the popup open: it must close the popup, without opening the pause or leaving
    // the battle as well.
    play("tap-sprite ui/pausebutton_0.png\nwait 0.6\nback\nwait 1");
    EXPECT_FALSE(screen().hasSprite("ui/popup_0") || screen().hasSprite(Button::RESUME));
    EXPECT_EQ(state(), StateName::GAME);
}

TEST_F(Result, ABossLessonThatComesAfterTheDefeatIsKeptForTheNextTry)
{
    bootIntoRegion(10);
    save().setCompleteTutorial(Tutorial::BossAppears, false);
    // The lesson is asked for just before the defeat and with no boss behind it, so it has nothing
    // to point at.
    qnBattle::getListener().showBossTutorial(NO_OBJECT_ID);
    finishBattle(false);
    play("wait 2\nback\nuntil st_main 1");
    EXPECT_FALSE(save().isCompleteTutorial(Tutorial::BossAppears));
}

TEST_F(Result, AWatchedVideoPaysOnceAndIsNotOfferedAgainAtOnce)
{
    bootIntoRegion(3);
    finishBattle(false);
    const int before = save().getAsset(Resource::Lifestone);
    // The shell keeps the boxes it was asked for, so an unchanged count shows that the reward was
    // not told in one of them.
    const std::size_t boxes = pilot().shell().messageBoxes.size();
    play("tap-sprite inapp/itab_0\nwait 1");
    const int paid = save().getAsset(Resource::Lifestone) - before;
    // The reward varies, so the amount really paid is used to look for the popup's text.
    EXPECT_THAT(paid, testing::AnyOf(1, 2));
    EXPECT_FALSE(screen().hasSprite(AD_BUTTON));
    EXPECT_TRUE(screen().hasLabel(getText("msg_charge_lifestone", paid))) << "told in the game's own popup";
    EXPECT_EQ(pilot().shell().messageBoxes.size(), boxes);
    tap(Button::YES);
    EXPECT_FALSE(screen().hasLabel(getText("msg_charge_lifestone", paid)));

    enterRegion(3);
    finishBattle(false);
    // A new battle alone does not bring the offer back; the clock has to move on first, here by
    // 120.
    EXPECT_FALSE(screen().hasSprite(AD_BUTTON));
    play("clock 120");
    enterRegion(3);
    finishBattle(false);
    EXPECT_TRUE(screen().hasSprite(AD_BUTTON));
}

TEST_F(Result, StagesOutsideTheRegionsHaveTheirOwnRewardsAndOnlyLeadHome)
{
    bootAtRegion(12);
    qnGame::getInstance()->startBossInvade(10);
    play("until st_game");
    // An invasion pays its own fixed reward, which is compared without looking up a region's row.
    EXPECT_EQ(winImpatiently(), qnGameResourceData(0, 0, 5));
    EXPECT_FALSE(screen().hasSprite(Button::RETRY));

    play("stage 11000 -1\nuntil st_game");
    finishBattle(true);
    EXPECT_TRUE(screen().hasLabel(getText("msg_clear_deepdungeon", 1)));
    // A win outside the regions leaves the player's region where the boot put it.
    EXPECT_EQ(progress().progressRegion, 12);
}

} // namespace
