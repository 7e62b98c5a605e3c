/*
 * Checks sprites that are built from XML records: their geometry, animation, states, composites,
 * loading and error reports. The tests start from the records in PACK, add more with addResources
 * where needed, and place sprites in the scene with show(). What is visible is read back as a
 * string of picture names by shown(), and timing comes either from stepping the scene or from
 * calling update() by hand. Failures are compared with the texts collected in errors and
 * missingAssets.
 */
#include "engine/resource/qnResourceManager.h"
#include "engine/sprite/qnAnimationSprite.h"
#include "engine/sprite/qnSpriteList.h"
#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnPause.h"
#include "runtime/action/Actions.h"
#include "runtime/render/Texture.h"
#include "tests/engine/EngineTest.h"

namespace {

// The sequence of "walk" lasts 2, 3 and 5 frames at 10 per second, so its keys begin at 0, 0.2 and
// 0.5 s and it ends at 1 s. The state "hit" is listed twice, and the tests expect the first entry,
// "slide", to be used.
constexpr const char* PACK = R"(
    <font id="text" name="any" size="12"/>
    <sprite id="a" texturename="one.png" sw="10" sh="20" cx="2" cy="-2"/>
    <sprite id="b" texturename="one.png" sx="10" sw="10" sh="20"/>
    <sprite id="c" texturename="two.png"/>
    <anisprite id="slide" endframe="1">
        <anidata sprite="a" frame="0"/>
        <anidata sprite="b" frame="0.5" pos="10,0" alpha="0"/>
        <anidata sprite="c" frame="1" pos="10,20"/>
    </anisprite>
    <anisprite id="walk" isloop="true" framesize="3" fps="10" framesequence="2 / 3/5" repeatframe="1,1"
               collision_rect="-10,-40,30,0" rect_1="1,2,3,4">
        <anidata sprite="a"/> <anidata sprite="b"/> <anidata sprite="c"/>
    </anisprite>
    <spriteframe id="rider" mainframe="slide">
        <sprite id="c" pos="5,6" scale="2,3"/> <sprite id="slide"/>
    </spriteframe>
    <spritelist id="unit" default="walk">
        <listdata id="hit" sprite="slide"/> <listdata id="walk" sprite="walk"/> <listdata id="ride" sprite="rider"/>
        <listdata id="hit" sprite="c"/>
    </spritelist>)";

/// The names of the still pictures that show.
std::string shown(rt::Node* node)
{
    if (!node->isVisible())
        return "";
    // The cast is unchecked, so this may be called only on a tree made wholly of qnSprite nodes.
    auto* sprite = static_cast<qnSprite*>(node);
    // Lists, animations and composites have no texture of their own and add only their children,
    // in child order: "rider" at rest on its first key gives "ca".
    std::string names = sprite->getTexture() ? sprite->getSpriteName() : "";
    for (rt::Node* child : node->getChildren())
        names += shown(child);
    return names;
}

class Sprites : public EngineTest {
protected:
    Sprites()
    {
        addPicture("one.png", 64, 32);
        addPicture("two.png", 5, 8);
        addResources(PACK);
    }

    // The result is null when the record cannot be built, so tests of bad records check it before
    // use.
    qnSprite* show(std::string_view id)
    {
        qnSprite* sprite = qnSpriteManager::makeResourceSprite(id);
        scene().addChild(sprite);
        return sprite;
    }

    static const qnResourceAniSpriteData& animationRecord(std::string_view id)
    {
        return dynamic_cast<const qnResourceAniSpriteData&>(*qnResourceManager::getInstance()->getSpriteData(id));
    }
};

