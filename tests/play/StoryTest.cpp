/*
 * Plays the story through the real game: the prologue, the scenes on the map, those before and
 * after a battle, and the two endings. A test marks a scene as unseen in progress().cinemaSeen,
 * goes where it is due, and lets watch() tap through it while comparing the screen with the
 * scene's own file. Several tests then restart the game and come back, to see that the scene stays
 * away. The mark has to be cleared before the map or the region is entered, since the scene falls
 * due on the way in.
 */
#include "engine/audio/qnBGM.h"
#include "engine/file/qnFile.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/tables/AppConst.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/qnState.h"
#include "game/scenes/story/qnLayerCinemaScene.h"
#include "runtime/Director.h"
#include "tests/play/BattlePlayTest.h"

#include <algorithm>
#include <regex>
#include <set>

namespace {

using testing::IsEmpty;
using Names = std::vector<std::string>;

/// Every value that follows `opening` in a cut-scene file, in order.
Names findInFile(const std::string& file, const std::string& opening)
{
    // A file that cannot be read counts as empty and gives no values; watch() catches that by
    // asking for more than one page.
    const std::string text = qnFile::getResourceFileData(file).value_or("");
    // The opening goes into the pattern as it stands, so it must hold no characters special to a
    // regular expression. With "<object id", the text <object id="a"> gives a.
    const std::regex pattern(opening + "=\"([^\"]*)\"");
    Names values;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        values.push_back(match->str(1));
    return values;
}

// Fixture for the scenes; its helpers clear the mark of a scene, play it to its end and restart
// the game, in the order in which the tests need them.
class Story : public BattlePlayTest {
protected:
    /// Taps through the cut-scene that is due, which must show every page and every actor of the file.
    void watch(const std::string& file)
    {
        SCOPED_TRACE(file);
        // A failed ASSERT leaves this method but not the test that called it, which goes on with
        // its next line.
        ASSERT_TRUE(pilot().waitUntil(isCutScenePlaying, 10));
        const Names pages = findInFile(file, "msg");
        const Names actors = findInFile(file, "<object id");
        std::set<std::string> unseen(actors.begin(), actors.end());
        std::size_t page = 0;
        // The limit keeps a stuck scene from hanging the test: 400 turns of at least 0.2 seconds
        // give it 80 seconds or more.
        for (int turn = 0; turn < 400 && isCutScenePlaying(); ++turn) {
            const pilot::Screen shown = screen();
            // Actors may come and go, so each is struck off once it has been on the screen in some
            // turn; they need not be there together.
            std::erase_if(unseen, [&](const std::string& actor) { return shown.hasSprite(actor); });
            // Pages are expected in the order of the file, and a tap is made only when the next
            // one is up. A missing page therefore stops the tapping, and the count below comes out
            // short.
            if (page < pages.size() && shown.hasLabel(firstLineOf(pages[page]))) {
                ++page;
                play(std::string("wait 0.2\ntap-sprite ") + Button::TALK);
            }
            play("wait 0.2");
        }
        EXPECT_FALSE(isCutScenePlaying());
        // Without this, a file with no pages would pass the next check with 0 equal to 0.
        EXPECT_GT(pages.size(), 1u);
        EXPECT_EQ(page, pages.size());
        EXPECT_THAT(unseen, IsEmpty());
    }

    static std::string firstLineOf(const std::string& textId)
    {
        const std::string text = getText(textId);
        // "One|Two" gives "One". With no bar, find returns npos and substr gives the whole text.
        return text.substr(0, text.find('|'));
    }

    static qnCinemaSceneFile forgetScene(int region, bool isEnd)
    {
        // The scene carries its own index into cinemaSeen, so the caller needs to know only the
        // region and which end of the battle it belongs to.
        qnCinemaSceneFile scene = getCinemaSceneFile(std::to_string(region), isEnd);
        progress().cinemaSeen.at(scene.index) = 0;
        return scene;
    }

