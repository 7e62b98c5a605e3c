/*
 * Plays visits to the home base in the running game and checks what time away and a server bring:
 * daily rewards, healing, boss invasions and gifts, and also castle fires and an achievement. The
 * fixture shapes a visit by writing the saved progress, moving the clock and entering the main
 * state, so progress and tables have to be set before the visit that should read them. Table
 * changes go through const_cast into shared managers, so they also reach later visits in the same
 * launch.
 */
#include "game/data/hub/ServerProtocol.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectData.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/lobby/base/qnMainPostBossAction.h"
#include "runtime/Director.h"
#include "tests/play/lobby/HomeBaseTest.h"
#include "tests/support/engine/LoopbackServer.h"

#include <set>

namespace {

class Visits : public HomeBaseTest {
protected:
    /// Comes home a day later, up to the frame in which the board of that connection day appears.
    void comeOnDay(int day)
    {
        // The visit itself counts the day, so the stored number is one less: for day 7 it is set
        // to 6.
        progress().connectDay = day - 1;
        play(formatText("clock %d", SECONDS_PER_DAY));
        switchState(StateName::MAIN);
        // Only one frame runs, which leaves the pop-in barely begun. Tests that need the finished
        // board have to wait for it themselves.
        pilot().step();
    }

    // A negative state holds the region of the invading boss, so -3 means that the boss of region
    // 3 has come.
    static bool isInvaded() { return progress().bossInvadeState < 0; }

    /// Has the boss of that row invade, from a stage on that ground, a day after the player came. A sprite given
    /// takes the place of the row's until the game is launched again.
    void invadeWith(const std::string& npc, FieldType ground, const std::string& sprite = {})
    {
        // One region past the first boss region is far enough for an invasion; at the boss region
        // itself none starts.
        settleIn(FIRST_BOSS_REGION + 1);
        if (!sprite.empty())
            const_cast<qnGameObjectData&>(qnGameObjectManager::getInstance()->getGameObjectData(npc)).sprite_id =
                sprite;
        // Sprite, boss and ground all have to be in the tables before comeOnDay, because that
        // visit starts the invasion and builds the boss.
        setBossesOfRegion3({{npc, qnBossSpawnData::LAST_ZONE}});
        const_cast<qnStageData&>(qnStageManager::getInstance()->getStageData("3")).field_type = ground;
        comeOnDay(2);
        // A failed ASSERT leaves only this helper, not the test that called it, so callers go on
        // to check findBoss themselves.
        ASSERT_EQ(progress().bossInvadeState, -3);
    }

    static qnMainPostBossAction* findBoss()
    {
        // The boss is a direct child of the base. The result is null when no boss stands there.
        for (rt::Node* child : g_mainPost->getChildren()) {
            if (auto* boss = dynamic_cast<qnMainPostBossAction*>(child))
                return boss;
        }
        return nullptr;
    }

