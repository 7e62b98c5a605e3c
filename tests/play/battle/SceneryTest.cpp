/*
 * Checks the battle's backgrounds twice over: the map files of regions 1 to 190 are read straight
 * from the tables, and the drawn result is then watched in running battles. The drawing tests rely
 * on a screen listing its sprites back to front, so "behind" and "in front" become comparisons of
 * positions in that list. Clouds are recognised by effect name in the files and in the scene
 * alike. The last test leaves the scenery and compares the health of enemies spawned early and
 * late in a stage.
 */
#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/map/qnMapData.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "tests/play/BattlePlayTest.h"

#include <algorithm>
#include <set>

namespace {

constexpr int LAST_REGION = 190;
constexpr int FOREST_REGION = 11;
constexpr int STAND_REGION = 14;
constexpr int DASH_REGION = 16;
constexpr int TREK_REGION = 19;
constexpr const char* DRIFTING_CLOUDS[] = {"effect_45", "effect_46", "effect_47", "effect_48"};

using SceneryTest = BattlePlayTest;

/// The packaged map of a stage, read as the battle reads it.
qnMapData loadMapOf(const std::string& stageId)
{
    qnMapData map("background/");
    map.setLayerZOrderMap({{"Front", {.zOrder = 1, .front = true}}});
    // An ASSERT needs a function returning void, so a failed load is only recorded, with the
    // stage's id, and the map is still returned.
    EXPECT_TRUE(
        map.loadMapDataFromFile("back_" + qnStageManager::getInstance()->getStageData(stageId).background + ".tmx"))
        << stageId;
    return map;
}

bool hasFront(const qnMapData& map)
{
    return std::ranges::any_of(map.getLayers(), [](const qnMapLayer& layer) { return layer.depth.front; });
}

bool drifts(std::string_view effect)
{
    // With a string_view on one side the names are compared by their text; two plain char pointers
    // would compare addresses.
    return std::ranges::count(DRIFTING_CLOUDS, effect) > 0;
}

/// Back to front.
std::vector<std::string> spritesShown(const pilot::Screen& screen)
{
    std::vector<std::string> names;
    std::ranges::transform(screen.sprites, std::back_inserter(names), &pilot::Screen::Item::name);
    return names;
}

TEST_F(SceneryTest, OpenLandsHaveCloudsAndWoodsAndCavesALayerInFront)
{
    play("until st_intro");
    // Both sets hold backgrounds, not regions, so a land shared by many regions counts once.
    std::set<std::string> clouded;
    std::set<std::string> fronted;
    for (int region = 1; region <= LAST_REGION; ++region) {
        const std::string id = std::to_string(region);
        const qnMapData map = loadMapOf(id);
        const std::string& land = qnStageManager::getInstance()->getStageData(id).background;
        for (const qnMapObject& mark : map.getEffectTiles()) {
            const std::string& effect = map.getTileSetData(mark.gid).effectId;
            EXPECT_TRUE(qnSpriteManager::hasSprite(effect)) << land << " marks " << effect;
            if (drifts(effect))
                clouded.insert(land);
        }
        if (hasFront(map))
            fronted.insert(land);
        EXPECT_FALSE(map.getObjectLayers().empty()) << land;
    }
    EXPECT_THAT(clouded, testing::IsSupersetOf({"meadow", "canyon", "snow", "sky", "dusksky", "sea"}));
    EXPECT_THAT(fronted, testing::IsSupersetOf({"forest", "cave"}));
    EXPECT_THAT(fronted, testing::Not(testing::Contains("meadow")));
}

TEST_F(SceneryTest, CloudsDriftBehindTheUnits)
{
    bootIntoRegion(1);
    // These pointers are used again after the wait, so the first cloud's segment must still exist
    // then.
    std::vector<const rt::Node*> clouds;
    for (const rt::Node* segment : qnBattle::getCurrentGameMap()->getMapContent()->getChildren()) {
        for (const rt::Node* child : segment->getChildren()) {
            if (const auto* sprite = dynamic_cast<const qnSprite*>(child); sprite && drifts(sprite->getSpriteName()))
                clouds.push_back(sprite);
        }
    }
    ASSERT_FALSE(clouds.empty());
    const float x = clouds.front()->getPosition().x;
    play("wait 2");
    // Two seconds at 15 to 20 points make 30 to 40; the accepted 29 to 41 leaves a point on either
    // side for timing. The direction is free.
    EXPECT_NEAR(std::abs(clouds.front()->getPosition().x - x), 35, 6) << "15 to 20 points a second";

    const std::vector<std::string> shown = spritesShown(screen());
    const auto firstCloud = std::ranges::find_if(shown, drifts);
    const auto castle = std::ranges::find(shown, tower().getSprite()->getSpriteName());
    ASSERT_NE(castle, shown.end());
    // With no cloud in view firstCloud is the end of the list, which lies past the castle, so that
    // fails here too.
    EXPECT_LT(firstCloud, castle);
    EXPECT_GT(firstCloud, std::ranges::find(shown, "background/back_meadow.png"));
}

TEST_F(SceneryTest, AForestsFrontLayerIsDrawnBeforeTheCastleAndStaysWhileTheFieldScrolls)
{
    bootIntoRegion(FOREST_REGION);
    const auto frontTiles = [&] {
        const std::vector<std::string> shown = spritesShown(screen());
        const auto castle = std::ranges::find(shown, tower().getSprite()->getSpriteName());
        std::vector<rt::Rect> boxes;
        for (auto item = castle; item != shown.end(); ++item) {
            // The index found in one screen is used in another, which holds only because no frame
            // is played between the two.
            if (*item == "background/back_forest.png")
                boxes.push_back(screen().sprites[item - shown.begin()].box);
        }
        return boxes;
    };
    const std::vector<rt::Rect> before = frontTiles();
    EXPECT_GE(before.size(), 4u);
    // Refilling the castle's health each second keeps the battle going until the zone changes, for
    // 90 seconds at most.
    for (int second = 0; second < 90 && stage().getCurrentZone() == 0; ++second) {
        tower().setHealth(tower().getMaxHealth());
        play("wait 1");
    }
    ASSERT_GT(stage().getCurrentZone(), 0);
    EXPECT_EQ(frontTiles(), before);
}

TEST_F(SceneryTest, EnemiesGrowTougherOnlyInTheLongStages)
{
    struct Case {
        int region;
        bool grows;
    };
    bootAtRegion(TREK_REGION + 1);
    for (const Case c : {Case{STAND_REGION, true}, Case{TREK_REGION, true}, Case{DASH_REGION, false}}) {
        SCOPED_TRACE(c.region);
        enterRegion(c.region);
        const auto spawnHealth = [] {
            // The arguments stay the same, so a difference in health comes from the time between
            // two spawns.
            return stage().createNpc("npc_1", Faction::Enemy, -1, {900, GROUND_LINE_Y}, false)->getMaxHealth();
        };
        const float early = spawnHealth();
        for (int second = 0; second < 30; ++second) {
            tower().setHealth(tower().getMaxHealth());
            play("wait 1");
        }
        EXPECT_EQ(spawnHealth() > early, c.grows) << early;
    }
}

} // namespace