TEST_F(Sprites, PivotsAreMeasuredFromTheTopLeftAndMirroredByAFlip)
{
    // A pivot of -1 means the middle in whole pixels: for 5 by 8 that is (2, 4), so the anchor is
    // 2/5 = 0.4 and 4/8 = 0.5. A flip mirrors x to 1 - 0.4 = 0.6.
    addResources(R"(<sprite id="middle" texturename="two.png" cx="-1" cy="-1" flip_lr="true"/>)");
    EXPECT_THAT(show("b")->getAnchorPoint(), isAt(0, 1));
    EXPECT_EQ(show("b")->getTextureRegion(), (rt::Rect{{10, 0}, {10, 20}}));

    qnSprite* middle = show("middle");
    EXPECT_THAT(middle->getContentSize(), isAt(5, 8));
    middle->setFlipX(true);
    EXPECT_THAT(middle->getAnchorPoint(), isAt(0.6f, 0.5f));
    middle->setFlipX(false);
    EXPECT_THAT(middle->getAnchorPoint(), isAt(0.4f, 0.5f));
}

TEST_F(Sprites, CollideByTheirBaseRectangleOrElseTheirBounds)
{
    // x starts at 100 - 2 = 98, and the cy of -2 puts the lower edge on the position. The scale of
    // 2 does not enlarge these bounds.
    EXPECT_EQ(show("a")->getCollisionRect({100, 50}, 2), (Rect{98, 50, 108, 70}));

    qnSprite* unit = show("unit");
    // The rectangle in the file has y running down, the result has it running up: x spans 100 - 10
    // * 2 to 100 + 30 * 2, and y spans 50 to 50 + 40 * 2.
    EXPECT_EQ(unit->getCollisionRect({100, 50}, 2), (Rect{80, 50, 160, 130}));
    EXPECT_EQ(unit->getCurrentSprite()->getRect(1), (Rect{1, 2, 3, 4}));
    unit->setFlipX(true);
    unit->setFlipY(true);
    EXPECT_EQ(unit->getCollisionRect({100, 50}, 2), (Rect{40, -30, 120, 50}));
    unit->setSpriteState("hit");
    // "slide" has no base rectangle, so the bounds of its key "a" count. The flip in x moves the
    // pivot from 2 to 8 of 10 pixels, hence 100 - 8 = 92; the flip in y does not move them.
    EXPECT_EQ(unit->getCollisionRect({100, 50}, 2), (Rect{92, 50, 102, 70}));
}

TEST_F(Sprites, AnimationInterpolatesBetweenTheKeysAroundItsClock)
{
    struct Case {
        float clock;
        bool reverse, flip;
        const char* picture;
        rt::Vec2 position;
        float alpha;
    };
    // At 0.25 s the clock is halfway between the first two keys, hence x = 5 and alpha 0.5. At
    // exactly 0.5 s position and alpha have reached the second key, but the picture is still the
    // first. Past the end the last key stays. In reverse the pictures come from the other end,
    // while position and alpha keep their forward order.
    const Case cases[] = {
        {0.25f, false, false, "a", {5, 0}, 0.5f},   {0.5f, false, false, "a", {10, 0}, 0},
        {0.75f, false, true, "b", {-10, 10}, 0.5f}, {2, false, false, "c", {10, 20}, 1},
        {0.25f, true, false, "c", {5, 0}, 0.5f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.clock);
        qnSprite* slide = show("slide");
        slide->setUseAnimationAlpha(true);
        slide->setReverseAnimation(each.reverse);
        slide->setFlipX(each.flip);
        slide->update(each.clock);
        EXPECT_EQ(shown(slide), each.picture);
        EXPECT_THAT(slide->getCurrentSprite()->getPosition(), isAt(each.position.x, each.position.y));
        EXPECT_EQ(slide->getCurrentSprite()->getAlpha(), each.alpha);
        EXPECT_EQ(slide->isEndAnimation(), each.clock >= 1);
    }
}

