/*
 * Bakes small drawings in a workshop and checks the pack that comes out: pixels cropped from the
 * atlas, attributes of the records and written tile maps. A test typically draws a source, bakes
 * it, and compares the result with boxes measured from the pivot or with a second sprite that
 * paints the same picture by plainer means. Other tests bake repeatedly, to see what is redone,
 * kept and removed.
 */
#include "tests/tools/baker/Workshop.h"
#include "tools/baker/support/Pack.h"

#include <map>

namespace {

namespace fs = std::filesystem;
using baker::Box;
using baker::Image;

class Art : public testing::Test, protected test::Workshop {
protected:
    // The record names the sheet and the rectangle of the sprite in it, so this also checks that
    // the two agree.
    Image pixelsOf(const std::string& id, const std::string& group = "ui_res") const
    {
        const baker::Element sprite = record(group, id);
        return Image::fromPng(packed(sprite.get("texturename")))
            .cropped({sprite.integer("sx"), sprite.integer("sy"), sprite.integer("sw"), sprite.integer("sh")});
    }

    /// Measured from the pivot.
    Box inkOf(const std::string& id, const std::string& group = "ui_res") const
    {
        // The ink box counts from the corner of the crop; taking off the pivot makes frames
        // comparable that were trimmed by different amounts. Ink that starts at x 3 in a crop with
        // cx 3 starts at 0.
        const baker::Element sprite = record(group, id);
        return pixelsOf(id, group).ink().moved(-sprite.integer("cx"), -sprite.integer("cy"));
    }

    // Keys are full paths, so two readings can be compared only while the pack stays in the same
    // folder. Digests stand for the contents and keep a failure readable.
    std::map<std::string, std::string> readPack() const
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(packed(""))) {
            if (entry.is_regular_file())
                files[entry.path()] = baker::digest(baker::readFile(entry.path()));
        }
        return files;
    }
};

TEST_F(Art, TrimmedFramesKeepTheirPlaceFromThePivot)
{
    draw(R"(<puppet id="lifter" plan="biped" style="lift" scale="2"><use href="#imp"/></puppet>
            <sprite id="aside"><rect x="2" y="3" width="5" height="5"/></sprite>)");
    ASSERT_TRUE(bakes());
    EXPECT_EQ(inkOf("imp.attack.0", "npc_res"), Box::between(0, -20, 10, 0));
    EXPECT_EQ(inkOf("imp.attack.3", "npc_res"), Box::between(0, -20, 40, 0));
    EXPECT_EQ(record("npc_animation", "imp.attack").get("collision_rect"), "-5,-20,15,0");
    EXPECT_EQ(record("npc_res", "imp.wait.0").get("sx"), record("npc_res", "imp.wait.1").get("sx"));
    EXPECT_EQ(inkOf("lifter.attack.2"), Box::between(0, -80, 20, 0));

    // Trimming alone would give it the pivot -1, -2, which the game reads as the middle and the bottom.
    EXPECT_EQ(inkOf("aside"), (Box{2, 3, 5, 5}));
    // With the pivot at 0, 0 the ink box equals its place in the crop, so two empty columns and
    // three empty rows must have been kept around the square.
    EXPECT_EQ(record("ui_res", "aside").get("cx"), "0");
    EXPECT_EQ(record("ui_res", "aside").get("cy"), "0");
}

TEST_F(Art, SymbolsStretchRecolourAndKeepTheirOwnDefaults)
{
    // The outer use sets side to 4 over the default 2, and red to ink, so the bar is 25 by 4 in
    // dark ink. The inner use sets red to green for the block alone, which must land where the
    // plain sprite has its square at y 20.
    draw(
        R"(<symbol id="frame" let="side:2"><rect width="{w}" height="{side}" fill="@red.dark"/><slot name="in"/></symbol>
            <sprite id="used" size="30 30"><use href="#frame" width="25" let="side:4 red:@ink">
              <use slot="in" href="#block" at="0 30" let="red:#0f0"/></use></sprite>
            <sprite id="plain" size="30 30"><rect width="25" height="4" fill="@ink.dark"/>
              <rect y="20" width="10" height="10" fill="#0f0"/></sprite>)");
    ASSERT_TRUE(bakes());
    EXPECT_TRUE(pixelsOf("used") == pixelsOf("plain"));
}

TEST_F(Art, OnlyWhatASourceBorrowsRebakesIt)
{
    draw(R"(<effect id="effect_1"><particles colors="@ink"/><bolt/></effect>)");
    ASSERT_TRUE(bakes());
    // Nothing has changed since the last bake, so nothing is baked or reported.
    EXPECT_EQ(bake().printed, "");
    const Image before = pixelsOf("imp.wait.0", "npc_res");

    // One file is rebaked, and the check below shows that it is the imp's. The effect borrows ink
    // from the same palette and is left alone, so dependence goes by colour and not by palette
    // file.
    write("style/test.palette", "ink #000\nred #00f\n");
    EXPECT_THAT(bake().printed, testing::HasSubstr("Baked 1 file"));
    EXPECT_FALSE(pixelsOf("imp.wait.0", "npc_res") == before);

    const auto incremental = readPack();
    // With the build state and the pack both gone, the next bake starts from nothing. Equal
    // digests then show that the incremental bake left the same pack as a full one.
    fs::remove_all(folder.file("build"));
    fs::remove_all(folder.file("assets"));
    ASSERT_TRUE(bakes());
    EXPECT_EQ(readPack(), incremental);

    fs::remove(folder.file("content/art/ui/test.svg"));
    ASSERT_TRUE(bakes());
    EXPECT_FALSE(fs::exists(packed("atlas/ui/test_0.png")));
}