    void restartAtHome() { play("restart\nuntil st_main"); }
};

TEST_F(Story, AFirstRunGoesFromTheLogoThroughThePrologueAndTheFirstSceneToTheMapAndASecondSkipsBoth)
{
    play("until st_intro");
    // Each tap waits for its own picture, so a picture that is skipped or out of order fails the
    // wait.
    for (const char* picture : {"prologue_0", "prologue_1", "prologue_2", "ptalk_0", "prologue_3"}) {
        waitForSprite(std::string("prologue/") + picture);
        play("tap 480 320");
    }
    play("wait 5");
    // The last picture was tapped five seconds ago, and the intro is still up.
    EXPECT_EQ(state(), StateName::INTRO) << "no tap shortens it";
    play("until st_mainmap 2\nwait 3");
    watch("scene/main_intro.xml");
    EXPECT_EQ(state(), StateName::MAIN_MAP);

    // The second run has no taps at all, so it reaches the map within the time only if nothing
    // waits for the player.
    play("restart\nuntil st_mainmap 20\nwait 1");
    EXPECT_FALSE(isCutScenePlaying());
}

TEST_F(Story, EachLaterMapHasItsSceneOnce)
{
    bootAtRegion(1);
    for (const auto& [region, index, file] : {std::tuple{31, 1, "scene/first_underworld.xml"},
                                              {61, 2, "scene/scene_map_61.xml"},
                                              {101, 13, "scene/second_main_map.xml"}}) {
        // Region and mark go together: the region makes this map's scene the due one, and the mark
        // says that it has not been seen.
        progress().progressRegion = region;
        progress().cinemaSeen.at(index) = 0;
        switchState(StateName::MAIN_MAP);
        watch(file);
        EXPECT_EQ(state(), StateName::MAIN_MAP);

        // The second visit comes after a restart, so the mark has to outlast the running game.
        restartAtHome();
        switchState(StateName::MAIN_MAP);
        play("wait 1");
        EXPECT_FALSE(isCutScenePlaying()) << file;
    }
}

TEST_F(Story, AQuestionAskedWhileTheFirstMapPansHoldsBackTheTalksUntilItIsAnswered)
{
    constexpr int FIRST_MAP_SCENE = 0;
    bootAtRegion(1);
    progress().cinemaSeen.at(FIRST_MAP_SCENE) = 0;
    save().setCompleteTutorial(Tutorial::FirstResult, false);
    switchState(StateName::MAIN_MAP);
    // The scene pans for three seconds before its first talk, while the map fades in.
    play("wait 0.5\nback\nwait 4");
    // At least 4.5 seconds have passed on the map by now, more than the three of the pan, so the
    // first talk would be up if the question did not hold it back.
    const std::string question = getText("msg_ask_exit_game");
    ASSERT_TRUE(screen().hasLabel(question));
    EXPECT_FALSE(screen().hasSprite(Button::TALK));

    play(std::string("tap-sprite ") + Button::NO + "\nwait 0.5");
    EXPECT_FALSE(screen().hasLabel(question));
    watch("scene/main_intro.xml");
}

TEST_F(Story, APopupThatOpensWhileATalkIsUpHidesTheTalkUntilItIsAnswered)
{
    constexpr int FIRST_MAP_SCENE = 0;
    bootAtRegion(1);
    progress().cinemaSeen.at(FIRST_MAP_SCENE) = 0;
    save().setCompleteTutorial(Tutorial::FirstResult, false);
    // Back from a battle that hurt the castle, which the map heals an hour later.
    progress().castleHealth = 1;
    // The hour is counted from here, so this has to come before the clock is moved on.
    save().setStageEndDate();
    switchState(StateName::MAIN_MAP);
    // The talk must be up before the healing falls due, or the popup would merely come first.
    ASSERT_TRUE(pilot().waitUntil([&] { return screen().hasSprite(Button::TALK); }, 10));

    play(formatText("clock %d\nwait 0.5", RESTORE_HEALTH_SECONDS));
    const std::string healed = firstLineOf("msg_health_healed");
    ASSERT_TRUE(screen().hasLabel(healed));
    EXPECT_FALSE(screen().hasSprite(Button::TALK));
    play("back\nwait 0.5");
    EXPECT_FALSE(screen().hasLabel(healed));
    watch("scene/main_intro.xml");
}

TEST_F(Story, EveryOpeningSceneHoldsTheBattleHandsOverToTheHudAndPlaysOnce)
{
    const int regions[] = {30, 31, 51, 60, 100, 131, 141, 181, 190};
    bootAtRegion(190);
    for (const int region : regions) {
        SCOPED_TRACE(region);
        const qnCinemaSceneFile scene = forgetScene(region, false);
        enterRegion(region);
        // The HUD does not exist while the scene runs, so nothing here may go through g_gameUi
        // until watch() has returned.
        EXPECT_FALSE(g_gameUi);
        watch(scene.file);
        EXPECT_TRUE(g_gameUi);
        // Play time under half a second after a scene of many seconds shows that the battle stood
        // still; the second waited below then has to count almost in full.
        EXPECT_LT(stage().getPlayTime(), 0.5f);
        play("wait 1");
        EXPECT_GT(stage().getPlayTime(), 0.9f);
    }

    restartAtHome();
    for (const int region : regions) {
        enterRegion(region);
        EXPECT_FALSE(isCutScenePlaying()) << region;
    }
}

TEST_F(Story, AnOpeningSceneSentToTheBackgroundKeepsItsMusicAndOpensNoPause)
{
    bootAtRegion(30);
    forgetScene(30, false);
    enterRegion(30);
    ASSERT_TRUE(pilot().waitUntil(isCutScenePlaying, 10));
    play("background");
    // Asked while the game is still in the background, before coming back could start the music
    // again.
    EXPECT_EQ(rt::director().audio().state(qnBGM::getInstance()->getAudioId()), rt::Audio::State::Playing);
    play("foreground\nwait 0.5");
    EXPECT_TRUE(isCutScenePlaying());
    EXPECT_FALSE(screen().hasSprite(Button::RESUME));
}

TEST_F(Story, AClosingSceneFollowsOnlyAWinHandsOverToTheResultAndPlaysOnce)
{
    bootAtRegion(60);
    for (const int region : {30, 60}) {
        SCOPED_TRACE(region);
        const qnCinemaSceneFile scene = forgetScene(region, true);
        enterRegion(region);
        // Lost with the scene still unseen. The mark is not cleared again for the next try, so a
        // defeat that used up the scene would fail the wait after the win.
        finishBattle(false);

        enterRegion(region);
        // decideBattle is used here because the scene stands between the end of the battle and the
        // result.
        decideBattle(true);
        ASSERT_TRUE(pilot().waitUntil(isCutScenePlaying, 10));
        play("back");
        EXPECT_FALSE(screen().hasSprite(Button::RESUME)) << "a cut-scene cannot be paused";
        watch(scene.file);
        waitForSprite("result_clear");
        // Taken once the result is up, so any step of the castle during the next two seconds
        // shows.
        const float castleX = tower().getPos().x;
        play("wait 2");
        EXPECT_EQ(tower().getPos().x, castleX) << "the battle stays as the scene left it";

        restartAtHome();
        enterRegion(region);
        finishBattle(true);
    }
}

TEST_F(Story, TheFirstEpisodeEndsInPicturesAndThenAtHome)
{
    bootIntoRegion(100);
    decideBattle(true);
    play("until st_ending 10");
    waitForSprite("prologue/end_0");
    waitForSprite("prologue/ptalk_1");
    play("wait 10");
    // Ten seconds without a touch do not end the pictures; the tap that follows does, within a
    // second.
    EXPECT_EQ(state(), StateName::ENDING);
    play("tap 480 320\nuntil st_main 1");
}

TEST_F(Story, TheSecondEpisodeEndsInItsSceneAndTheRollAndThenAtHome)
{
    bootIntoRegion(190);
    const qnCinemaSceneFile scene = forgetScene(190, true);
    decideBattle(true);
    watch(scene.file);
    play("until st_ending 5\nwait 3");
    // The roll is checked three seconds into the ending, and only by the first line of its text.
    EXPECT_TRUE(screen().hasLabel(firstLineOf("ending_roll_9")));
    play("tap 480 320\nuntil st_main 1");

    // After a restart the last region is won once more, this time with finishBattle and no scene
    // to watch.
    restartAtHome();
    enterRegion(190);
    finishBattle(true);
}

} // namespace