TEST_F(Sprites, LaterPassesRepeatTheRangeUntilTheCountIsUsedUp)
{
    // Keys at 0, 0.2 and 0.5 s of 1 s. The range ends as the key after its last one begins: before the first key,
    // that is at once.
    addResources(
        R"(<anisprite id="still" isloop="true" framesize="3" fps="10" framesequence="2 / 3/5" repeatframe="0,-1">
                        <anidata sprite="a"/> <anidata sprite="b"/> <anidata sprite="c"/>
                    </anisprite>)");
    // One digit per step of 0.12 s. For "walk", eight steps reach 0.96 s; the ninth passes the end
    // and begins the second pass at key 1, at 0.2 s. Two more reach 0.44 s, and the twelfth passes
    // 0.5 s, where the range ends, and finishes the animation with key 1 still shown.
    const std::pair<const char*, const char*> cases[] = {{"walk", "01112222"
                                                                  "111"
                                                                  "1"},
                                                         {"still", "01112222"
                                                                   "0"
                                                                   "0"}};
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(id);
        qnSprite* animation = show(id);
        animation->setLoopCnt(2);
        std::string frames;
        // The bound of 30 stops the loop if the animation never ends.
        while (!animation->isEndAnimation() && frames.size() < 30) {
            animation->update(0.12f);
            frames += std::to_string(animation->getFrameId());
        }
        EXPECT_EQ(frames, expected);
        EXPECT_FALSE(animation->isLoop());
    }
}

TEST_F(Sprites, AnimationRunsWithTheSceneAndCanRemoveItself)
{
    // A weak reference, so that the test does not keep the sprite alive past its own removal.
    const rt::WeakRef<qnSprite> slide = show("slide");
    slide->setSelfRemoveWhenEndAnimation(true);
    slide->setAnimationRatio(2);

    pauseRecursive(&scene());
    runFor(1);
    EXPECT_EQ(shown(slide), "a");
    resumeRecursive(&scene());
    runFor(0.4f);
    EXPECT_EQ(shown(slide), "b");
    runFor(0.2f);
    EXPECT_EQ(slide.get(), nullptr);
}

TEST_F(Sprites, AnAnimationAtRestPlaysOnAsBeforeAfterEveryChange)
{
    // "late" has ended at 0.5 s, but runs on to its last key at 1 s.
    addResources(R"(<anisprite id="late" endframe="0.5">
        <anidata sprite="a" frame="0"/> <anidata sprite="b" frame="1" pos="10,0"/>
    </anisprite>)");
    // Each change is made to an animation that the scene steps, which rests once it has played out, and to a twin that
    // is updated by hand every frame and so never rests; the two must show the same.
    using Change = std::function<void(qnSprite&)>;
    // The defaults fit an animation that has played out and rests. For "late", 45 frames have to
    // fall after its end at 0.5 s but before its last key at 1 s, so that it has ended without
    // resting.
    struct Case {
        const char* name;
        Change change;
        Change before = [](qnSprite&) {};
        const char* id = "slide";
        int framesBefore = 90;
        bool restsBefore = true;
    };
    const Case cases[] = {
        {"reset", [](qnSprite& s) { s.resetAnimation(); }},
        {"reverse", [](qnSprite& s) { s.setReverseAnimation(true); }},
        {"loop", [](qnSprite& s) { s.setLoopCnt(2); }},
        {"flip", [](qnSprite& s) { s.setFlipX(true); }},
        {"backwards", [](qnSprite& s) { s.setAnimationRatio(-1); }},
        {"alpha", [](qnSprite& s) { s.setAlpha(0.3f); }},
        {"opacity", [](qnSprite& s) { s.setOpacity(40); }},
        {"colour",
         [](qnSprite& s) {
             s.setColor({1, 1, 1, 0.2f});
         }},
        {"own alpha", [](qnSprite& s) { s.setUseAnimationAlpha(true); },
         [](qnSprite& s) {
             s.setUseAnimationAlpha(false);
             s.setAlpha(0.3f);
         }},
        {"self-removal", [](qnSprite& s) { s.setSelfRemoveWhenEndAnimation(true); }},
        {"moved",
         [](qnSprite& s) {
             s.runAction(rt::act::moveTo(0.5f, {100, 0}));
         }},
        {"ended before its last key", [](qnSprite&) {}, [](qnSprite&) {}, "late", 45, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Strong references, because the self-removal case takes both sprites out of the scene
        // while they are still being compared.
        const rt::Ref<qnSprite> stepped = show(each.id);
        const rt::Ref<qnSprite> twin = show(each.id);
        // Takes the scene's stepping off the twin, which would otherwise advance twice per frame.
        twin->stopAllActions();
        for (qnSprite* animation : {stepped.get(), twin.get()}) {
            animation->setUseAnimationAlpha(true);
            each.before(*animation);
        }
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                // Both sprites get the same time in each round, so their clocks agree whenever
                // they are compared.
                step();
                twin->update(FRAME_SECONDS);
            }
        };
        frames(each.framesBefore);
        EXPECT_TRUE(stepped->isEndAnimation());
        EXPECT_EQ(stepped->areActionsResting(), each.restsBefore);

        each.change(*stepped);
        each.change(*twin);
        for (int frame = 0; frame < 40; ++frame) {
            frames(1);
            SCOPED_TRACE(frame);
            ASSERT_EQ(stepped->getParent() != nullptr, twin->getParent() != nullptr);
            ASSERT_EQ(shown(stepped), shown(twin));
            EXPECT_EQ(stepped->getPosition(), twin->getPosition());
            EXPECT_EQ(stepped->getFrameId(), twin->getFrameId());
            EXPECT_EQ(stepped->isEndAnimation(), twin->isEndAnimation());
            const qnSprite* key = stepped->getCurrentSprite();
            const qnSprite* twinKey = twin->getCurrentSprite();
            EXPECT_EQ(key->getPosition(), twinKey->getPosition());
            EXPECT_EQ(key->getAlpha(), twinKey->getAlpha());
            EXPECT_EQ(key->getOpacity(), twinKey->getOpacity());
        }
        stepped->removeFromParent();
        twin->removeFromParent();
    }
}

