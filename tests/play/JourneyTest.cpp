/*
 * Plays stretches of the game by script and checks the screen, the gold and the progress that come
 * of them. The fixture's helpers lead a new player to the first battle, through its lessons and on
 * to a result, and have to be called in that order. The other tests boot at or into a region and
 * try failing, pausing, leaving and going to the background. Several restart the game, so that
 * they check what was saved and not what was in memory.
 */
#include "engine/audio/qnBGM.h"
#include "game/data/hub/qnGame.h"
#include "runtime/Director.h"
#include "tests/play/BattlePlayTest.h"
#include "tools/pilot/campaign/Gunner.h"

namespace {

/// Plays as a person would, with nothing but taps and the back key.
class Journey : public BattlePlayTest {
protected:
    /// Through the prologue and the first talk on the world map.
    void startFirstBattle()
    {
        play("until st_intro\nuntil st_mainmap");
        // While a talk shows, its button is tapped, and otherwise the quick start, until the world
        // map is left or 120 turns have gone by.
        for (int second = 0; second < 120 && state() == StateName::MAIN_MAP; ++second)
            play(formatText("wait 1\ntap-sprite %s",
                            screen().hasSprite(Button::TALK) ? Button::TALK : Button::QUICK_START));
        play("until st_game 10");
    }

    // The lessons are read in the order in which the game gives them, with the taps that it asks
    // for in between.
    void readFirstLessons()
    {
        readLesson(Tutorial::BattleWelcome);
        waitForSprite("help/help_0");
        play("wait 0.6\ntap 480 320");
        readLesson(Tutorial::AfterHelp);
        play("wait 3");
        EXPECT_TRUE(screen().hasSprite("ui_hand_arrow"));
        readLesson(Tutorial::AimDemonstration);
        play("back\nwait 0.5");
        EXPECT_FALSE(screen().hasSprite(Button::RESUME)) << "a lesson cannot be paused";
        play("tap 530 90");
        readLesson(Tutorial::MagicButton);
        readLesson(Tutorial::BattleHint);
        // The scripts above have waited 4.1 seconds, so zero shows that the battle's clock stands
        // still during the lessons.
        EXPECT_EQ(stage().getPlayTime(), 0);
        readLesson(Tutorial::BattleBegins);
    }

