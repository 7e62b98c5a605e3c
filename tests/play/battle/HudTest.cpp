/*
 * Works the battle's HUD as a finger would, with touches at fixed points of the screen, and reads
 * the outcome from the save, the gun and the sprites on show. The first tests cover what the
 * magic, troop and item buttons do and cost; the later ones cover the lessons, auto-attack,
 * reloading, the boss mark and the number of draw calls. Changes to equipment, lessons or a stage
 * row are made before the battle starts, because the HUD is built from them. The gun and the HUD
 * are reached through g_gameUi, which belongs to the battle that is running.
 */
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/weapons/qnWeaponGun.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/scenes/hud/qnGameUi.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "runtime/Director.h"
#include "tests/play/BattlePlayTest.h"

namespace {

// Fixture for the HUD, with two probes: one tells whether the magazine is short of a shot, the
// other whether a gesture was paid for in mana.
class Hud : public BattlePlayTest {
protected:
    // A magazine that has been reloaded to the full counts as not fired, so this tells of the
    // present state and not of the past.
    static bool hasFired() { return g_gameUi->getMainGun()->getRemainAmmoRatio() < 1; }

    /// Whether the gesture, made on a full store of mana, spent any.
    bool spendsMana(const std::string& gesture)
    {
        // Full mana and no cool-downs rule out the other reasons for a refusal, so what is left to
        // decide is the gesture itself.
        const float full = save().getCurrentMaxTowerStat()[Stat::Mana];
        progress().castleMana = full;
        g_gameUi->resetAllCooltime();
        play(gesture);
        return progress().castleMana < full;
    }
};

TEST_F(Hud, MagicIsCastOnlyWhereADragEndsOverTheField)
{
    bootIntoRegion(3);
    // In order: a tap without a drag, a drag that ends low among the buttons, one that returns to
    // its button and leaves again, one broken off with the back key, and a plain drag onto the
    // field. The third shows that going back to the button gives up the magic for the rest of that
    // touch.
    const std::pair<const char*, bool> gestures[] = {
        {"tap 530 90", false},
        {"down 530 90\nmove 800 100\nup 800 100", false},
        {"down 530 90\nmove 700 250\nmove 540 100\nmove 700 250\nup 700 250", false},
        {"down 530 90\nmove 700 250\nback\nup 700 250\nback", false},
        {"down 530 90\nmove 700 250\nup 700 250", true},
    };
    for (const auto& [gesture, casts] : gestures)
        EXPECT_EQ(spendsMana(gesture), casts) << gesture;
    // None of these touches may have reached the trigger, although several of them cross the
    // field.
    EXPECT_FALSE(hasFired());
}

TEST_F(Hud, ButtonsActOnATapAndPayForIt)
{
    bootIntoRegion(3);
    save().addAsset(Resource::Prisoner, 100);
    // Read after the addition, so the count holds whatever the save had before.
    const int prisoners = save().getAsset(Resource::Prisoner);
    // A release away from the button must cost nothing; the tap after it then shows that the same
    // button does work.
    play("down 870 90\nup 870 300");
    EXPECT_EQ(save().getAsset(Resource::Prisoner), prisoners) << "released beside the button";
    play("tap 870 90");
    EXPECT_LT(save().getAsset(Resource::Prisoner), prisoners);
    EXPECT_TRUE(spendsMana("tap 700 90"));

    // Two are in stock. The first tap uses one and the second is refused, which leaves 1; the item
    // at 300 then ends the cool-down, and the last tap brings the count to 0.
    progress().battleItems[BattleItem::Heal].count = 2;
    // With one point of health left, a ratio above a quarter can come only from the healing.
    tower().setHealth(1);
    play("tap 105 590\ntap 105 590");
    EXPECT_EQ(progress().getItemCount(BattleItem::Heal), 1) << "the second tap came during the cool-down";
    EXPECT_GT(tower().getHealthRatio(), 0.25f);
    play("tap 300 590\ntap 105 590");
    EXPECT_EQ(progress().getItemCount(BattleItem::Heal), 0) << "the third item ends every cool-down";
}

TEST_F(Hud, EmptySlotsShowABlankButtonThatDoesNothing)
{
    bootAtRegion(3);
    progress().equippedMagic = Magic::None;
    progress().equippedTroop = -1;
    enterRegion(3);
    // One blank for the magic and one for the troop.
    EXPECT_EQ(screen().countSprites("uigame/guifbutton_0"), 2);
    // Both empty slots are tried in one gesture: a drag from the magic's place, then a tap on the
    // troop's.
    EXPECT_FALSE(spendsMana("down 530 90\nmove 700 250\nup 700 250\ntap 870 90"));
}

TEST_F(Hud, AnEndlessStageWithItsOwnWeaponHasAClockAndNoSkillButtons)
{
    bootAtRegion(31);
    play("stage 10002 -1\nuntil st_game\nwait 3.5");
    const pilot::Screen shown = screen();
    // After 3.5 seconds the clock shows minutes and whole seconds, 00 and 03.
    EXPECT_THAT(shown.texts(), testing::IsSupersetOf({"00", "03"}));
    EXPECT_TRUE(shown.hasSprite("uigame/guigold_2.png"));
    EXPECT_FALSE(shown.hasSprite("uigame/playbar_0") || shown.hasSprite("uigame/item_0"));
}

TEST_F(Hud, TheUltimateMagicNeedsNoDrag)
{
    bootAtRegion(3);
    progress().setMagicLevel(Magic::Ultimate, 1);
    progress().equippedMagic = Magic::Ultimate;
    enterRegion(3);
    constexpr float PLENTY = 100000;
    play("down 530 90");
    // The mana is set while the finger is down, so the cost can only be taken on the release,
    // which comes at the very spot of the touch.
    progress().castleMana = PLENTY;
    play("up 530 90");
    EXPECT_LT(progress().castleMana, PLENTY);
}

TEST_F(Hud, TheMarkOnTheMagicButtonTakesTheFirstTouchAfterTheAimingLesson)
{
    bootAtRegion(1);
    // Counts through the lessons by number, so it relies on the battle's lessons standing next to
    // each other in that order.
    for (int lesson = Tutorial::BattleWelcome; lesson <= Tutorial::BattleBegins; ++lesson)
        save().setCompleteTutorial(lesson, false);
    enterRegion(1);
    readLesson(Tutorial::BattleWelcome);
    waitForSprite("help/help_0");
    play("wait 0.6\ntap 480 320");
    readLesson(Tutorial::AfterHelp);
    readLesson(Tutorial::AimDemonstration);
    ASSERT_TRUE(screen().hasSprite("effect_87"));
    // This point lies on the magic button. The touch clears the mark, and the lesson on that
    // button has to follow.
    play("tap 530 90");
    EXPECT_FALSE(screen().hasSprite("effect_87"));
    readLesson(Tutorial::MagicButton);
}

TEST_F(Hud, TheLessonsOnTheButtonsLeaveThemAndTheBarsInView)
{
    bootAtRegion(1);
    for (int lesson = Tutorial::AimDemonstration; lesson <= Tutorial::BattleBegins; ++lesson)
        save().setCompleteTutorial(lesson, false);
    enterRegion(1);
    // The welcome and the help page stay marked as done here, so the lesson after them is opened
    // by hand to start the chain.
    qnTutorial::getInstance()->showTutorial(g_gameUi, Tutorial::AfterHelp, g_gameUi, true, false);
    readLesson(Tutorial::AfterHelp);
    readLesson(Tutorial::AimDemonstration);
    play("tap-sprite effect_87");

    constexpr const char* PANEL = "uigame/uigame_0"; ///< With the red, blue and yellow bars.
    const std::pair<int, std::vector<const char*>> lessons[] = {
        {Tutorial::MagicButton, {"uigame/magic_0", PANEL}},
        {Tutorial::BattleHint, {"uigame/hero_skill_0", "uigame/troop_0", "uigame/item_0", "uigame/item_2"}},
        {Tutorial::BattleBegins, {PANEL}},
    };
    // The lessons follow one another, so each has to be read before the next one can be measured.
    for (const auto& [lesson, named] : lessons) {
        play("wait 0.6");
        ASSERT_TRUE(showsLesson(lesson));
        const pilot::Screen shown = screen();
        for (const char* talk : {"ui/ui_1", "effect_78"}) {
            for (const char* sprite : named) {
                // findSprite is dereferenced just below, so the sprite must be known to be there.
                ASSERT_TRUE(shown.hasSprite(sprite)) << sprite;
                const rt::Rect overlap = shown.findSprite(talk)->box.intersection(shown.findSprite(sprite)->box);
                // An area of 0 lets the boxes share an edge but not overlap.
                EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << lesson << ": " << talk << " over " << sprite;
            }
        }
        readLesson(lesson);
    }
}

TEST_F(Hud, AutoAttackIsTaughtInRegionTwoAndOffAtEveryStart)
{
    bootAtRegion(2);
    save().setCompleteTutorial(Tutorial::AutoAttack, false);
    enterRegion(2);
    readLesson(Tutorial::AutoAttack);
    play("tap-sprite uigame/auto_1");
    // No touch lands on the field, so a shot can come only from auto-attack.
    EXPECT_TRUE(pilot().waitUntil(hasFired, 30));

    // Entered again without a restart: the switch must be off although it was turned on a moment
    // ago, and the lesson is done.
    enterRegion(2);
    EXPECT_FALSE(save().isAutoAttack());
    EXPECT_FALSE(screen().hasSprite(Button::TALK));
}

TEST_F(Hud, AnEmptyMagazineShowsTheReloadSignUntilItIsFull)
{
    bootIntoRegion(1);
    // The finger stays down until the magazine runs dry and the reload sign appears.
    play("down 700 250");
    waitForSprite("ani_reload_move", 60);
    // Lifted before the reload ends, or the gun would fire again and the last check could not find
    // a full magazine.
    play("up 700 250");
    EXPECT_TRUE(pilot().waitUntil([&] { return !screen().hasSprite("ani_reload_move"); }, 30));
    EXPECT_FALSE(hasFired());
}

TEST_F(Hud, ABossIsMarkedWhereTheCastleWillMeetIt)
{
    bootAtRegion(10);
    qnStageData row = qnStageManager::getInstance()->getStageData("10");
    // The row is a copy, so the zones set here do not reach the stage table.
    row.zone_size = 5;
    // With five zones there are four steps between the first and the last, so zone 2 lies at 1/4
    // of the road, 38 of its 152 points, and zone 5 at its end. A boss set for the last zone lands
    // there too.
    for (const auto& [zone, share] : {std::pair{2, 0.25f}, {5, 1.0f}, {qnBossSpawnData::LAST_ZONE, 1.0f}}) {
        row.bossList.at(0).zone = zone;
        qnGame::getInstance()->getScreenFlow().startStage(row);
        play("until st_game");
        const pilot::Screen shown = screen();
        const float roadStart = shown.findSprite("uigame/playbar_0")->box.origin.x + 20;
        EXPECT_NEAR(shown.findSprite("uigame/playbar_3")->box.centre().x, roadStart + 152 * share, 1) << zone;
    }
}

TEST_F(Hud, TheBossLessonFreezesTheBattleAndLetsGoOfTheTrigger)
{
    bootIntoRegion(3);
    // The trigger is held as the lesson opens and let go while the battle is frozen, which is
    // where a lift could get lost.
    play("down 700 250");
    // The great health keeps the boss alive through the shots that come before the freeze.
    const qnDefaultObject* boss = stage().createNpc("npc_1", Faction::Enemy, 1e6f, {800, GROUND_LINE_Y}, true);
    qnBattle::getListener().showBossTutorial(boss->getUniqueId());
    waitForSprite("ui_hand_arrow");
    const rt::Vec2 frozenAt = boss->getPos();
    play("up 700 250");
    readLesson(Tutorial::BossAppears);
    EXPECT_EQ(boss->getPos(), frozenAt);
    readLesson(Tutorial::BossAdvice);

    // Measured after both lessons. If the gun still took the trigger as held, a second of play
    // would bring the ratio below this.
    const float ammo = g_gameUi->getMainGun()->getRemainAmmoRatio();
    play("wait 1");
    EXPECT_NE(boss->getPos(), frozenAt);
    EXPECT_GE(g_gameUi->getMainGun()->getRemainAmmoRatio(), ammo);
    EXPECT_FALSE(screen().hasSprite("ui_hand_arrow"));
}

TEST_F(Hud, ALessonThatFallsDueDuringTheDragOfAMagicWaitsForTheFingerToLift)
{
    bootAtRegion(3);
    save().setCompleteTutorial(Tutorial::Warp, false);
    qnStageData row = qnStageManager::getInstance()->getStageData("3");
    row.warp_time = 3; // Its lesson comes 1.5 s before the first warp.
    // The first lesson falls due by the stage's own clock, so its function does nothing; the
    // second needs a boss and a call to the listener.
    const std::pair<int, void (*)()> lessons[] = {
        {Tutorial::Warp, [] {}},
        {Tutorial::BossAppears,
         [] {
             // Out of the magic's reach, since its death would end the stage.
             const qnDefaultObject* boss = stage().createNpc("npc_1", Faction::Enemy, 1, {2000, GROUND_LINE_Y}, true);
             qnBattle::getListener().showBossTutorial(boss->getUniqueId());
         }},
    };
    for (const auto& [lesson, makeDue] : lessons) {
        SCOPED_TRACE(lesson);
        qnGame::getInstance()->getScreenFlow().startStage(row);
        play("until st_game");
        const float full = save().getCurrentMaxTowerStat()[Stat::Mana];
        progress().castleMana = full;
        play("down 530 90\nmove 700 250");
        makeDue();
        // With the warp at 3 seconds its lesson is due at 1.5, well within this wait, yet the
        // finger is still down.
        play("wait 4");
        EXPECT_FALSE(showsLesson(lesson));
        // Lifting the finger does two things in order: the magic is cast and paid for, and the
        // lesson that waited comes up.
        play("up 700 250");
        EXPECT_LT(progress().castleMana, full) << "the magic was cast";
        readLesson(lesson);
    }
}

TEST_F(Hud, LessonsThatGoWithTheirSceneDoNotBlockLaterOnes)
{
    bootAtRegion(2);
    // With no lesson done, the lessons asked for below are not refused for having been seen
    // before.
    progress().tutorialDone.fill(0);
    qnTutorial& tutorial = *qnTutorial::getInstance();
    // The lessons are tied to the scene that is running now, and entering a region replaces it.
    rt::Node* scene = rt::director().runningScene();
    EXPECT_TRUE(tutorial.showTutorial(scene, Tutorial::Racing));
    EXPECT_FALSE(tutorial.showTutorial(scene, Tutorial::Racing)) << "complete as soon as it is shown";
    // Accepted although the first lesson is still up, so it waits behind it.
    EXPECT_TRUE(tutorial.showTutorial(scene, Tutorial::Fishing));
    EXPECT_FALSE(tutorial.showTutorial(scene, Tutorial::Fishing)) << "waiting already";

    enterRegion(2);
    // The lesson of the new scene appears, so neither of the old ones is still in the way, and the
    // one that was waiting is not marked as done.
    readLesson(Tutorial::AutoAttack);
    EXPECT_FALSE(save().isCompleteTutorial(Tutorial::Fishing));
}

TEST_F(Hud, ABusyBattleFrameTakesAtMostSixtyDrawCalls)
{
    // A new castle kills little here, so the field fills up with enemies and troops.
    bootIntoRegion(76);
    save().addAsset(Resource::Prisoner, 1000);
    // The check runs inside the fight, while the field is crowded, and not once it is over.
    fightTheCrowd(40, [this](int) { EXPECT_LE(pilot().countDrawCalls(), 60); });
}

} // namespace