TEST_F(Sprites, ListShowsOneStateAndRestartsItOnlyOnAChange)
{
    auto* unit = dynamic_cast<qnSpriteList*>(show("unit"));
    ASSERT_TRUE(unit);
    runFor(0.3f);
    // At 0.3 s "walk" is in its second key. Setting the current state again does not restart it,
    // and an unknown state is reported but leaves the current one showing.
    unit->setSpriteState("walk");
    unit->setSpriteState("swim");
    EXPECT_EQ(shown(unit), "b");
    EXPECT_EQ(errors, Texts{"ERROR: qnSpriteList::setSpriteState(swim) not exist sprite"});

    runFor(1);
    unit->setSpriteState("hit");
    EXPECT_EQ(shown(unit), "a");
    EXPECT_FALSE(unit->isEndAnimation());

    // The slide inside "rider" has played out while hidden, as more than its 1 s has passed. It
    // takes resetAnimation to start it again.
    unit->setSpriteState("ride");
    EXPECT_TRUE(unit->isEndAnimation()) << "a composite is not restarted by the switch";
    unit->resetAnimation();
    EXPECT_EQ(shown(unit), "ca");
}

TEST_F(Sprites, CompositePlacesItsChildrenAndPassesItsLookOn)
{
    qnSprite* rider = show("rider");
    rt::Node* part = rider->getChildren().front();
    EXPECT_EQ(rider->getCurrentSprite()->getSpriteName(), "slide");
    EXPECT_THAT(part->getScaleXY(), isAt(2, 3));

    rider->setScale(4);
    rider->setFlipX(true);
    rider->setColor({1, 0.5f, 0, 0.5f});
    // The composite keeps its own scale at 1 and hands scale, flip and colour down to the key that
    // its main part shows. The offsets of its parts stay as loaded.
    EXPECT_EQ(rider->getScale(), 1);
    EXPECT_THAT(part->getPosition(), isAt(5, 6));
    const qnSprite* key = rider->getCurrentSprite()->getCurrentSprite();
    EXPECT_EQ(key->getScale(), 4);
    EXPECT_TRUE(key->isFlippedX());
    EXPECT_EQ(key->getColor(), (rt::Color{255, 127, 0, 127}));
}

