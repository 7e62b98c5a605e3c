/*
 * Feeds small tile maps, written as text, through the map loader and through whole battles. Some
 * tests load into a qnMapData and inspect tiles, layers and objects; the others start a battle on
 * the same map and look at the nodes it builds, at the castle's place and at the health it keeps.
 * setMap has to run before load or startBattle, since both read the map's text at that point. A
 * second fixture repeats the battle in a wider window to check scaling.
 */
#include "engine/sprite/qnSprite.h"
#include "game/battle/effects/qnSpriteEffectObject.h"
#include "game/battle/map/qnMapData.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The first tileset has 256 / 64 = 4 columns and 192 / 64 = 3 rows, the spacing left out of
// account. It therefore takes gids 1 to 12 and overlaps the second one at 12.
constexpr const char* TILESETS = R"(
    <tileset firstgid="1" name="ground" tilewidth="64" tileheight="64" spacing="2" margin="1">
        <image source="ground.png" width="256" height="192"/>
    </tileset>
    <tileset firstgid="12" name="late" tilewidth="64" tileheight="64">
        <image source="../effect/46/a.png" width="128" height="64"/>
    </tileset>
    <tileset firstgid="20" tilewidth="64" tileheight="64">
        <image source="../effect/7/x/y.png" width="64" height="64"/>
    </tileset>)";
// The second tile of the tileset that starts at 12, whose picture lies in an effect folder.
constexpr int CLOUD_GID = 13;

// Cells run row by row from the top: on a map of 2 by 2, the third one is the lower left.
std::string layer(const std::string& name, const std::string& cells, const std::string& attributes = "")
{
    return "<layer name='" + name + "' " + attributes + "><data encoding='csv'>" + cells + "</data></layer>";
}

struct BattleMapTest : testing::Test, test::HeadlessBattle {
    using HeadlessBattle::HeadlessBattle;

    // The size is pasted in as raw text, which also lets a test break the markup.
    void setMap(const std::string& elements, const std::string& size = "width='2' height='2'")
    {
        host.assets["res/background/back_plain.tmx"] =
            "<map " + size + " tilewidth='64' tileheight='64'>" + TILESETS + elements + "</map>";
    }

    bool load(const std::string& layerName = "") { return data.loadMapDataFromFile("back_plain.tmx", layerName); }

    static std::vector<rt::Ref<rt::Node>> segments() { return map().getMapContent()->getChildren(); }

    qnMapData data{"background/"};
};

struct WideBattleMapTest : BattleMapTest {
    WideBattleMapTest() : BattleMapTest({1440, 720}) {}
};

TEST_F(BattleMapTest, TilesGetTheirGidsRectanglesAndEffects)
{
    host.assets["res/background/far.tsx"] =
        "<tileset firstgid='30' tilewidth='8' tileheight='8'><image source='far.png' width='8' height='8'/></tileset>";
    setMap("<tileset firstgid='99' source='far.tsx'/>", "width='10' height='4'");
    ASSERT_TRUE(load());

    EXPECT_EQ(data.getPixelSize(), rt::Vec2(640, 256));
    const qnTileSetData& tile = data.getTileSetData(10);
    // Gid 10 is index 9, so column 1 and row 2. With a margin of 1 and steps of 64 + 2 that gives
    // x = 1 + 66 = 67 and y = 1 + 132 = 133.
    EXPECT_EQ(tile.getRect(tile.column, tile.row), (rt::Rect{{67, 133}, {64, 64}}));
    EXPECT_EQ(data.getTileSetData(12).name, "ground") << "the first tileset keeps a shared gid";
    EXPECT_EQ(data.getTileSetData(CLOUD_GID).effectId, "effect_46");
    // Its picture lies one folder deeper than that of effect_46, and that is enough for it not to
    // be an effect.
    EXPECT_FALSE(data.getTileSetData(20).isEffect());
    EXPECT_EQ(data.getTileSetData(30).imageSource, "far.png");
    // The firstgid in the external file wins over the one in the reference, so 30 is known and 99
    // finds nothing.
    EXPECT_EQ(data.getTileSetData(99).gid, 0);
}

