/*
 * Plays cut scenes from small XML texts and checks their timing, their actors and their end.
 * play() stores the text as an asset, creates a player for it and adds it to the scene; the tests
 * then advance the time and look at the actor on the map. A player that has finished leaves the
 * scene, which isPlaying() notices through a weak reference. Most scripts come from sceneOf() and
 * actorDoing(), which wrap the bare steps in the tags they need.
 */
#include "game/data/hub/qnGame.h"
#include "game/scenes/story/qnLayerCinemaScene.h"
#include "game/ui/ZOrder.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gtest/gtest.h>

namespace {

class CutSceneTest : public testing::Test, public test::HeadlessBattle {
protected:
    /// Without a text there is no file.
    void play(const std::optional<std::string>& text)
    {
        // Removes the text of an earlier play(), which would otherwise be found in a case that
        // wants no file.
        host.assets.erase("res/scene/test.xml");
        if (text)
            host.assets["res/scene/test.xml"] = *text;
        m_player = rt::make<qnLayerCinemaScene>();
        scene().addChild(m_player, ZOrder::COVER);
        m_player->initCinemaScene("scene/test.xml", CinemaMode::Map, qnLayerCinemaScene::NO_SCENE_INDEX);
    }

    bool isPlaying() const { return m_player && m_player->getParent(); }

    static std::string sceneOf(const std::string& steps) { return "<cinema><scene>" + steps + "</scene></cinema>"; }
    static std::string actorDoing(const std::string& actions)
    {
        return sceneOf("<object id='unit'>" + actions + "</object>");
    }

    static qnSprite* findActor()
    {
        // Looks only at direct children of the map, so an actor that has been taken off it is not
        // found, even while a test still holds it.
        for (rt::Node* child : map().getChildren()) {
            auto* sprite = dynamic_cast<qnSprite*>(child);
            if (sprite && sprite->getSpriteName() == "unit")
                return sprite;
        }
        return nullptr;
    }

private:
    rt::WeakRef<qnLayerCinemaScene> m_player;
};

TEST_F(CutSceneTest, AnActorKeepsItsPlaceAndAlphaFromSceneToSceneAndLeavesAtTheEnd)
{
    startBattle();
    // The steps of an object run one after the other. The first fade and the first move take no
    // time, so the visible move fills seconds 0 to 2, the fade 2 to 3 and the second scene 3 to 4.
    play(R"(<cinema>
        <scene><object id="unit">
            <fade alpha="0" time="0"/> <move pos="7,7,9,9" time="0"/>
            <move pos="0,0,100,50" time="2"/> <fade alpha="0.5" time="1"/>
        </object></scene>
        <scene><object id="unit"><action state="run"/> <delay time="1"/></object></scene>
    </cinema>)");
    const rt::Ref<qnSprite> actor = findActor();
    ASSERT_TRUE(actor);
    // The points of a move are offsets from the tower.
    const auto offset = [&] { return actor->getPosition() - tower().getPos(); };

    runFor(1);
    EXPECT_NEAR(offset().x, 50, 1);
    EXPECT_NEAR(offset().y, 25, 1);
    EXPECT_EQ(actor->getAlpha(), 0);

    // At 2.5 seconds the fade from 0 to 0.5 is half done.
    runFor(1.5f);
    EXPECT_NEAR(actor->getAlpha(), 0.25, 0.02);

    // At 3.5 seconds the second scene is running. It sets neither place nor alpha, and must take
    // over the same sprite and not add another.
    runFor(1);
    EXPECT_FLOAT_EQ(offset().x, 100);
    EXPECT_EQ(actor->getAlpha(), 0.5);
    EXPECT_EQ(countSprites("unit"), 1);

    runFor(1);
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(findActor(), nullptr);
}

TEST_F(CutSceneTest, AMoveEndsOnItsPointThoughItsTimeIsNoWholeNumberOfFrames)
{
    struct Case {
        const char* path;
        float seconds;
        rt::Vec2 end;
    };
    const Case cases[] = {
        {"400,30,400,0", 0.15f, {400, 0}},
        {"70,120,-8,78", 0.25f, {-8, 78}},
        {"0,0,-50,200", 1.5f, {-50, 200}},
    };
    startBattle();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        // The delay keeps the actor on the map after its move, so that its resting place can be
        // read half a second later.
        play(actorDoing(std::string("<move pos='") + each.path + "' time='" + std::to_string(each.seconds) +
                        "'/> <delay time='1'/>"));
        const rt::Ref<qnSprite> actor = findActor();
        ASSERT_TRUE(actor);
        runFor(each.seconds + 0.5f);
        const rt::Vec2 offset = actor->getPosition() - tower().getPos();
        EXPECT_NEAR(offset.x, each.end.x, 0.01);
        EXPECT_NEAR(offset.y, each.end.y, 0.01);
        runFor(1);
        EXPECT_FALSE(isPlaying());
    }
}

