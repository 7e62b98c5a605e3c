/*
 * Loads the baked content with the loaders that the game uses, and checks that references between
 * its parts hold: records lead to sprites, regions to stages and maps, and map cells to tiles. The
 * fixture starts the game on that content before each test and looks at the collected errors and
 * missing assets after it, so a problem that a loader merely logs fails the test too.
 */
#include "engine/resource/qnResourceManager.h"
#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/map/qnMapData.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/data/tables/qnStringManager.h"
#include "tests/support/game/HeadlessGame.h"
#include "tests/tools/baker/Workshop.h"

namespace {

using testing::IsEmpty;

/// The game's real pack, read by the game's own loaders.
class Pack : public testing::Test, protected test::HeadlessGame {
protected:
    Pack()
    {
        // This has to come before the start, since the hub reads its tables then and would
        // otherwise find the parts table written by the base class.
        useBakedContent();
        startGame();
    }

    void TearDown() override
    {
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_THAT(missingAssets, IsEmpty());
    }
};

TEST_F(Pack, EverySpriteCanBeMade)
{
    const baker::Path resources = host.assetFolder + "/res";
    baker::Words files = baker::findFiles(resources, "", ".xml");
    // Files under scene/ are not resource files, so the resource loader is not asked to read them.
    std::erase_if(files, [](const std::string& file) { return file.starts_with("scene/"); });
    // The loops below would pass on an empty list, so the count is pinned. It has to be changed
    // whenever a resource file is added or removed.
    ASSERT_EQ(files.size(), 43);
    // All files are loaded before the first sprite is made, so a sprite may refer to a record in a
    // later file.
    for (const std::string& file : files)
        EXPECT_TRUE(qnResourceManager::getInstance()->loadResourceFile(file, false)) << file;

    for (const std::string& file : files) {
        for (const baker::Element& record : baker::parseXml(baker::readFile(resources / file), file).children) {
            // Sounds are listed in the same kind of file but have no sprite to make.
            if (record.name == "sound")
                continue;
            const qnSprite* sprite = qnSpriteManager::makeResourceSprite(record.get("id"));
            ASSERT_NE(sprite, nullptr) << record.get("id");
            const qnRect<float> area = sprite->getSpriteRect({0, 0});
            EXPECT_GT(area.x2, area.x1) << record.get("id");
        }
        step();
    }
}

TEST_F(Pack, EveryRegionLeadsToAStageWithEnemiesAndAMap)
{
    const qnStageManager& stages = *qnStageManager::getInstance();
    const qnRegionManager& regions = *qnRegionManager::getInstance();
    // The loop below ends at the first id that does not read back as itself. Without this check a
    // table with no region 1 would pass unseen.
    ASSERT_EQ(regions.getRegionData(1).id, 1);
    for (int id = 1; regions.getRegionData(id).id == id; ++id) {
        const qnStageData& stage = stages.getStageData(regions.getRegionData(id).stage_id);
        // A stage with bosses alone, or with other enemies alone, passes; it fails when both lists
        // are empty.
        EXPECT_FALSE(stage.npcList.empty() && stage.bossList.empty()) << id;
        qnMapData map("background/");
        ASSERT_TRUE(map.loadMapDataFromFile("back_" + stage.background + ".tmx")) << id;
        for (const qnMapLayer& layer : map.getLayers()) {
            // A tile number counts as known when the data found for it carries the same number.
            for (const int gid : layer.gids)
                ASSERT_EQ(map.getTileSetData(gid).gid, gid) << stage.background;
        }
    }
}

TEST_F(Pack, TheTextsLoadInBothLanguages)
{
    qnStringManager& strings = *qnStringManager::getInstance();
    strings.initString(0);
    // The text is copied, so that it can still be compared after the second initString has
    // switched the language.
    const std::string english = strings.getString("msg_ok");
    strings.initString(1);
    EXPECT_NE(strings.getString("msg_ok"), english);
}

} // namespace
