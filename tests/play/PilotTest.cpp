/*
 * Tests the pilot itself, with a recording application in the game's place. Scripts go in through
 * play, and the tests compare what comes out: the recorded events, the printed dump, the frame
 * count, the clock or a saved picture. Scenes are built by hand from red squares in a window of
 * 400 by 300, so each expected box can be worked out from a square's centre. Options must be set
 * before the pilot is first used, as that launches it.
 */
#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnStateManager.h"
#include "engine/sprite/qnSprite.h"
#include "platform/desktop/WholeFile.h"
#include "runtime/core/Clock.h"
#include "runtime/core/MissingAssets.h"
#include "runtime/core/Post.h"
#include "runtime/core/Random.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Layer.h"
#include "runtime/text/Label.h"
#include "tests/play/PlayTest.h"
#include "tests/support/engine/InputRecorder.h"

#include <nlohmann/json.hpp>

#ifdef __SANITIZE_ADDRESS__
// Of the sanitizer's run-time library, whose headers not every compiler ships.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#else
#include <malloc.h>
#endif

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr rt::Color RED{255, 0, 0, 255};

/// What the process has been given and not yet handed back, the driver's pictures included, less what the address
/// sanitizer keeps back after it is freed.
double allocatedMegabytes()
{
    constexpr double BYTES_A_MEGABYTE = 1024.0 * 1024.0;
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / BYTES_A_MEGABYTE;
#else
    // glibc serves a large block from the heap or from a mapping of its own, and shifts the limit
    // between the two as mapped blocks are freed. Only the sum of both counts is steady enough to
    // compare.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BYTES_A_MEGABYTE;
#endif
}

class PilotTest : public PlayTest {
protected:
    PilotTest()
    {
        options.size = {400, 300};
        options.makeApplication = [this] { return std::make_unique<test::RecordingApplication>(events); };
    }

    // Steps one frame before it asks for the scene, and launches the pilot if need be. That frame
    // counts in frameCount, and a restart calls for a new look at the scene.
    rt::Node& scene()
    {
        pilot().step();
        return *rt::director().runningScene();
    }

    // The square reaches ten points to each side of its centre.
    static qnSprite* addSquare(rt::Node& parent, const std::string& id, rt::Vec2 centre, int zOrder = 0)
    {
        auto* sprite = rt::make<qnSprite>(rt::make<rt::Texture>(rt::Image(20, 20, RED)));
        sprite->setSpriteName(id);
        sprite->setPosition(centre);
        parent.addChild(sprite, zOrder);
        return sprite;
    }

    std::vector<std::string> events;
};

TEST_F(PilotTest, CommandsReachTheApplication)
{
    play("# a comment\n\ntap 10 20 # another\ndown 1 2\nmove 3 4\nup 3 4\nback\n"
         "background\nbackground\ntap 5 5\nback\nforeground\nwait 0.1");
    // Comments and blank lines leave no event, and neither do the second background, the tap and
    // the back key that come before the foreground.
    EXPECT_THAT(events, ElementsAre("began 10,20", "ended 10,20", "began 1,2", "moved 3,4", "ended 3,4", "back",
                                    "background", "foreground"));

    events.clear();
    // The fingers lie level around 200,100, each at half the distance: 40 apart gives 180 and 220,
    // 100 apart gives 150 and 250.
    play("pinch 200 100 40 100");
    EXPECT_EQ(events.front(), "began 180,100 220,100");
    EXPECT_EQ(events.back(), "ended 150,100 250,100");
}

TEST_F(PilotTest, TimeIsVirtualAndOutlivesARestart)
{
    play("wait 2.5\nclock 100\nclock -40");
    // Two and a half seconds at 60 frames each; the clock commands add no frames.
    EXPECT_EQ(rt::director().frameCount(), 150U);
    const std::string device = pilot().host().getUUID();

    play("restart");
    EXPECT_EQ(rt::director().frameCount(), 0U);
    // 2.5 + 100 - 40 makes 62.5, of which whole seconds are told. The restart sets back the frames
    // but not this clock.
    EXPECT_EQ(rt::Clock::nowSeconds(), pilot::Pilot::START_TIME + 62);
    EXPECT_EQ(pilot().host().getUUID(), device);
}