TEST_F(BattleMapTest, OnlyVisibleLayersWithAPurposeAreKept)
{
    setMap(layer("_TEST_a", "13,13,13,13") + layer("hidden", "13,0,0,0", "visible='0'") + layer("moon", "0,0,13,0") +
           "<objectgroup name='things'><object x='1' y='2'/><object gid='3' x='4' y='5'/></objectgroup>" +
           "<layer name='packed'><data encoding='base64'>AAAA</data></layer>" + layer("short", "1,\n 2"));
    ASSERT_TRUE(load());

    ASSERT_EQ(data.getLayers().size(), 2u);
    EXPECT_TRUE(data.getLayers()[0].gids.empty());
    // The index counts every element of the map, dropped layers and the object group included:
    // five come before this one. Its two missing cells are filled with 0.
    EXPECT_EQ(data.getLayers()[1].index, 5);
    EXPECT_THAT(data.getLayers()[1].gids, ElementsAre(1, 2, 0, 0));
    // The moon layer is kept but empty, as its one tile has moved here, with column 0 and row 1.
    EXPECT_THAT(data.getEffectTiles(), ElementsAre(testing::FieldsAre(CLOUD_GID, 0, 1, -1)));
    EXPECT_THAT(data.getObjectLayers().at(0).objects, ElementsAre(testing::FieldsAre(3, 4, 5, 3)));

    data = qnMapData("background/");
    ASSERT_TRUE(load("short"));
    EXPECT_EQ(data.getLayers().size(), 1u);
}

TEST_F(BattleMapTest, ADamagedMapIsRefusedAndTheBattleStillRuns)
{
    // A negative size, one whose cell count doesn't fit into 32 bits, a missing width and broken
    // markup.
    for (const char* size : {"width='-3' height='2'", "width='2000000' height='2000000'", "height='2'", "<"}) {
        SCOPED_TRACE(size);
        // Cleared in each round, so that the count of 1 below belongs to this map alone.
        errors.clear();
        setMap(layer("Back", "1,1,1,1"), size);
        startBattle();
        step();
        EXPECT_EQ(countErrors("qnStageCreator::loadMapDataFromFile back_plain.tmx"), 1);
        EXPECT_EQ(tower().getPos(), rt::Vec2(130, 185));
    }
}

TEST_F(BattleMapTest, ATilesetThatRefersToItselfAddsNothing)
{
    host.assets["res/background/self.tsx"] = "<tileset source='self.tsx'/>";
    setMap("<tileset source='self.tsx'/>" + layer("Back", "1,1,1,1"));
    EXPECT_TRUE(load());
    EXPECT_EQ(data.getLayers().size(), 1u);
}

TEST_F(BattleMapTest, ScrollingLayersRepeatAndStillLayersLieBesideTheMap)
{
    addPicture("background/ground.png", 256, 192);
    setMap(layer("Sky", "1,1,1,0") + layer("Back", "0,0,2,0") + layer("Front", "3,3,0,0"));
    stage.zone_size = 2;
    startBattle();

    ASSERT_EQ(segments().size(), 4u);
    // The map is 2 tiles or 128 wide, and the repeats begin one width to the left of zero.
    EXPECT_EQ(segments().front()->getPosition().x, -128);
    for (const rt::Node* segment : segments()) {
        ASSERT_EQ(segment->getChildren().size(), 1u);
        EXPECT_EQ(segment->getChildren()[0]->getPosition(), rt::Vec2(0, 0)) << "the last row is the lowest";
    }
    // Sky, with three tiles, is drawn first of all and Front, with two, last. Neither is part of
    // the segments, which is why each of those holds the single tile of Back.
    EXPECT_EQ(scene().getChildrenInDrawOrder().front()->getChildren().size(), 3u);
    EXPECT_EQ(scene().getChildrenInDrawOrder().back()->getChildren().size(), 2u);
}