TEST_F(Sprites, LoaderTimesAndSpacesKeys)
{
    addResources(R"(
        <anisprite id="line" repeatframe="1,1">
            <anidata pos="3,0"/> <anidata pos="99,99"/> <anidata/> <anidata linerPos="33,6"/>
            <anidata/> <anidata linerPos="33,16"/>
        </anisprite>
        <anisprite id="a" framesize="3" fps="10" framesequence="2/3"><anidata/><anidata/><anidata/></anisprite>
        <anisprite id="brief" framesize="3" fps="10" framesequence="2/3/5"><anidata/><anidata/></anisprite>)");

    const auto& line = animationRecord("line");
    EXPECT_THAT(line.repeatFrame, isAt(0, 6));
    // linerPos spaces the keys before it evenly: from (3, 0) to (33, 6) in three steps puts key 1
    // at (13, 2), overriding its pos of 99,99. From (33, 6) to (33, 16) in two steps gives (33,
    // 11).
    EXPECT_THAT(line.keys[1].position, isAt(13, 2));
    EXPECT_THAT(line.keys[4].position, isAt(33, 11));

    EXPECT_FLOAT_EQ(animationRecord("walk").keys[2].time, 0.5f);
    EXPECT_FLOAT_EQ(animationRecord("walk").endFrame, 1);
    // This "a" has taken over the id of the still sprite in PACK. Its end is at six frames,
    // although the two entries add up to five.
    EXPECT_FLOAT_EQ(animationRecord("a").endFrame, 0.6f);
    EXPECT_FLOAT_EQ(animationRecord("brief").keys[1].time, 0.2f);
    EXPECT_FLOAT_EQ(animationRecord("brief").endFrame, 1) << "the sequence outlasts the keys";
    EXPECT_EQ(errors, Texts{"ERROR: anisprite a framesize=3 but framesquence size=2"});
}

TEST_F(Sprites, ALaterFontReplacesTheOneOfItsId)
{
    const qnResourceManager& resources = *qnResourceManager::getInstance();
    EXPECT_EQ(resources.getFontData("text")->size, 12);
    addResources(R"(<font id="text" clone="title"/>)");
    // The new record replaces the old one whole, so the size it leaves out does not stay 12.
    EXPECT_EQ(resources.getFontData("text")->size, -1);
    EXPECT_EQ(resources.getFontData("text")->clone, "title");
    EXPECT_EQ(resources.getFontData("title"), nullptr);
}

TEST_F(Sprites, FileLoadsOnceAndPreloadsTexturesAndWavSounds)
{
    qnResourceManager& resources = *qnResourceManager::getInstance();
    EXPECT_FALSE(resources.loadResourceFile("late.xml", false));
    // The file turns up only after the first attempt, and the second still fails: a name is tried
    // and reported once.
    host.assets["res/late.xml"] = "<resource/>";
    EXPECT_FALSE(resources.loadResourceFile("late.xml", false));

    addResources(R"(<sound id="ding"/><sound id="tune" type="ogg"/><sprite id="d" texturename="two.png"/>)", true);
    EXPECT_EQ(director.textures().count(), 1u);
    EXPECT_EQ(resources.getSoundData("tune").type, "ogg");
    EXPECT_EQ(resources.getSoundData("dong").type, "");
    // A sound without a type counts as wav and is preloaded, while the ogg is left alone.
    EXPECT_EQ(missingAssets, (Texts{"file late.xml", "sound ding.wav", "sound dong"}));
}

