/*
 * Checks two full-screen layers, a slide show and a rising text, that report their end to a
 * listener. Both tests run on a bare engine without a game and advance its time by hand. They tap
 * too early and then more than once, because an early tap must be ignored and the end must be
 * reported exactly once.
 */
#include "game/scenes/story/qnLayerCommonCinema.h"
#include "game/scenes/story/qnLayerTextRoll.h"
#include "game/ui/Layout.h"
#include "tests/support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Kind = qnCommonSceneData::Kind;

struct SlidesListener : qnLayerCommonCinemaListener {
    void onEndScene() override { ++ends; }
    int ends = 0;
};

struct RollListener : qnLayerTextRollListener {
    void onEndRoll() override { ++ends; }
    int ends = 0;
};

constexpr rt::Vec2 ANYWHERE{400, 300};

TEST(SlideShowTest, FadesOnTimeWaitsForALateTapAndEndsOnce)
{
    test::HeadlessEngine engine({1920, 1080});
    const std::vector<qnCommonSceneData> slides{{Kind::FadeIn, qnSprite::create(), 2},
                                                {Kind::FadeOut, qnSprite::create(), 2},
                                                {Kind::AsIs, qnSprite::create(), qnCommonSceneData::UNTIL_TAP}};
    SlidesListener listener;
    auto* show = place(engine.scene(), rt::make<qnLayerCommonCinema>(), {});
    show->initLayer(slides, &listener);
    // The picture is scaled by height, 1080 / 640 = 1.6875. A width of 960 becomes 1620, and the
    // remaining 300 are split into 150 on either side.
    EXPECT_EQ(slides[0].picture->getPosition(), rt::Vec2(150, 1080));
    EXPECT_EQ(slides[0].picture->getScale(), 1.6875f);

    // The tap at 1.5 of 2 seconds does not cut the fade short.
    engine.runFor(1.5f);
    engine.tap(ANYWHERE);
    EXPECT_NEAR(slides[0].picture->getAlpha(), 0.75, 0.03);
    EXPECT_FALSE(slides[1].picture->isVisible());
    // At 3.5 seconds the second slide is 1.5 seconds into its fade-out, which leaves a quarter.
    engine.runFor(2);
    EXPECT_FALSE(slides[0].picture->isVisible());
    EXPECT_NEAR(slides[1].picture->getAlpha(), 0.25, 0.03);

    // The last slide has stood for only half a second, too short for the tap to count, so it is
    // still there ten seconds later.
    engine.runFor(1);
    engine.tap(ANYWHERE);
    engine.runFor(10);
    EXPECT_TRUE(slides[2].picture->isVisible());
    EXPECT_EQ(listener.ends, 0);

    engine.tap(ANYWHERE);
    engine.tap(ANYWHERE);
    show->nextScene();
    EXPECT_EQ(listener.ends, 1);
}

TEST(TextRollTest, RisesAndEndsOnceOnALateTapOrInTheLongRun)
{
    test::HeadlessEngine engine;
    for (const bool taps : {true, false}) {
        RollListener listener;
        auto* roll = place(engine.scene(), rt::make<qnLayerTextRoll>(), {});
        roll->initTextRoll("The end", 30, &listener);
        // At a speed of 30 the text has risen 60 after two seconds. The tap here is too early, the
        // one a second later is not.
        engine.runFor(2);
        EXPECT_NEAR(roll->getChildren().front()->getPosition().y, 60, 1);
        engine.tap(ANYWHERE);
        engine.runFor(1);
        EXPECT_EQ(listener.ends, 0);

        if (taps) {
            engine.tap(ANYWHERE);
            engine.tap(ANYWHERE);
        } else {
            // One huge time step stands in for the long wait until the text has run out.
            roll->update(2016);
            engine.step(2);
        }
        EXPECT_EQ(listener.ends, 1);
        // The roll stays in the scene after its end and holds a pointer to the listener, so it
        // goes before the listener does.
        roll->removeFromParent();
    }
}

} // namespace