    /// Makes these the only bosses of the first ten regions, until the game is launched again.
    static void setBossesOfRegion3(const std::vector<qnBossSpawnData>& bosses)
    {
        for (int region = 1; region <= FIRST_BOSS_REGION; ++region) {
            const qnStageData& row = qnStageManager::getInstance()->getStageData(std::to_string(region));
            // The other regions are emptied so that region 3 is the only one that can send a boss.
            // An empty argument leaves none at all.
            const_cast<qnStageData&>(row).bossList = region == 3 ? bosses : std::vector<qnBossSpawnData>();
        }
    }
};

TEST_F(Visits, TheDailyBoardPaysOnceADayAndStartsOverAfterFourWeeks)
{
    settleIn();
    const int before = gold();
    // The sums are running totals: the first day pays 150, an hour later nothing is added, the
    // second day adds 200, and a clock set back by a day adds nothing.
    for (const auto& [away, paid] :
         {std::pair(SECONDS_PER_DAY, 150), {SECONDS_PER_HOUR, 150}, {SECONDS_PER_DAY, 350}, {-SECONDS_PER_DAY, 350}}) {
        returnAfter(away);
        EXPECT_EQ(gold() - before, paid);
    }

    // The board has 28 days, so day 29 pays as day 1 does: 350 + 150 = 500.
    comeOnDay(29);
    play("wait 0.5\nback");
    EXPECT_FALSE(shows(DAILY_BOARD));
    EXPECT_EQ(gold() - before, 350 + 150);
}

TEST_F(Visits, TheDailyRewardOutlivesAPopInThatIsCutShort)
{
    settleIn();
    // The purse starts empty so that the final comparison shows exactly what days 4, 5 and 6 paid
    // together.
    setPurse(qnGameResourceData());
    comeOnDay(4);
    // At 0.3 seconds the board is still popping in, and the tap has to close it without losing the
    // reward.
    play("wait 0.3");
    tap(Button::YES);
    EXPECT_FALSE(shows(DAILY_BOARD));
    // Days 5 and 6 are each left after the single frame that comeOnDay runs, so their rewards may
    // not depend on the board being closed.
    comeOnDay(5);
    revisit();
    comeOnDay(6);
    returnAfter(0);
    EXPECT_EQ(purse(), qnGameResourceData(0, 15, 5, 30));
}

TEST_F(Visits, TheBackKeyClosesThePopupInFrontOfTheDailyBoardFirst)
{
    settleIn();
    comeOnDay(2);
    // The castle is healed on the base's second frame, before the board's pop-in has ended.
    progress().castleHealth = 1;
    // Healing is timed from the end of the last stage. The date has to be set before the clock
    // moves, so that the whole healing time then passes at once.
    save().setStageEndDate();
    play(formatText("clock %d\nwait 1", RESTORE_HEALTH_SECONDS));
    const std::string healed = getText("msg_health_healed");
    ASSERT_TRUE(shows(DAILY_BOARD) && says(healed));

    // Each press may close one popup only: the first takes the healing message and leaves the
    // board, the second takes the board.
    play("back\nwait 0.5");
    EXPECT_FALSE(says(healed));
    EXPECT_TRUE(shows(DAILY_BOARD));
    play("back\nwait 0.5");
    EXPECT_FALSE(shows(DAILY_BOARD));
}

TEST_F(Visits, ADailyPartNeedsRoom)
{
    settleIn();
    const int parts = countParts();
    comeOnDay(7);
    play("wait 1.5");
    EXPECT_TRUE(progress().isExistNewHeroPartsInInventory());
    EXPECT_TRUE(shows("effect_89"));

    fillInventory();
    // Day 56 ends the second round of 28 days and brings a part as day 7 does. With a full
    // inventory the warning appears instead, and the count stays at the one part gained on day 7.
    comeOnDay(56);
    closeDailyBoard();
    EXPECT_TRUE(says(getText("warn_full_inventory")));
    EXPECT_EQ(countParts(), parts + 1);
}

TEST_F(Visits, ABossInvadesAfterADayAndStaysUntilItIsFought)
{
    const qnBossSpawnData wolf{"npc_7", qnBossSpawnData::LAST_ZONE};
    // The boss is in the tables and a day passes, but the player is still at the first boss
    // region, so nothing may invade.
    settleIn(FIRST_BOSS_REGION);
    setBossesOfRegion3({wolf});
    comeOnDay(2);
    EXPECT_FALSE(isInvaded());

    progress().progressRegion = FIRST_BOSS_REGION + 1;
    // The clock goes back by two whole countdowns. Instead of waiting for the old date to come
    // round again, the visit has to set the date to the present, give or take 2 seconds.
    play(formatText("clock %d", -2 * BOSS_INVADE_TIME));
    revisit();
    EXPECT_FALSE(isInvaded());
    EXPECT_LE(std::abs(getPassSecondsAfterDate(progress().bossInvadeDate)), 2) << "the countdown starts afresh";

    comeOnDay(3);
    ASSERT_EQ(progress().bossInvadeState, -3);
    EXPECT_TRUE(says(getText("msg_cap_boss_invade")));
    // The name is copied because the next launch loads the tables anew and drops the boss from
    // region 3.
    const std::string boss = findFirstBoss(3)->sprite_id;
    EXPECT_TRUE(shows(boss));
    returnAfter(0);
    EXPECT_FALSE(shows("effect_85") || shows("effect_86"));
    EXPECT_FALSE(shows(boss)) << "the stage has no boss in the tables of a fresh launch";

    // The invasion outlived the launch but the table change did not, so the boss is put back
    // before the base is built again.
    setBossesOfRegion3({wolf});
    revisit();
    // Waiting comes last so that the boss is standing when the tap below looks for its waiting
    // sprite.
    for (const char* doing : {".run", ".attack", ".wait"})
        ASSERT_TRUE(awaitSprite(boss + doing, 600)) << doing;
    play("tap-sprite " + boss + ".wait\nuntil st_game\nwait 2");
    finishBattle(true);
    tap(Button::HOME);
    play("until st_main");
    EXPECT_FALSE(isInvaded());
    EXPECT_TRUE(shows("effect_86"));
}

TEST_F(Visits, AFlyingBossOverThePondKeepsToTheAirAboveIt)
{
    invadeWith("npc_143", FieldType::Water);
    ASSERT_TRUE(findBoss());
    // From where it lands on the pond it roams the air over it, 30 above the ground that a walker would keep to.
    constexpr qnRect<float> AIR_OVER_POND{287, 297, 337, 330};
    constexpr float LAST_STEP = 1; ///< By which it may overshoot its target.
    // The rectangle starts inside out, with its left edge at 337 and its right edge at 287, so
    // that the first sample sets all four edges. A boss at (300, 310) turns it into that single
    // point.
    qnRect<float> roamed{AIR_OVER_POND.x2, AIR_OVER_POND.y2, AIR_OVER_POND.x1, AIR_OVER_POND.y1};
    // 600 samples at 0.1 seconds apart follow the boss for a minute of play.
    for (int sample = 0; sample < 600; ++sample) {
        play("wait 0.1");
        const rt::Vec2 at = findBoss()->getPosition();
        roamed = {std::min(roamed.x1, at.x), std::min(roamed.y1, at.y), std::max(roamed.x2, at.x),
                  std::max(roamed.y2, at.y)};
    }
    EXPECT_GE(roamed.x1, AIR_OVER_POND.x1 - LAST_STEP);
    EXPECT_LE(roamed.x2, AIR_OVER_POND.x2 + LAST_STEP);
    EXPECT_GE(roamed.y1, AIR_OVER_POND.y1 - LAST_STEP);
    EXPECT_LE(roamed.y2, AIR_OVER_POND.y2 + LAST_STEP);
    // A boss that hung still would pass the four bounds, so it also has to cover more than half of
    // the 33 units of height.
    EXPECT_GT(roamed.height(), AIR_OVER_POND.height() / 2) << "it has flown about";
}

TEST_F(Visits, ABossThatCannotAttackOnlyWaitsAndRuns)
{
    const std::string horse = "wmapnpc_9"; // Which only runs and stands.
    invadeWith("npc_7", FieldType::Land, horse);
    ASSERT_TRUE(findBoss());
    // Where it would wait for the end of an attack that it cannot play, it would stand for good.
    constexpr int SAMPLES = 1200;
    int lateRuns = 0;
    bool wasRunning = false;
    for (int sample = 0; sample < SAMPLES; ++sample) {
        play("wait 0.1");
        const bool isRunning = shows(horse + ".run");
        // Only the start of a run counts, and only in the second minute, from sample 600 on. A
        // boss that got stuck after its first moves would therefore score nothing.
        if (isRunning && !wasRunning && sample >= SAMPLES / 2)
            ++lateRuns;
        wasRunning = isRunning;
    }
    EXPECT_GE(lateRuns, 2) << "it still roams";
}

TEST_F(Visits, NoInvasionStartsWithoutABossToLeadIt)
{
    // Region and time away both allow an invasion here, so the empty boss list is all that can
    // prevent it.
    settleIn(FIRST_BOSS_REGION + 1);
    setBossesOfRegion3({});
    revisit();
    comeOnDay(2);
    EXPECT_FALSE(isInvaded());
    EXPECT_TRUE(shows("effect_86"));
}

TEST_F(Visits, AGiftThatRestartsTheBaseLeavesTheNewOneInCharge)
{
    // The handler runs on the server's threads, hence the atomic. It is declared before the server
    // so that it outlives it.
    std::atomic<bool> sent = false;
    const test::LoopbackServer server([&](const httplib::Request& request) -> std::string {
        // The exchange returns false just once, so one gift is handed out. Requests to other paths
        // stop at the first condition and do not use it up.
        if (request.path != ServerProtocol::GIFT_PATH || sent.exchange(true))
            return "fail";
        // The reply has to carry a check value worked out from the code that this very request
        // sent.
        const int check = ServerProtocol::getGiftCheckValue(std::stoi(request.get_param_value("code")));
        return "success;jump_stage;0;5;Onward;" + std::to_string(check);
    });
    options.host.serverAddress = server.address();
    settleIn();
    // The weak reference becomes empty when the first base is destroyed, which shows that the gift
    // has replaced it.
    const rt::WeakRef<qnMainPost> first = g_mainPost;
    ASSERT_TRUE(pilot().waitUntil([&] { return !first; }, 10));

    EXPECT_EQ(progress().progressRegion, 5);
    // The old base, on its way out, must not clear the global pointer that now belongs to the new
    // one.
    ASSERT_TRUE(g_mainPost);
    EXPECT_TRUE(g_mainPost->isRunning());
    pilot().quit();
    EXPECT_FALSE(g_mainPost);
}

TEST_F(Visits, AServerThatAlwaysResetsTheTimersHearsOnlyFromTheBasesThatThePlayerOpens)
{
    std::atomic<int> checks = 0;
    const test::LoopbackServer server([&](const httplib::Request& request) -> std::string {
        if (request.path != ServerProtocol::GIFT_PATH)
            return "";
        ++checks;
        const int check = ServerProtocol::getGiftCheckValue(std::stoi(request.get_param_value("code")));
        // Every gift request is answered with a reset. A base that restarted and asked again after
        // each reply would never stop asking.
        return "success;time_reset;0;;;" + std::to_string(check);
    });
    options.host.serverAddress = server.address();
    settleIn();
    play("wait 60");
    EXPECT_GE(checks, 1);
    // A minute at home allows for a few requests, while a loop of restarts would go far beyond
    // three.
    EXPECT_LE(checks, 3);
}

TEST_F(Visits, TheViewIsKeptAndTheButtonsLeadAwayAndBack)
{
    settleIn();
    // The finger goes from 400 to 200, which moves the base by -200. That position has to survive
    // the trip to the map.
    play("down 480 400\nmove 480 200\nup 480 200");
    const rt::Vec2 view = g_mainPost->getPosition();
    EXPECT_EQ(view.y, -200);
    play("tap-sprite uiworld/wui_2\nuntil st_mainmap\nwait 0.5\nback\nuntil st_main\nwait 0.5");
    EXPECT_EQ(g_mainPost->getPosition(), view);

    for (const char* button : {"uiworld/wui_0", "effect/36/effect_0", "uiworld/wui_4"}) {
        // A window opened by a button is a sibling of the base, so counting the parent's children
        // shows that it opened and that the back key removed it again.
        const std::size_t layers = g_mainPost->getParent()->getChildren().size();
        tap(button);
        EXPECT_GT(g_mainPost->getParent()->getChildren().size(), layers) << button;
        play("back\nwait 0.5");
        EXPECT_EQ(g_mainPost->getParent()->getChildren().size(), layers) << button;
    }
    // The check at the top of the second round shows that answering no kept the game running; only
    // yes ends it.
    for (const char* answer : {Button::NO, Button::YES}) {
        EXPECT_FALSE(rt::director().hasEnded());
        play("back\nwait 0.5");
        tap(answer);
    }
    EXPECT_TRUE(rt::director().hasEnded());
}

TEST_F(Visits, AnHourAtHomeInOneVisitEarnsItsAchievement)
{
    settleIn();
    const auto achievementsAfter = [this](float seconds) {
        // The time is fed straight into the base, without playing it. The tap then brings up the
        // achievements, whose text is the last message box.
        g_mainPost->update(seconds);
        tapBase({540, 60});
        return pilot().shell().messageBoxes.at(pilot().shell().messageBoxes.size() - 1).message;
    };
    const std::string before = achievementsAfter(0);
    // This visit stops at 3540 seconds. Were the time carried over, the 120 seconds after the
    // revisit would make 3660 and earn the achievement; it has to start from zero instead.
    EXPECT_EQ(achievementsAfter(SECONDS_PER_HOUR - 60), before);
    revisit();
    EXPECT_EQ(achievementsAfter(120), before);
    EXPECT_NE(achievementsAfter(SECONDS_PER_HOUR), before);
}

TEST_F(Visits, TheCastleBurnsOnTheBaseAndOnItsButton)
{
    settleIn();
    // The shares fall to 0.3 and then rise to 0.45, so fires have to go out as well as start.
    for (const auto& [share, fires] : {std::pair(0.8f, 0), {0.7f, 1}, {0.3f, 3}, {0.45f, 2}}) {
        progress().castleHealth = share * save().getCurrentMaxTowerStat()[Stat::Health];
        play("wait 1.1");
        // Each fire is drawn twice, once on the base and once on its button: a share of 0.3 gives
        // 3 fires and 6 sprites.
        EXPECT_EQ(screen().countSprites("effect_83"), 2 * fires) << share;
    }
}

} // namespace