TEST_F(PilotTest, TheSeedAloneDecidesChance)
{
    // Each call launches a pilot of its own and drops it on return, so the draw depends on that
    // launch and not on the draws before it.
    const auto firstDraw = [this](std::uint32_t seed) {
        options.seed = seed;
        const pilot::Pilot run(options, output);
        return rt::Random::next();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST_F(PilotTest, ABadLineOrAFailedCommandNamesItsLine)
{
    // The blank line counts too, which makes the bad one the third. Some of these can't be read as
    // commands, others are well formed and fail when carried out. All go to the same pilot, which
    // must still take scripts after a failure.
    for (const std::string line :
         {"dance", "tap 1", "tap 1 2 3", "tap one 2", "wait -1", "wait nan", "clock 1e300", "until",
          "until st_game 0.5", "tap-sprite ui/none", "stage nowhere 1", "stage 1 1.5", "shot /no/such/folder/a.png"})
        EXPECT_THAT([&] { play("wait 0\n\n" + line); }, ThrowsMessage<pilot::Failure>(HasSubstr("line 3"))) << line;
}

TEST_F(PilotTest, UntilStopsSoonAfterTheStateArrives)
{
    scene().schedule("switch", 1, [](float) { qnStateManager::getInstance()->setCurrentState("st_main"); });
    play("until st_main");
    EXPECT_EQ(state(), "st_main");
    // One frame from scene() and about 60 for the scheduled second; the narrow leeway shows that
    // the state is looked at every few frames.
    EXPECT_NEAR(rt::director().frameCount(), 62, 2);
}

TEST_F(PilotTest, SeesOnlyWhatShowsAndTapsTheFrontMost)
{
    rt::Node& root = scene();
    // Of the squares that show, this one is in front by its z order, though it was added first.
    // The next three after the second lie further forward but are hidden, transparent or outside
    // the window, so they must neither take the tap nor be dumped.
    addSquare(root, "button", {100, 100}, 2);
    addSquare(root, "button", {200, 200}, 1);
    addSquare(root, "button", {50, 50}, 3)->setVisible(false);
    addSquare(root, "button", {60, 60}, 3)->setOpacity(0);
    addSquare(root, "button", {-50, 50}, 3);
    // The composite has no picture of its own. Its nameless parts count under its name, with one
    // box around both: from 290 to 350, so 60 wide around 320.
    qnSprite* composite = qnSprite::create();
    composite->setSpriteName("cart");
    root.addChild(composite, 4);
    addSquare(*composite, "", {300, 40});
    addSquare(*composite, "", {340, 40});
    auto* label = rt::make<rt::Label>("성 \"gate\"", "", 20.0f);
    label->setPosition(200, 250);
    root.addChild(label);
    qnEngineRoot::addMessageBox("Title", "one|two");

    play("tap-sprite button\ndump");

    EXPECT_THAT(events, ElementsAre("began 100,100", "ended 100,100"));
    const auto dump = nlohmann::json::parse(output.str());
    // From back to front, by z orders 1, 2 and 4.
    EXPECT_EQ(dump["sprites"], R"([{"id": "button", "x": 200, "y": 200, "w": 20, "h": 20},
                                   {"id": "button", "x": 100, "y": 100, "w": 20, "h": 20},
                                   {"id": "cart", "x": 320, "y": 40, "w": 60, "h": 20}])"_json);
    EXPECT_EQ(dump["labels"], R"(["성 \"gate\""])"_json);
    // The bar in the message has become a line break.
    EXPECT_EQ(dump["messageBoxes"], R"([{"title": "Title", "message": "one\ntwo"}])"_json);
    EXPECT_GT(dump["drawCalls"], 0);
}

