/*
 * Moves the test clock and checks what depends on it: healing, buildings, daily rewards and local
 * notifications. Tests stop one second short of a limit and then step onto it, or turn the clock
 * back. What is announced is read from host.notifications, keyed by id.
 */
#include "tests/game/data/DataTest.h"

namespace {

using testing::Key;

class Timers : public DataTest {
protected:
    Timers()
    {
        // The bank's construction time comes from the sixth @ row: 2 hours, or 7,200 seconds.
        setTable("shop", "index\n@\n@\n@\n@\n@\n@,2\n@");
        startGame();
    }

    void endStageDamaged()
    {
        progress().castleHealth = 1;
        save().setStageEndDate();
    }
};

TEST_F(Timers, TheCastleHealsOnceAfterAnHour)
{
    endStageDamaged();
    rt::Clock::advance(3599);
    EXPECT_FALSE(game().checkRestoreHealth(&scene()));
    game().updateRestoreHealthPush();
    EXPECT_EQ(host.notifications.at(1), (qnLocalNotification{1, "", "push_heal_completed", "msg_ok", 1}));

    rt::Clock::advance(1);
    EXPECT_TRUE(game().checkRestoreHealth(&scene()));
    EXPECT_FALSE(game().checkRestoreHealth(&scene()));
    EXPECT_THAT(screens.calls, ElementsAre("showMessage msg_health_healed"));
    // The new start shows that the healing was saved and not just done in memory.
    startGame();
    EXPECT_EQ(progress().castleHealth, CASTLE_HEALTH);
    EXPECT_FALSE(progress().stageEndDate.isSet());
    EXPECT_TRUE(hasSaved());

    endStageDamaged();
    // Comparisons with NaN are false, so a plain test for health below the maximum would never
    // heal the castle. The null scene checks that healing works with nowhere to show the message.
    progress().castleHealth = std::numeric_limits<float>::quiet_NaN();
    rt::Clock::advance(3600);
    EXPECT_TRUE(game().checkRestoreHealth(nullptr));
}

TEST_F(Timers, ABuildingIsConstructedAndThenProduces)
{
    game().startConstructBuilding(3, BuildingKind::Bank);
    EXPECT_EQ(host.notifications.at(103),
              (qnLocalNotification{103, "", "push_construct_complete Bank", "msg_ok", 7200}));
    rt::Clock::advance(7200);
    EXPECT_EQ(getPassSecondsAfterDate(save().getRegionBuildingConstructStartDate(3)), 7200);

    game().completeConstructBuilding(3);
    EXPECT_TRUE(save().isRegionBuildingConstructed(3) && save().isRegionBuildingProduced(3));
    // Starting production clears the produced state, and its notification is then the one that
    // remains.
    game().startProduce(3);
    EXPECT_FALSE(save().isRegionBuildingProduced(3));
    EXPECT_THAT(host.notifications, ElementsAre(Key(135)));
    EXPECT_EQ(host.notifications.at(135).message, "push_produce_complete Bank");
    game().completeProduce(3);
    EXPECT_TRUE(save().isRegionBuildingProduced(3));

    save().setUsePush(false);
    game().startConstructBuilding(0, BuildingKind::Bank);
    EXPECT_EQ(save().getRegionBuilding(0), BuildingKind::Bank);
    EXPECT_THAT(host.notifications, IsEmpty());
}

TEST_F(Timers, OnlyRunningCountdownsAreAnnounced)
{
    progress().progressRegion = 10;
    save().setStageEndDate();
    game().updateAllPush();
    EXPECT_THAT(host.notifications, ElementsAre(Key(3)));

    progress().progressRegion = 11;
    endStageDamaged();
    game().startConstructBuilding(4, BuildingKind::Bank);
    game().startProduce(4);
    game().cancelAllPush();
    EXPECT_THAT(host.notifications, IsEmpty());
    EXPECT_EQ(countErrors("qnGame::cancelAllPush() "), 6);

    // A day has 86,400 seconds, so 400 of them gone leave 86,000 for id 4. Id 3 is counted afresh
    // from the update, at 604,800 seconds or seven days, so it is still there when the day has run
    // out.
    rt::Clock::advance(400);
    game().updateAllPush();
    ASSERT_THAT(host.notifications, ElementsAre(Key(1), Key(3), Key(4)));
    EXPECT_EQ(host.notifications[3].delaySeconds, 604800);
    EXPECT_EQ(host.notifications[4].delaySeconds, 86000);

    rt::Clock::advance(86000);
    game().updateAllPush();
    EXPECT_THAT(host.notifications, ElementsAre(Key(3)));
}

TEST_F(Timers, EachNewUtcDayIsRewardedOnce)
{
    const auto visitAfter = [&](int seconds) {
        rt::Clock::advance(seconds);
        return game().checkContinusConnectAndReward(&scene());
    };
    // The clock stands at noon UTC here: one second short of 12 hours is still the same day, and
    // the next second begins a new one.
    EXPECT_FALSE(visitAfter(12 * SECONDS_PER_HOUR - 1));
    EXPECT_TRUE(visitAfter(1));
    EXPECT_FALSE(visitAfter(1));
    EXPECT_EQ(host.achievements.at("visit_30_days"), 3);
    EXPECT_TRUE(visitAfter(9 * SECONDS_PER_DAY));

    EXPECT_FALSE(visitAfter(-3 * SECONDS_PER_DAY));
    startGame();
    // The clock is still two days before the last reward, 3 back and 1 on. The visit with the
    // clock turned back must therefore have moved the date that counts, and that date must have
    // been saved.
    EXPECT_TRUE(visitAfter(SECONDS_PER_DAY));

    progress().lastConnectDate = {};
    EXPECT_FALSE(visitAfter(0));
    EXPECT_THAT(screens.calls,
                ElementsAre("openDailyReward 1", "openDailyReward 2", "openDailyReward 3", "openDailyReward 1"));
}

} // namespace