TEST_F(Art, WhatIsNoLongerMadeLeavesThePackEvenAfterABakeWasCutShort)
{
    draw("<sprite id='old' size='4 4' file='1'/>");
    ASSERT_TRUE(bakes());
    ASSERT_TRUE(std::filesystem::exists(packed("old.png")));
    // This pack object adds one file and goes at once, which stands for a bake that ended early.
    // The next bake must still know that old.png came from an earlier one.
    baker::Pack(folder.file("assets/res")).add("hello.txt", "");
    draw("");
    ASSERT_TRUE(bakes());
    EXPECT_FALSE(std::filesystem::exists(packed("old.png")));
}

TEST_F(Art, TiledDrawsAMapAsItWasPainted)
{
    // The land's small rectangle spans x 120 to 140 on a map 128 wide, so 12 pixels wrap round to
    // the left edge; the painted sprite draws them there as a rectangle of its own. The painted
    // order, sky and then land, also shows that the layer listed first lies in front.
    draw(R"(<symbol id="sky"><rect width="128" height="96" fill="#8cf"/></symbol>
            <symbol id="land"><rect y="50" width="128" height="46" fill="#480"/><rect x="120" y="9" width="20" height="9"/></symbol>
            <map id="moor" size="128 96" tile="32 32">
              <layer name="Back"><use href="#land"/></layer><layer name="Sky"><use href="#sky"/></layer></map>
            <sprite id="painted" size="128 96"><use href="#sky"/><use href="#land"/><rect y="9" width="12" height="9"/></sprite>)");
    ASSERT_TRUE(bakes());
    // Tiled's own rasterizer draws the map; the offscreen platform lets it run without a display.
    folder.run({"env", "QT_QPA_PLATFORM=offscreen", "tmxrasterizer", packed("background/back_moor.tmx"), "moor.png"});
    EXPECT_TRUE(Image::fromPng(folder.file("moor.png")) == pixelsOf("painted"));
    // The map has 4 by 3 cells. The land is solid from y 50 down and hides the sky's third row, y
    // 64 to 96, so those four cells are written as 0.
    EXPECT_THAT(baker::readFile(packed("background/back_moor.tmx")), testing::HasSubstr(">1,1,1,1,1,1,1,1,0,0,0,0<"));
}

TEST_F(Art, MarksBecomeEffectTilesNumberedAfterAllThatTheGameCountsInTheMapsOwnSet)
{
    // A set of 40 tiles that are all different, 32 pixels high with their rims, counts one row more.
    draw(R"(<effect id="effect_3"><glow/></effect>
            <map id="moor" size="1280 128" tile="32 32"><layer name="Back">
              <rect for="i:0..39" x="{i*32}" width="32" height="32" fill="#{100000+i}"/></layer>
              <marks name="cloud"><mark effect="effect_3" cell="2 1"/></marks></map>)");
    ASSERT_TRUE(bakes());
    const baker::Element map = baker::parseXml(baker::readFile(packed("background/back_moor.tmx")), "moor");
    ASSERT_GE(map.children.size(), 3u);
    const baker::Element& own = map.children[0].children.at(0);
    // Tiles are counted from the size of the picture, whole columns times whole rows, so the
    // height that the rims add can count as a further row that holds no tile.
    const int counted = own.integer("width") / 32 * (own.integer("height") / 32);
    EXPECT_GT(counted, 40);

    const baker::Element& marked = map.children[1];
    EXPECT_EQ(marked.get("name"), "effect_3");
    // Tile numbers start at 1, so the map's own set takes 1 to counted and the effect's set begins
    // right after it. A lower number would overlap the range that is counted for the first set.
    EXPECT_EQ(marked.integer("firstgid"), counted + 1);
    EXPECT_EQ(marked.children.at(0).get("source"), "../effect/3/effect_3.png");
    const auto cloud = std::ranges::find(map.children, "cloud", [](const baker::Element& e) { return e.get("name"); });
    ASSERT_NE(cloud, map.children.end());
    // The map is 1280 / 32 = 40 cells wide and 128 / 32 = 4 high. The mark's cell "2 1" is column
    // 2 of row 1, so its index is 1 * 40 + 2 = 42.
    baker::Words cells(4 * 40, "0");
    cells[40 + 2] = baker::toText(counted + 1);
    EXPECT_EQ(cloud->children.at(0).children.at(0).text, baker::join(cells, ","));
}

TEST_F(Art, ASheetShowsWhatIsAskedFor)
{
    ASSERT_TRUE(bake("--sheet imp.svg -o strips.png").succeeded);
    ASSERT_TRUE(bake("--sheet im* --still -o still.png").succeeded);
    // The first sheet holds whole strips of frames and the second a still of each drawing, hence
    // the far greater width.
    EXPECT_GT(Image::fromPng(folder.file("strips.png")).width(), 4 * Image::fromPng(folder.file("still.png")).width());
    EXPECT_FALSE(bake("--sheet ogre").succeeded);
}

} // namespace
