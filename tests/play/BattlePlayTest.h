#pragma once

#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/ids/States.h"
#include "game/scenes/story/qnLayerCinemaScene.h"
#include "game/ui/Texts.h"
#include "runtime/Director.h"
#include "tests/play/PlayTest.h"
#include "tools/pilot/Buttons.h"

namespace Button = pilot::Button;

/// For tests that begin at or in a battle, at the design size.
class BattlePlayTest : public PlayTest {
protected:
    BattlePlayTest() { options.size = {960, 640}; }

    /// Boots as a player who has seen every cut-scene and lesson and has reached that region.
    void bootAtRegion(int region)
    {
        play("wait 0.1");
        progress().cinemaSeen.fill(1);
        progress().tutorialDone.fill(1);
        for (int cleared = 1; cleared < region; ++cleared)
            progress().setClearRegion(cleared);
        progress().progressRegion = region;
        play("until st_main");
    }

    void enterRegion(int region) { play(formatText("stage %d %d\nuntil st_game", region, region)); }

    void bootIntoRegion(int region)
    {
        bootAtRegion(region);
        enterRegion(region);
    }

    /// Taps sprites in turn, and waits after each for what it opens.
    template <class... Ids>
    void tap(const Ids&... ids)
    {
        (play(std::string("tap-sprite ") + ids + "\nwait 0.5"), ...);
    }

    void waitForSprite(const std::string& id, double seconds = 10)
    {
        if (!pilot().waitUntil([&] { return screen().hasSprite(id); }, seconds))
            throw pilot::Failure("the sprite " + id + " never showed");
    }

    bool showsLesson(int tutorial) { return screen().hasLabel(getText("tutorial_" + std::to_string(tutorial))); }

    /// Expects the lesson on screen, and taps it away.
    void readLesson(int tutorial)
    {
        play("wait 0.6");
        if (!showsLesson(tutorial))
            throw pilot::Failure(formatText("lesson %d is not on screen", tutorial));
        play(std::string("tap-sprite ") + Button::TALK);
    }

    /// Ends the stage at once, whatever the tables say of its enemies.
    static void decideBattle(bool won)
    {
        stage().killObject(won ? stage().createNpc("npc_1", Faction::Enemy, 1, {800, GROUND_LINE_Y}, true) : &tower());
    }

    /// Up to the result's menu.
    void finishBattle(bool won)
    {
        decideBattle(won);
        waitForSprite(Button::HOME);
        // The card of a part that was found would take the next tap.
        if (screen().hasSprite("ui/cparts_0"))
            play("tap-sprite ui/cparts_0");
    }

    static bool isCutScenePlaying() { return holdsCutScene(*rt::director().runningScene()); }

    static qnStageProgress& stage() { return *qnBattle::getCurrentStageProgress(); }
    static qnDefaultObject& tower() { return *qnBattle::getTower(); }
    static int gold() { return save().getAsset(Resource::Gold); }

    /// Region 76's horde, fought a second at a time with the gun, the magic and the troops. It breaks a new castle
    /// within a second, so the castle's health is kept up four times a second. `afterEachSecond(second)` checks.
    template <class Check>
    void fightTheCrowd(int seconds, Check afterEachSecond)
    {
        for (int second = 0; second < seconds; ++second) {
            play("tap 870 90\ntap 700 90\ndown 700 250");
            for (int quarter = 0; quarter < 4; ++quarter) {
                tower().setHealth(tower().getMaxHealth());
                play("wait 0.25");
            }
            play("up 700 250");
            ASSERT_FALSE(stage().isEndStage());
            afterEachSecond(second);
        }
    }

private:
    static bool holdsCutScene(const rt::Node& node)
    {
        return dynamic_cast<const qnLayerCinemaScene*>(&node) ||
               std::ranges::any_of(node.getChildren(), [](const rt::Node* child) { return holdsCutScene(*child); });
    }
};
