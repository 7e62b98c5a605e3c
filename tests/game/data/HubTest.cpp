/*
 * Checks what the game does between battles: signing in, scores, sounds, the start of stages and
 * the back key. The tests act through game() and read the results from the recording host and
 * screens. Tables and assets are set before startGame, progress and save values after it.
 */
#include "game/data/hub/qnBackbuttonAction.h"
#include "runtime/audio/Audio.h"
#include "runtime/scene/Node.h"
#include "tests/game/data/DataTest.h"

namespace {

using testing::Pair;
using Hub = DataTest;

TEST_F(Hub, SignsInUnlessTheLastTryFailed)
{
    // Each call is a new launch. The calls are cleared first, so only a sign-in made by this start
    // counts.
    const auto signsInAtLaunch = [&] {
        host.gamesCalls.clear();
        startGame();
        return host.gamesCalls == std::vector<std::string>{"signIn"};
    };
    EXPECT_TRUE(signsInAtLaunch());
    game().processGameCenterAuth(GAME_CENTER_AUTH_SUCCESS);
    EXPECT_TRUE(game().isGameCenterSignedIn());
    EXPECT_TRUE(signsInAtLaunch());
    game().processGameCenterAuth(1);
    EXPECT_FALSE(signsInAtLaunch());
    // Deleting the record makes the next start sign in again, whatever the record before it said.
    game().processGameCenterAuth(1);
    std::filesystem::remove(pathOf("gcsign.qn"));
    EXPECT_TRUE(signsInAtLaunch());
}

TEST_F(Hub, ReportsScoresAndCappedAchievements)
{
    startGame();
    progress().playSeconds = 129;
    // Large enough to take the total past 2,147,483,647, so the score must be kept in more than 32
    // signed bits.
    progress().clearCount = 30'000'000;
    progress().failCount = 19;
    progress().killCount = 2500;
    progress().deepDungeonClearCount = 2;
    progress().prisonerPickCount = 9;
    game().registerScore();
    checkAchievementAfterStageEnd();
    EXPECT_THAT(host.scores, ElementsAre(Pair("deep_dungeon", 2), Pair("total_score", 3'000'002'613)));
    // Achievements are whole percentages of their goals: 2500 kills are 250 percent of 1000,
    // capped at 100, then 25 percent of 10000, and 2.5 percent of 100000, cut to 2.
    EXPECT_THAT(host.achievements, ElementsAre(Pair("capture_100", 9), Pair("defeat_1000", 100),
                                               Pair("defeat_10000", 25), Pair("defeat_100000", 2)));
}

TEST_F(Hub, PlaysOnlyKnownSoundsAndOnlyWithSoundOn)
{
    host.assets["res/sound/ding.wav"] = "RIFF";
    // Sounds are played by id, so the file needs this entry as well. The observer is given the
    // path without the leading "res/".
    addResources(R"(<sound id="sound/ding" name="sound/ding" type="wav"/>)");
    std::vector<std::string> played;
    director.audio().setObserver([&](const std::string& file) { played.push_back(file); });
    startGame();
    // Of the tables that the test leaves out.
    missingAssets.clear();

    game().playSound("sound/ding");
    EXPECT_EQ(game().playSound(""), rt::NO_AUDIO);
    EXPECT_EQ(game().playSound("sound/unknown"), rt::NO_AUDIO);
    save().setUseSound(false);
    EXPECT_EQ(game().playSound("sound/ding"), rt::NO_AUDIO);
    EXPECT_THAT(played, ElementsAre("sound/ding.wav"));
    // Only the unknown id is reported as missing. An empty name and a sound that is switched off
    // are no errors.
    EXPECT_THAT(missingAssets, ElementsAre("sound sound/unknown"));
}

TEST_F(Hub, AsksBeforeAWeakCastleSetsOut)
{
    startGame();
    int popup = 0;
    // 311 is the lowest health that passes without a question; at 310 the start is held back and
    // the player is asked.
    progress().castleHealth = 311;
    EXPECT_TRUE(game().checkTowerStateForStartGame(&scene(), nullptr, popup));
    progress().castleHealth = 310;
    EXPECT_FALSE(game().checkTowerStateForStartGame(&scene(), nullptr, popup));
    EXPECT_EQ(popup, 1);
    EXPECT_THAT(screens.calls, ElementsAre("askQuestion msg_lack_tower_health"));
}

TEST_F(Hub, DropsShrinkInStagesLeftBehind)
{
    startGame();
    progress().progressRegion = 20;
    // With progress at 20, the ratio is 0.1 at ten regions behind, 0.5 from nine to five, 0.8 from
    // four to two, and 1 from there on. A stage without a region is not reduced.
    for (const auto& [region, ratio] :
         {std::pair{10, 0.1f}, {11, 0.5f}, {15, 0.5f}, {16, 0.8f}, {18, 0.8f}, {19, 1}, {25, 1}, {NO_REGION, 1}}) {
        game().startStage("1", region);
        EXPECT_EQ(game().getDropRatioByStageProgress(), ratio) << region;
    }
}

TEST_F(Hub, AnInvasionBorrowsTheFieldAndTheEnemiesOfAStage)
{
    setRows("object", {"id=orc, object_type=spawn"});
    // Both rows set a background and a clear_gold of their own, so the result shows which row each
    // value came from.
    setRows("stage", {"id=10005, play_type=boss_invade, background=home, clear_gold=7",
                      "id=35, field_type=water, background=sea, orc=1, boss=shark;1, boss_hide_wave=2;orc, "
                      "clear_gold=99, wave=orc;1;1;1"});
    startGame();
    save().addAsset(Resource::Stone, 4);
    game().startBossInvade(35);
    // Added after the start, so it must not appear in the start asset, which stays at 4.
    save().addAsset(Resource::Stone, 1);

    const qnStageData& stage = screens.startedStage;
    EXPECT_EQ(game().getCurrentStageId(), "10005");
    EXPECT_EQ(game().getCurrentStageRegionId(), NO_REGION);
    EXPECT_EQ(game().getStageStartAsset(), qnGameResourceData(0, 0, 0, 4));
    EXPECT_THAT(host.cancelledNotifications, ElementsAre(1));
    EXPECT_EQ(stage.play_type, PlayType::BossInvade);
    // The reward stays that of the invasion, 7 and not 99, and the waves of stage 35 are left out,
    // while its field, enemies and boss are taken over.
    EXPECT_EQ(stage.clearReward, qnGameResourceData(7));
    EXPECT_THAT(stage.waveList, IsEmpty());
    EXPECT_EQ(stage.field_type, FieldType::Water);
    EXPECT_EQ(stage.background, "sea");
    EXPECT_EQ(stage.npcList.at(0).npcId, "orc");
    EXPECT_EQ(stage.bossList.at(0).npcId, "shark");
    EXPECT_EQ(stage.bossHideWaveCount, 2);
}

// Writes its letter to a shared log when it gets the back key, so the log shows who was called and
// in what order. It keeps a reference to the log, which must outlive it.
struct Receiver : qnBackbuttonAction {
    Receiver(std::string& sharedLog, char ownName, int ownPriority, const rt::Node* ownNode = nullptr)
        : log(sharedLog), name(ownName), priority(ownPriority), node(ownNode)
    {}
    void clickBackbutton() override { log += name; }
    int getBackButtonPriority() const override { return priority; }
    const rt::Node* getBackButtonNode() const override { return node; }

    std::string& log;
    char name;
    int priority;
    const rt::Node* node;
};

TEST_F(Hub, TheBackKeyGoesToTheFrontMostReceiver)
{
    startGame();
    std::string log;
    Receiver screen(log, 's', 0), high(log, 'h', 3), older(log, 'o', 2), hidden(log, 'x', -1);
    {
        Receiver newer(log, 'n', 2);
        // Older is added twice. That must neither lift it above newer, which has the same
        // priority, nor leave a second entry behind when it is removed once.
        for (Receiver* receiver : {&hidden, &older, &high, &newer, &older})
            game().addKeyboardListenerForBackButton(receiver);
        game().clickBackButton(&screen);
        game().removeKeyboardListenerForBackButton(&high);
        game().clickBackButton(&screen);
    }
    // Newer was destroyed with the block and never removed by hand, so the key now goes to older.
    game().clickBackButton(&screen);
    game().removeKeyboardListenerForBackButton(&older);
    // Only hidden is left. Its negative priority keeps it from being called, but while it is
    // registered the screen does not get the key either, so the log stays the same.
    game().clickBackButton(&screen);
    EXPECT_EQ(log, "hno");

    game().clearAllKeyboardListenerForBackButton();
    // With no receiver left the key goes to the screen passed in, and a null one is simply
    // ignored.
    game().clickBackButton(nullptr);
    game().clickBackButton(&screen);
    EXPECT_EQ(log, "hnos");
}

TEST_F(Hub, AmongEqualPrioritiesTheBackKeyGoesToTheReceiverDrawnInFront)
{
    startGame();
    // Serves as back key priority and as drawing order for both, so only the order in which the
    // nodes were added puts one in front.
    constexpr int PRIORITY = 5;
    auto* behind = rt::make<rt::Node>();
    auto* inFront = rt::make<rt::Node>();
    scene().addChild(behind, PRIORITY);
    scene().addChild(inFront, PRIORITY);
    // The one in front registers first, and then last, so that no rule of registering order picks it both times.
    for (const bool frontFirst : {true, false}) {
        SCOPED_TRACE(frontFirst);
        std::string log;
        // These live for one pass only, so the second pass starts without the receivers of the
        // first.
        Receiver screen(log, 's', 0), front(log, 'f', PRIORITY, inFront), back(log, 'b', PRIORITY, behind);
        game().addKeyboardListenerForBackButton(frontFirst ? &front : &back);
        game().addKeyboardListenerForBackButton(frontFirst ? &back : &front);
        game().clickBackButton(&screen);
        EXPECT_EQ(log, "f");
    }
}

} // namespace
