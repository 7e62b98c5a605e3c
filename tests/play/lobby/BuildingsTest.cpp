/*
 * Plays the home base's buildings through taps and reads the outcome from the save, the purse and
 * the sprites in view. Many tests start with build, which spends the whole purse, so what it holds
 * later was gained or put there by the test. Time moves in two ways: letPass shifts the clock
 * while the game runs, and returnAfter stands for an absence. Two more tests follow the lesson's
 * hand arrow to the first field, at two window sizes and after the popups that greet a return.
 */
#include "game/lobby/base/buildings/Buildings.h"

#include "game/data/hub/BuildingInfo.h"
#include "game/data/tables/AppConst.h"
#include "game/lobby/base/Prizes.h"
#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"
#include "tests/play/lobby/HomeBaseTest.h"

namespace {

constexpr rt::Vec2 FIRST_FIELD{194, 680};
constexpr const char* BUILD = "ui/button_6";
constexpr const char* GAUGE = "uiworld/timeguage_0";
constexpr rt::Rect FIRST_FIELD_AREA{{123, 608}, {145, 160}};

/// Where the hand arrow's fingertip is, at the bottom of its picture.
rt::Vec2 fingertipOf(const pilot::Screen::Item& arrow)
{
    return {arrow.box.centre().x, arrow.box.origin.y};
}

class Buildings : public HomeBaseTest {
protected:
    Buildings() { settleIn(); }

    /// On the first field, with the last of the player's stones.
    void build(int kind)
    {
        // Of the four amounts the second is prisoners, the third lifestones and the fourth stones.
        setPurse(qnGameResourceData(0, 0, 0, getRequireStoneForBuild(kind)));
        tapBase(FIRST_FIELD);
        tap(getBuildingType(kind).buttonSprite);
        tap(BUILD);
    }