    /// Plays until the result's menu shows, and reads what lessons come up.
    void playOn(bool shoot)
    {
        pilot::Hand hand(pilot());
        pilot::Gunner gunner(hand);
        // 6000 turns of 0.15 seconds allow 900 seconds of play before the battle counts as
        // endless.
        for (int turn = 0; turn < 6000; ++turn) {
            play("wait 0.15");
            // One look serves both questions, so they are answered for the same moment.
            const pilot::Screen shown = screen();
            if (shown.hasSprite(Button::HOME))
                return;
            if (shown.hasSprite(Button::TALK))
                play(std::string("tap-sprite ") + Button::TALK);
            else if (shoot && !stage().isEndStage())
                gunner.act();
            // Ends any touch of this turn, so that none is held into the next.
            hand.lift();
        }
        throw pilot::Failure("the battle never ended");
    }
};

TEST_F(Journey, ANewPlayerLearnsClearsTheFirstRegionAndFindsItClearedAfterARestart)
{
    startFirstBattle();
    const int goldAtStart = gold();
    readFirstLessons();
    playOn(true);

    EXPECT_TRUE(screen().hasSprite("result_clear"));
    EXPECT_TRUE(save().isCompleteTutorial(Tutorial::Warp));
    EXPECT_FALSE(screen().hasSprite(Button::NEXT)) << "the first result leads home";
    // At least, since the battle itself may bring gold besides the reward.
    EXPECT_GE(gold(), goldAtStart + stage().getCurrentStageData().clearReward.getValue(Resource::Gold));
    readLesson(Tutorial::FirstResult);
    // Taken after the last lesson, so that the restart is compared with the final sum.
    const int goldEarned = gold();

    play("restart\nwait 0.1");
    EXPECT_EQ(gold(), goldEarned);
    EXPECT_EQ(progress().progressRegion, 2);
    play("until st_main");
}

TEST_F(Journey, AnIdlePlayerFailsAndRetries)
{
    // Far beyond what a castle with no upgrades survives.
    bootIntoRegion(78);
    playOn(false);
    EXPECT_TRUE(screen().hasSprite("result_fail"));
    EXPECT_FALSE(screen().hasSprite(Button::NEXT));
    EXPECT_TRUE(screen().hasLabel(getText("msg_inform_heal_tower")));

    // Asks for a retry and declines the question, which must leave the result in place; the next
    // script asks again and accepts.
    play("tap-sprite ui/pausebutton_0.png\nwait 0.6\ntap-sprite ui/button_4\nwait 1");
    EXPECT_TRUE(screen().hasSprite("result_fail")) << "the question about the damaged castle was declined";
    play("tap-sprite ui/pausebutton_0.png\nwait 0.6\ntap-sprite ui/button_5\nuntil st_start_stage 1\nuntil st_game");
    EXPECT_EQ(qnGame::getInstance()->getCurrentStageRegionId(), 78);
    // The castle that fell is not whole on the retry: it starts with three tenths of its health.
    EXPECT_NEAR(tower().getHealthRatio(), 0.3f, 0.01f);
    EXPECT_FALSE(progress().isClearedRegion(78));
}

TEST_F(Journey, PausingFreezesTheBattleAndLeavingForfeitsItsLoot)
{
    bootAtRegion(3);
    save().addAsset(Resource::Prisoner, 5);
    enterRegion(3);
    const qnGameResourceData atStart = save().getAsset();

    play("wait 1\nback");
    const float pausedAt = stage().getPlayTime();
    play("wait 2");
    // Compared exactly, as not even one frame may be played during the pause.
    EXPECT_EQ(stage().getPlayTime(), pausedAt);
    play("back\nwait 1");
    EXPECT_FALSE(screen().hasSprite(Button::RESUME)) << "one press must not both close and open it";
    play("tap-sprite uigame/button_pause\ntap-sprite ui/pausebutton_3\nwait 1");
    // The battle has run for one second after each of the two pauses, so for 2 in all, less a
    // little for the frames around the taps.
    EXPECT_GT(stage().getPlayTime(), pausedAt + 1.9f);

    // Gold gained in the battle is lost on leaving, but prisoners used stay used: of 5 there would
    // be 3 left, so leaving cannot win them back.
    save().addAsset(Resource::Gold, 500);
    save().useAsset(Resource::Prisoner, 2);
    play("back\ntap-sprite ui/pausebutton_4\nuntil st_main 1\nrestart\nwait 0.1");
    EXPECT_EQ(gold(), atStart.getValue(Resource::Gold));
    EXPECT_EQ(save().getAsset(Resource::Prisoner), atStart.getValue(Resource::Prisoner) - 2);
}

TEST_F(Journey, BeforeTheHomeBaseIsOpenLeavingLeadsToTheWorldMap)
{
    bootIntoRegion(1);
    // With this lesson unread the home base counts as not yet open, and the pause menu offers the
    // world map instead.
    save().setCompleteTutorial(Tutorial::FirstResult, false);
    play("back\ntap-sprite ui/pausebutton_1\nuntil st_mainmap 1");
    EXPECT_TRUE(screen().hasSprite(Button::QUICK_START));
}

TEST_F(Journey, MusicRestsInTheBackgroundAndComesBackUnlessPausedOrSwitchedOff)
{
    using enum rt::Audio::State;
    // The id is asked for after the script, which may have changed the tune.
    const auto musicAfter = [this](const char* script) {
        play(script);
        return rt::director().audio().state(qnBGM::getInstance()->getAudioId());
    };
    bootAtRegion(3);
    EXPECT_EQ(musicAfter("background"), Paused);
    // Switched off while the game is in the background, so the return must not start the music.
    // Once it is on again, another trip to the background and back is what must bring it back.
    save().setUseBgm(false);
    EXPECT_EQ(musicAfter("foreground"), Paused);
    save().setUseBgm(true);
    EXPECT_EQ(musicAfter("background\nforeground"), Playing);
    enterRegion(3);
    EXPECT_EQ(musicAfter("wait 1\nbackground\nforeground"), Paused);
}

TEST_F(Journey, ABattleSentToTheBackgroundComesBackPaused)
{
    bootIntoRegion(3);
    // The finger is still down when the game goes to the background.
    play("wait 1\ndown 700 200\nbackground");
    const float pausedAt = stage().getPlayTime();
    // The second trip finds the battle already paused and must not put another pause menu over the
    // first.
    play("wait 5\nforeground\nwait 1\nbackground\nforeground\nwait 1");
    EXPECT_EQ(screen().countSprites(Button::RESUME), 1);
    EXPECT_EQ(stage().getPlayTime(), pausedAt);
    play("tap-sprite ui/pausebutton_3\nwait 1");
    EXPECT_GT(stage().getPlayTime(), pausedAt);
}

} // namespace