TEST_F(BattleMapTest, WavesBobAndCloudsDriftUntilTheMapIsPaused)
{
    addPicture("background/ground.png", 256, 192);
    setMap(layer("wave", "0,0,1,0") + layer("cloud", "13,0,0,0"));
    startBattle();
    const rt::Node* wave = segments().front()->getChildren().at(0);
    const rt::Node* cloud = segments().front()->getChildren().at(1);

    EXPECT_EQ(wave->getPosition().y, 3);
    runFor(0.8f);
    EXPECT_NEAR(wave->getPosition().y, -3, 0.2);
    // A cloud may drift either way, at about 14 / 0.8 = 17.5 a second, so only the distance is
    // checked.
    EXPECT_NEAR(std::abs(cloud->getPosition().x), 14, 2.1);

    map().pauseGame();
    const rt::Vec2 held = cloud->getPosition();
    runFor(1);
    EXPECT_EQ(cloud->getPosition(), held);

    map().resumeGame();
    // Two minutes at that speed would carry it some 2100 away, so staying within 670 of 352 proves
    // a turn.
    EXPECT_FALSE(runUntil([&] { return std::abs(cloud->getPosition().x - 352) > 670; }, 120)) << "it turns back";
}

TEST_F(BattleMapTest, TheCastleCarriesItsHealthFromBattleToBattle)
{
    struct Case {
        PlayType type;
        float starts, endsWith, saved;
    };
    // A normal battle saves what is left but not less than 300. A hero battle starts from 500
    // whatever was saved, and leaves the saved 800 alone.
    for (const Case& c : {Case{PlayType::Normal, 800, 500, 500}, Case{PlayType::Normal, 800, 100, 300},
                          Case{PlayType::Hero, 500, 100, 800}}) {
        progress().castleHealth = 800;
        progress().castleMana = 0;
        stage.play_type = c.type;
        startBattle();
        EXPECT_EQ(tower().getHealth(), c.starts);
        EXPECT_EQ(progress().castleMana, CASTLE_MANA);
        tower().setHealth(c.endsWith);
        map().reserveCurrentGameProgress();
        EXPECT_EQ(progress().castleHealth, c.saved);
    }
}

TEST_F(WideBattleMapTest, ASailingCastleStandsAsFarFromTheEdgeAsOneOnLand)
{
    for (const auto field : {FieldType::Land, FieldType::Water}) {
        stage.field_type = field;
        stage.zone_size = 3;
        startBattle();
        runFor(1);
        // 130 on the map times 1440 / 960 = 1.5 makes 195 in the window.
        EXPECT_NEAR(map().getScreenPosByMapPos(tower().getPos()).x, 195, 0.1f);
    }
    // This is the battle on water, the last of the loop: the castle has moved along the map while
    // its place on the screen stayed.
    EXPECT_GT(tower().getPos().x, 130);
}

TEST_F(WideBattleMapTest, TheFieldIsAlways960WideAndOnlyItsBottomIsOpen)
{
    startBattle();
    // The scale comes from the width: 1440 / 960 = 1.5, and 720 / 1.5 = 480.
    EXPECT_EQ(map().getScreenSize(), rt::Vec2(960, 480));

    const auto isOut = [&](rt::Vec2 pos) {
        return map().isOutOfScreen(objects().addSpriteEffectObject(&map(), "effect_0", pos));
    };
    // Left, right and top have a margin of about 100: 1050 is still in and 1070 is out, 570 is in
    // and 590 is out. Below there is no limit, so even -500 counts as in.
    EXPECT_FALSE(isOut({1050, 570}));
    EXPECT_FALSE(isOut({-90, -500}));
    EXPECT_TRUE(isOut({1070, 200}));
    EXPECT_TRUE(isOut({-110, 200}));
    EXPECT_TRUE(isOut({200, 590}));
}

} // namespace