    void letPass(int seconds) { play(formatText("clock %d\nwait 0.1", seconds)); }
};

TEST_F(Buildings, AreBuiltAndProduceWhileTheGameIsClosed)
{
    const BuildingType& mine = getBuildingType(BuildingKind::Mine);
    const int product = getProductSizeWhenComplete(BuildingKind::Mine);
    build(BuildingKind::Mine);
    EXPECT_EQ(purse(), qnGameResourceData());
    EXPECT_TRUE(shows("building/building_4") && shows(GAUGE) && !shows(BUILD));

    // Multiplying first matters in whole numbers: 3600 * 7 / 10 is 2520, while 7 / 10 alone would
    // be 0.
    returnAfter(getBuildingTimeSec(BuildingKind::Mine) * 7 / 10);
    tapBase(FIRST_FIELD);
    tap(Button::NO);
    EXPECT_TRUE(shows("building/building_6"));

    // The first round collects what the finished building has ready, so the production time must
    // cover the 30% of building still left. The second collects an ordinary production.
    for (int harvest = 0; harvest < 2; ++harvest) {
        returnAfter(getProduceTimeSec(BuildingKind::Mine));
        const int stones = save().getAsset(Resource::Stone);
        tapBase(FIRST_FIELD);
        EXPECT_EQ(save().getAsset(Resource::Stone), stones + product);
        EXPECT_TRUE(shows(mine.sprite) && shows(GAUGE) && !shows(mine.readyEffect));
    }
    // This time the game stays open, so the ready effect has to appear without the base being
    // loaded again.
    letPass(getProduceTimeSec(BuildingKind::Mine));
    EXPECT_TRUE(shows(mine.readyEffect) && !shows(GAUGE));
}

TEST_F(Buildings, AnUnknownKindInTheSaveLeavesAFieldThatIsPaidForOnce)
{
    save().setRegionBuilding(0, BuildingKind::Count);
    revisit();
    const int price = getRequireStoneForBuild(BuildingKind::Bank);
    // Stones for two buildings, so that a second payment could go through and would show: at a
    // price of 10, 20 must become 10, not 0.
    setPurse(qnGameResourceData(0, 0, 0, 2 * price));
    tapBase(FIRST_FIELD);
    auto* window = dynamic_cast<qnWindowUpgradeCommon*>(g_mainPost->getParent()->getChildByName("window_construction"));
    ASSERT_TRUE(window);
    // Both clicks reach the same window with no frame in between, so the first must not destroy it
    // on the spot.
    for (int click = 0; click < 2; ++click)
        window->menuCallback(qnWindowUpgradeCommon::FIRST_BUTTON_ID + ButtonKind::Build);
    EXPECT_EQ(save().getRegionBuilding(0), BuildingKind::Bank);
    EXPECT_EQ(save().getAsset(Resource::Stone), price);
}

TEST_F(Buildings, NeedStonesAndAnOpenField)
{
    setPurse(qnGameResourceData(0, 0, 0, getRequireStoneForBuild(BuildingKind::Bank) - 1));
    tapBase({268, 680}); // The border belongs to the first field.
    tap(BUILD);
    EXPECT_TRUE(says(getText("msg_lack_stone")));
    EXPECT_EQ(save().getRegionBuilding(0), BuildingKind::None);
    tap(Button::YES);
    tap(Button::NO);

    // 72 points past the border at 268, hence on the second field, which is still closed.
    tapBase({340, 680});
    EXPECT_TRUE(says(getText("msg_open_building_1")));
    EXPECT_FALSE(shows(BUILD));
}

TEST_F(Buildings, AreFinishedAtOnceForALifestoneAnHour)
{
    // Whole hours are rounded down, but the price is at least one: 7199 seconds cost 1 and 7200
    // cost 2.
    for (const auto& [seconds, price] : {std::pair(1, 1), {3599, 1}, {7199, 1}, {7200, 2}, {10799, 2}})
        EXPECT_EQ(getRequireLifeStoneByRemainTimeSec(seconds), price) << seconds;

    build(BuildingKind::Random);
    // The price is for the time left once the 10 seconds below have passed; the moments spent on
    // taps must not cross a whole hour.
    const int price = getRequireLifeStoneByRemainTimeSec(getBuildingTimeSec(BuildingKind::Random) - 10);
    letPass(10);
    setPurse(qnGameResourceData(0, 0, price - 1));
    tapBase(FIRST_FIELD);
    tap(Button::YES);
    EXPECT_TRUE(says(getText("msg_lack_lifestone")));
    tap(Button::YES);

    setPurse(qnGameResourceData(0, 0, price));
    tapBase(FIRST_FIELD);
    tap(Button::YES);
    EXPECT_EQ(purse(), qnGameResourceData());
    EXPECT_TRUE(shows(getBuildingType(BuildingKind::Random).readyEffect));
}

TEST_F(Buildings, CostNothingMoreWhenTheyFinishDuringTheQuestion)
{
    build(BuildingKind::Bank);
    setPurse(qnGameResourceData(0, 0, 50));
    tapBase(FIRST_FIELD);
    // The clock moves only after the question is open. The other way round, the tap would meet a
    // finished building and there would be no question to answer.
    letPass(getBuildingTimeSec(BuildingKind::Bank));
    tap(Button::YES);
    EXPECT_EQ(save().getAsset(Resource::Lifestone), 50);
    EXPECT_TRUE(save().isRegionBuildingProduced(0));
}

TEST_F(Buildings, ArePulledDownForStonesAndPrisoners)
{
    build(BuildingKind::Bank);
    letPass(getBuildingTimeSec(BuildingKind::Bank));
    // Collects the finished bank's product, so that the next taps ask about pulling it down.
    tapBase(FIRST_FIELD);

    // The price is 15 stones and 20 prisoners. The first purse lacks both and is refused for the
    // stones, so these are checked first.
    for (const auto& [tooLittle, refusal] : {std::pair(qnGameResourceData(0, 19, 0, 14), "msg_lack_stone"),
                                             {qnGameResourceData(0, 19, 0, 15), "msg_lack_prisoner"}}) {
        setPurse(tooLittle);
        tapBase(FIRST_FIELD);
        tap(Button::YES);
        EXPECT_TRUE(says(getText(refusal)));
        EXPECT_EQ(purse(), tooLittle);
        tap(Button::YES);
    }

    setPurse(qnGameResourceData(0, 20, 0, 15));
    tapBase(FIRST_FIELD);
    tap(Button::YES);
    EXPECT_FALSE(shows(getBuildingType(BuildingKind::Bank).sprite));
    // Coming back with no time passed shows that the removal and the payment were saved, not just
    // displayed.
    returnAfter(0);
    EXPECT_EQ(purse(), qnGameResourceData());
    EXPECT_EQ(save().getRegionBuilding(0), BuildingKind::None);
    EXPECT_EQ(progress().buildingRemoveCount, 1);
}

TEST_F(Buildings, GainNothingFromAClockSetBack)
{
    build(BuildingKind::Bank);
    // Read before the clock is set back, to show at the end that the game has not moved the start
    // date.
    const qnDateData started = save().getRegionBuildingConstructStartDate(0);
    returnAfter(-3 * SECONDS_PER_DAY);
    tapBase(FIRST_FIELD);
    const int remaining = getBuildingTimeSec(BuildingKind::Bank) - getPassSecondsAfterDate(started);
    EXPECT_TRUE(screen().hasLabel(std::to_string(remaining / SECONDS_PER_HOUR)));
    EXPECT_EQ(purse(), qnGameResourceData());
    EXPECT_FALSE(save().isRegionBuildingConstructed(0));
    EXPECT_EQ(save().getRegionBuildingConstructStartDate(0), started);
}

TEST_F(Buildings, TheWellAlwaysGivesSomethingEvenWithAFullInventory)
{
    build(BuildingKind::Random);
    fillInventory();
    // A single prize might happen to fit, so the wish is repeated 30 times. The first round also
    // needs the production time to cover the construction.
    for (int wish = 0; wish < 30; ++wish) {
        const int before = countBelongings();
        letPass(getProduceTimeSec(BuildingKind::Random));
        tapBase(FIRST_FIELD);
        EXPECT_GT(countBelongings(), before);
        play("wait 3");
    }
}

TEST_F(Buildings, APartPrizeWithNoTemplateIsNothing)
{
    const int parts = countParts();
    EXPECT_FALSE(givePartPrize(PartsCategory::All, MAX_PARTS_GRADE + 1));
    EXPECT_EQ(countParts(), parts);
    // The same call without the impossible grade succeeds, so the refusal above came from the
    // grade.
    EXPECT_TRUE(givePartPrize(PartsCategory::All));
    EXPECT_EQ(countParts(), parts + 1);
}

/// At the design size, and at the widest.
class HomeLesson : public HomeBaseTest, public testing::WithParamInterface<rt::Vec2> {
protected:
    HomeLesson() { options.size = GetParam(); }
};

TEST_P(HomeLesson, ShowsAnEmptyFieldAndPointsAtIt)
{
    constexpr const char* EMPTY_FIELD = "effect_38";
    constexpr const char* STATUS_BAR = "uiworld/wuihp_0";
    settleIn();
    // The lesson is marked unread and the stones are added before saving, because the restart goes
    // by the save.
    save().setCompleteTutorial(Tutorial::HomeBase, false);
    save().addAsset(Resource::Stone, getCheapestBuildingPrice());
    save().saveGame();
    play("restart\nuntil st_main\nwait 1");
    ASSERT_TRUE(says(getText("tutorial_8")));
    const pilot::Screen shown = screen();
    const pilot::Screen::Item* arrow = shown.findSprite(HAND_ARROW_SPRITE);
    ASSERT_TRUE(arrow);
    // Kept for the tap further down, when the arrow itself is gone.
    const rt::Vec2 tip = fingertipOf(*arrow);
    EXPECT_TRUE(FIRST_FIELD_AREA.contains(g_mainPost->getMapPosByScreenPos(tip)));

    const auto areApart = [&](const char* one, const char* other) {
        const rt::Rect overlap = shown.findSprite(one)->box.intersection(shown.findSprite(other)->box);
        // Boxes that merely share an edge overlap with no area and count as apart.
        return overlap.size.x * overlap.size.y == 0;
    };
    const rt::Rect window{{0, 0}, options.size};
    for (const char* named : {HAND_ARROW_SPRITE, EMPTY_FIELD, Button::WORLD_MAP}) {
        const rt::Rect box = shown.findSprite(named)->box;
        // A box equals its own overlap with the window only if it lies wholly inside.
        EXPECT_EQ(window.intersection(box), box) << named;
        for (const char* hiding : {"ui/ui_1", "effect_78", STATUS_BAR})
            EXPECT_TRUE(areApart(named, hiding)) << hiding << " over " << named;
    }

    play(std::string("tap-sprite ") + Button::TALK + "\nwait 0.5");
    EXPECT_FALSE(shows(HAND_ARROW_SPRITE));
    pilot().tap(tip);
    play("wait 0.5");
    EXPECT_TRUE(g_mainPost->getParent()->getChildByName("window_construction"));
}

TEST_F(Buildings, TheHomeLessonWaitsForWhatTheReturnOpensAndThenPointsAtTheField)
{
    const std::string healed = getText("msg_health_healed");
    const std::string lesson = getText("tutorial_8");
    save().addAsset(Resource::Stone, getCheapestBuildingPrice());
    // An hour away heals the castle; a day away also brings the daily board, which opens with the base.
    for (const int away : {RESTORE_HEALTH_SECONDS, SECONDS_PER_DAY}) {
        SCOPED_TRACE(away);
        save().setCompleteTutorial(Tutorial::HomeBase, false);
        // The castle needs damage for the return to heal, and the stage's end must be dated and
        // saved before the clock moves on.
        progress().castleHealth = 1;
        save().setStageEndDate();
        save().saveGame();
        play(formatText("clock %d\nrestart\nuntil st_main\nwait 1.5", away));
        ASSERT_TRUE(says(healed));
        EXPECT_EQ(shows(DAILY_BOARD), away == SECONDS_PER_DAY);
        // At most two popups are expected, and each "back" closes one. The limit ends the loop if
        // one refuses to close, which the assertion after it then reports.
        for (int answered = 0; answered < 2 && (says(healed) || shows(DAILY_BOARD)); ++answered) {
            EXPECT_FALSE(says(lesson) || shows(Button::TALK)) << "a lesson over the popup";
            EXPECT_FALSE(shows(HAND_ARROW_SPRITE)) << "an arrow under the popup";
            play("back\nwait 0.5");
        }
        ASSERT_FALSE(says(healed) || shows(DAILY_BOARD));

        play("wait 1");
        ASSERT_TRUE(says(lesson));
        const pilot::Screen shown = screen();
        const pilot::Screen::Item* arrow = shown.findSprite(HAND_ARROW_SPRITE);
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(FIRST_FIELD_AREA.contains(g_mainPost->getMapPosByScreenPos(fingertipOf(*arrow))));
        play(std::string("tap-sprite ") + Button::TALK + "\nwait 0.5");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeLesson, testing::Values(rt::Vec2{960, 640}, rt::Vec2{2340, 1080}),
                         [](const auto& instance) {
                             // Test names allow no dots, so the sizes are printed without
                             // decimals, as in 960x640.
                             return formatText("%.0fx%.0f", instance.param.x, instance.param.y);
                         });

} // namespace