TEST_F(Sprites, AFileThatIsNoResourceFileIsReported)
{
    host.assets["res/cut.xml"] = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    EXPECT_FALSE(qnResourceManager::getInstance()->loadResourceFile("cut.xml", false));
    EXPECT_EQ(missingAssets, Texts{"file cut.xml"});
}

TEST_F(Sprites, TexturesOfAllChildrenAreLoadedAndCleared)
{
    qnSpriteManager::loadSpriteTexture("unit");
    EXPECT_EQ(director.textures().count(), 2u);
    qnSpriteManager::clearSpriteTexture("rider");
    EXPECT_EQ(director.textures().count(), 0u);

    qnSprite* unit = show("unit");
    // Neither a frame nor a change of state loads the textures again, so the sprite remains but
    // shows no picture.
    unit->clearTextures(false);
    step();
    unit->setSpriteState("hit");
    EXPECT_EQ(director.textures().count(), 0u);
    EXPECT_EQ(shown(unit), "");
}

TEST_F(Sprites, UnknownIdsGiveNullAndAreReported)
{
    addResources(R"(<spriteframe id="frame"><sprite id="a"/><sprite id="x"/></spriteframe>
                    <spritelist id="list"><listdata id="s" sprite="y"/></spritelist>)");
    // A mere query is not reported, and neither is the empty id in the loop.
    EXPECT_FALSE(qnSpriteManager::hasSprite("probed"));
    for (const char* id : {"frame", "list", "z", ""})
        EXPECT_EQ(show(id), nullptr) << id;
    EXPECT_EQ(missingAssets, (Texts{"sprite x", "sprite y", "sprite z"}));
}

TEST_F(Sprites, RecordThatContainsItselfGivesNullAndOneLine)
{
    // Each record contains the other, so building them without a check would never end. The egg
    // names the hen twice and preloading is on, yet one line is reported.
    addResources(R"(<anisprite id="egg"><anidata sprite="hen"/><anidata sprite="hen"/></anisprite>
                    <spritelist id="hen"><listdata id="s" sprite="egg"/></spritelist>)",
                 true);
    EXPECT_EQ(show("egg"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Sprites, DegenerateRecordsAreHarmless)
{
    // Each record leaves a calculation without a usable value: "blank" has a pivot but no picture
    // size, "keyless" has no keys and a rate of 0, and the first key of "gap" has no sprite. Both
    // keys of "twins" begin at 0 s and its range does not fit an int, "lone" repeats an empty
    // range, and the last two have nothing to show.
    addResources(R"(
        <sprite id="blank" texturename="absent.png" cx="3"/>
        <anisprite id="keyless" isloop="true" framesize="1" fps="0" framesequence="1"/>
        <anisprite id="gap" isloop="true" endframe="0.1"><anidata sprite="x"/><anidata sprite="a" frame="9"/></anisprite>
        <anisprite id="twins" isloop="true" framesize="2" fps="10" framesequence="0/1" repeatframe="1e30,-7">
            <anidata sprite="a"/> <anidata sprite="b" pos="1,1"/>
        </anisprite>
        <anisprite id="lone" isloop="true" framesize="1" fps="10" framesequence="2" repeatframe="0,-1">
            <anidata sprite="a"/>
        </anisprite>
        <spritelist id="stateless"/> <spriteframe id="partless"/>)");
    for (const char* id : {"blank", "keyless", "gap", "twins", "lone", "stateless", "partless"}) {
        SCOPED_TRACE(id);
        qnSprite* sprite = show(id);
        ASSERT_TRUE(sprite);
        sprite->setUseAnimationAlpha(true);
        sprite->setLoopCnt(3);
        runFor(0.5f);
        sprite->setReverseAnimation(true);
        const Rect rect = sprite->getCollisionRect({7, 7}, 1);
        // A NaN or infinity in one term makes the whole sum non-finite.
        EXPECT_TRUE(std::isfinite(rect.x1 + rect.y2 + sprite->getAnchorPoint().x));
    }
}

} // namespace