TEST_F(CutSceneTest, ASceneWaitsForItsTalkAndNoTouchSkipsIt)
{
    startBattle();
    // The object is done after 0.1 seconds; from then on only the talk keeps the scene going.
    play(sceneOf("<object id='unit'><delay time='0.1'/></object> <talk msg='no_such_text'/>"));
    runFor(1);
    tap({480, 400});
    runFor(1);
    EXPECT_TRUE(isPlaying());

    game().clickBackButton(nullptr);
    step();
    EXPECT_FALSE(isPlaying());
}

TEST_F(CutSceneTest, TheBoomDestroysTheCastleAndTakesASecond)
{
    startBattle();
    // Taken before the boom, because the castle is questioned after its destruction.
    const test::Unit castle = &tower();
    play(sceneOf("<event type='tower_boom'/>"));
    runFor(0.9f);
    EXPECT_TRUE(castle->isDead());
    EXPECT_TRUE(isPlaying());
    runFor(0.2f);
    EXPECT_FALSE(isPlaying());
}

TEST_F(CutSceneTest, APanGlidesToItsEndAndOutlivesTheMap)
{
    startGame();
    auto* content = rt::make<rt::Node>();
    content->setContentSize({3000, 3000});
    const rt::Ref<qnWindowMap> view = rt::make<qnWindowMap>();
    view->initMap(content, 0);
    // The pan finds the window to move through this global, so it works without a battle.
    g_windowForcinemaMoveMap = view;
    const auto centre = [&] { return view->getMapPosByScreenPos({480, 320}); };

    const std::string pan = sceneOf("<movemap from='1000,1000' to='2000,1500' time='2'/>");
    play(pan);
    // Halfway through the two seconds x is halfway from 1000 to 2000. At the end the point must be
    // met exactly.
    runFor(1);
    EXPECT_NEAR(centre().x, 1500, 1);
    runFor(1.1f);
    EXPECT_EQ(centre(), rt::Vec2(2000, 1500));
    EXPECT_FALSE(isPlaying());

    play(pan);
    // The window is exchanged while the pan has nearly two seconds left, and the player must end
    // at once instead of waiting them out.
    g_windowForcinemaMoveMap = rt::make<qnWindowMap>();
    step(3);
    EXPECT_FALSE(isPlaying());
}

TEST_F(CutSceneTest, EveryMalformedFileEndsWithOrWithoutABattle)
{
    struct Case {
        std::optional<std::string> text;
        float seconds = 0; ///< How long it runs.
    };
    // A duration that is negative or not a number counts as zero, and 1e30 seconds are cut to 60.
    // Unknown tags and events take no time, but a delay still runs for an actor that does not
    // exist.
    const Case cases[] = {
        {std::nullopt},
        {""},
        {"<cinema><scene>"},
        {"<film><scene/></film>"},
        {"<cinema/>"},
        {"<cinema><scene/><act/><scene/></cinema>"},
        {sceneOf("<dance/> <event/> <event type='rain'/>")},
        {sceneOf("<movemap/> <movemap from='1' to='x,y' time='5'/>")},
        {sceneOf("<object/> <object id='unit'/>")},
        {sceneOf("<object id='nobody'><action state='run' see='l'/><delay time='1'/></object>"), 1},
        {actorDoing("<jump time='5'/> <action state='no_such_state' see='left'/>")},
        {actorDoing("<move/> <fade/> <delay/>")},
        {actorDoing("<move pos='0,0,100,0' time='-2'/> <fade alpha='0' time='-2'/> <delay time='nan'/>")},
        {actorDoing("<move pos='5,0,5,100' time='1'/> <move pos='5,5,5,5' time='1'/>"), 2},
        {actorDoing("<move pos='3e38,nan,-3e38,inf' time='1'/> <move pos='0,0,9,9' time='1e-44'/>"), 1},
        {actorDoing("<fade alpha='1' time='1'/> <fade alpha='1e30' time='1'/>"), 2},
        {actorDoing("<delay time='1e30'/>"), 60},
    };

    // The pass inside the battle plays for about 71 seconds, so the battle is given a long time
    // before it starts.
    stage.play_time_land = 1000;
    startBattle();
    for (const bool inBattle : {true, false}) {
        if (!inBattle)
            endBattle();
        for (const Case& each : cases) {
            SCOPED_TRACE(each.text.value_or("no file"));
            play(each.text);
            if (each.seconds > 0) {
                // Checks the duration from both sides: still playing 0.1 seconds before it, over
                // 0.2 seconds after it.
                runFor(each.seconds - 0.1f);
                EXPECT_TRUE(isPlaying());
            }
            runFor(0.3f);
            EXPECT_FALSE(isPlaying());
        }
    }
}

} // namespace