TEST_F(PilotTest, TellsAllOfAPictureThatTheWindowCuts)
{
    rt::Node& root = scene();
    // Reaches from 385 to 405 in a window 400 wide, so 15 of its 20 points are in view.
    addSquare(root, "sign", {395, 100});
    qnSprite* composite = qnSprite::create();
    composite->setSpriteName("cart");
    root.addChild(composite);
    addSquare(*composite, "", {10, 40});
    // Lies from -40 to -20, wholly outside, so it widens only the whole picture and not the box in
    // view.
    addSquare(*composite, "", {-30, 40});

    const pilot::Screen shown = screen();
    const pilot::Screen::Item* sign = shown.findSprite("sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->box, (rt::Rect{{385, 90}, {15, 20}}));
    EXPECT_EQ(sign->whole, (rt::Rect{{385, 90}, {20, 20}}));
    const pilot::Screen::Item* cart = shown.findSprite("cart");
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->box, (rt::Rect{{0, 30}, {20, 20}}));
    EXPECT_EQ(cart->whole, (rt::Rect{{-40, 30}, {60, 20}})) << "with the part that lies wholly beyond the edge";
}

TEST_F(PilotTest, ShotsShowTheSceneAlsoAfterARestart)
{
    for (int life = 0; life < 2; ++life) {
        addSquare(scene(), "square", {100, 50});
        play("shot " + pilot().host().getRealPath("shot.png"));
        const auto picture = rt::Image::decode(desktop::readWholeFile(pilot().dataFolder() / "shot.png").value());
        ASSERT_TRUE(picture);
        // The picture counts its rows from the top and the scene from the bottom, so height 50 is
        // row 300 - 50. The check at row 50 catches a picture that is upside down.
        EXPECT_EQ(picture->at(100, 250), RED);
        EXPECT_NE(picture->at(100, 50), RED);
        play("restart");
    }
}

/// A picture that a drawn frame used must leave the process with its last holder, however long the run goes on.
TEST_F(PilotTest, DrawnPicturesDoNotPileUp)
{
    constexpr int PICTURE_SIDE = 1024;
    constexpr double PICTURE_MEGABYTES = 4; ///< At four bytes a pixel.
    constexpr int PICTURES = 16;
    constexpr int LEEWAY_PICTURES = 4; ///< Of the driver's own, and of those that the latest frames still need.

    const auto drawOnePicture = [this] {
        rt::Sprite* sprite = addSquare(scene(), "picture", {100, 50});
        sprite->setTexture(rt::make<rt::Texture>(rt::Image(PICTURE_SIDE, PICTURE_SIDE, RED)));
        // Has the picture used in drawing before it is removed; the step that follows gives the
        // frame a chance to let go of it.
        pilot().countDrawCalls();
        sprite->removeFromParent();
        pilot().step();
    };
    // Drawn once before measuring, so that what is set up only for the first picture doesn't count
    // as growth.
    drawOnePicture();
    const double before = allocatedMegabytes();
    for (int picture = 0; picture < PICTURES; ++picture)
        drawOnePicture();
    // If all 16 stayed, that would be 64 megabytes against the 16 allowed.
    EXPECT_LT(allocatedMegabytes() - before, LEEWAY_PICTURES * PICTURE_MEGABYTES);
}

TEST_F(PilotTest, AMissingAssetFailsTheRunUnlessLenient)
{
    const auto askForGhost = [this] {
        pilot::Pilot run(options, output);
        // Posted rather than called, so that the report comes while the script runs and it is the
        // run that fails. Each call makes a new pilot, which is how the changed leniency takes
        // effect.
        rt::post([] { rt::reportMissingAsset("sprite", "ui/ghost"); });
        run.run("wait 1");
    };
    EXPECT_THAT(askForGhost, ThrowsMessage<pilot::Failure>(HasSubstr("sprite \"ui/ghost\"")));
    options.lenient = true;
    EXPECT_NO_THROW(askForGhost());
}

} // namespace
