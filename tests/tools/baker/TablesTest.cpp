/*
 * Each test writes a few sources, runs the baker on them and compares what the game's managers
 * load with values worked out by hand, so writer and reader of a format are checked together. The
 * fixture joins the two ends: Workshop owns the folder and runs the baker, HeadlessEngine supplies
 * the host through which the managers find their assets. A manager's init has to follow a
 * successful bake, which is why ASSERT_TRUE stands before it.
 */
#include "game/data/tables/battle/qnEffectManager.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/qnShop.h"
#include "game/data/tables/qnStringManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "tests/support/engine/HeadlessEngine.h"
#include "tests/tools/baker/Workshop.h"

namespace {

/// Bakes sources and reads them back with the game's own readers.
class Tables : public testing::Test, protected test::Workshop, protected test::HeadlessEngine {
protected:
    // The pack goes to assets/res in the scratch folder, so the host must look one level above
    // res.
    Tables() { host.assetFolder = folder.file("assets"); }
};

TEST_F(Tables, CellsComeFromTheMostParticularSource)
{
    // A blank cell lets a broader row through: orc_1 has move_speed 2 from *, but eye_sight 1 from
    // **, because * leaves that cell blank.
    write("tables/object/horde.csv", "id,health,move_speed,eye_sight,dead_effect\n"
                                     "**,1,1,1\n"
                                     "*,2,2,,imp\n"
                                     "_fast,,90\n"
                                     "orc_1..4,{n*10}\n"
                                     "orc_2..3,{move_speed+_bonus},_bonus=5,like=_fast\n"
                                     "orc_3,7,dead_effect=-\n"
                                     "chief,{health*3},like=orc_2\n"
                                     "imp,attack_frame=auto\n");
    ASSERT_TRUE(bakes());
    qnGameObjectManager objects;
    objects.init();
    const auto describe = [&](const char* id) {
        const qnGameObjectData& row = objects.getGameObjectData(id);
        return baker::concat(row.health, ' ', row.move_speed, ' ', row.eye_sight, ' ', row.dead_effect);
    };
    EXPECT_EQ(describe("orc_1"), "10 2 1 imp");
    // The formula reads move_speed after like=_fast has made it 90, so health is 90 + 5 = 95 and
    // not the 20 of orc_1..4.
    EXPECT_EQ(describe("orc_2"), "95 90 1 imp");
    // A single id beats both ranges, and the dash empties dead_effect instead of letting the imp
    // of * through.
    EXPECT_EQ(describe("orc_3"), "7 90 1 ");
    // The formula starts from the health that orc_2 came to: 95 * 3 = 285.
    EXPECT_EQ(describe("chief"), "285 90 1 imp");
    // A row whose id starts with an underscore only lends its cells, so the lookup finds nothing
    // and gives a row with an empty id.
    EXPECT_EQ(objects.getGameObjectData("_fast").id, "");
    // The 2 is the strike of the attack pose in Workshop's plan.
    EXPECT_THAT(objects.getGameObjectData("imp").skill.attack_frame, testing::ElementsAre(2));
}

TEST_F(Tables, AStageSpawnsOnlyWhatItLists)
{
    // Workshop's imp is a spawning npc too, so finding orc alone shows that unlisted units stay
    // out.
    write("tables/object/orc.csv", "id,object_type\norc,npc;spawn\n");
    write("tables/stage.csv", "id,spawns\n7,orc:2.5\n");
    ASSERT_TRUE(bakes());
    qnGameObjectManager objects;
    qnStageManager stages;
    objects.init();
    stages.init();
    EXPECT_THAT(stages.getStageData("7").npcList, testing::ElementsAre(testing::FieldsAre("orc", 2.5)));
}

TEST_F(Tables, LevelsLandInTheirBlocks)
{
    // Here n is the level, so level 2 costs 2 * 10 = 20 stone. The second row adds cells to level
    // 1 alone, by column names that the header lacks.
    write("tables/upgrade_main_weapon.csv",
          "id,value,stone\nreload_1..3,{n},{n*10}\nreload_1,attack_speed=4,reload_attack_speed=5\n");
    write("tables/upgrade_magic.csv", "id,mana,value4,min_level\nultimate_1..2,30,{n},9\n");
    // With two ranges in an id, m is the first number and n the last: body_5_2 costs 5 * 100 + 2 =
    // 502 gold.
    write("tables/upgrade_parts_price.csv", "id,gold,prisoner\n(top|body)_4..5_1..6,{m*100+n},3\n");
    write("tables/shop_building.csv", "id,hours,stones,amount\n0..4,{n+1},{n+10},{n+20}\n");
    ASSERT_TRUE(bakes());

    qnUpgrade upgrades;
    upgrades.init();
    const qnUpgradeData& reload = upgrades.getMainWeaponData(MainWeaponType::Reload, 2);
    EXPECT_EQ(reload.max_upgrade_level, 3);
    EXPECT_EQ(reload.upgradePrice.getValue(Resource::Stone), 20);
    EXPECT_EQ(upgrades.getCurrentAttackSpeed(), 4);
    EXPECT_EQ(upgrades.getCurrentReloadAttackSpeed(), 5);
    EXPECT_EQ(upgrades.getMagicSkillData(Magic::Ultimate, 2).value4, 2);
    EXPECT_EQ(upgrades.getMinUpgradeLevelForMagic(Magic::Ultimate), 9);

    qnUpgradePartsManager parts;
    parts.init();
    EXPECT_EQ(parts.getMaxUpgradePartsLevel(PartsType::Body, 5), 6);
    EXPECT_EQ(parts.getUpgradePartsAsset(PartsType::Body, 5, 2).getValue(Resource::Gold), 502);
    EXPECT_EQ(parts.getUpgradePartsAsset(PartsType::Top, 4, 6).getValue(Resource::Prisoner), 3);

    qnShop shop;
    shop.init();
    for (int kind = 0; kind < BuildingKind::Count; ++kind) {
        EXPECT_EQ(shop.getProduceTimeHour(kind), kind + 1);
        EXPECT_EQ(shop.getRequireStoneForConstructBuilding(kind), kind + 10);
        EXPECT_EQ(shop.getProductSizeWhenComplete(kind), kind + 20);
    }
}

TEST_F(Tables, TextsKeepTheirCommasAndQuotes)
{
    // There is no header row, yet the first line must count as a text. Inside quotes, a doubled
    // quote stands for one.
    write("strings/more.csv", "odd,\"A 6\"\" nail, rusty\",녹슨 못\n"
                              "even,\"\"\"%d, %s\"\"\",\"%s, %d\"\n");
    ASSERT_TRUE(bakes());
    qnStringManager strings;
    strings.initString(0);
    EXPECT_EQ(strings.getString("odd"), "A 6\" nail, rusty");
    EXPECT_EQ(strings.getString("even"), "\"%d, %s\"");
    strings.initString(1);
    EXPECT_EQ(strings.getString("odd"), "녹슨 못");
    EXPECT_EQ(strings.getString("even"), "%s, %d");
}

TEST_F(Tables, EveryEffectGetsARow)
{
    // No table is written for these effects: their rows must come from the art alone, with zoom
    // arriving as scale.
    draw(R"(<effect id="effect_1" frames="1"/><effect id="effect_2" frames="1" zoom="2"/>)");
    ASSERT_TRUE(bakes());
    qnEffectManager effects;
    effects.init();
    EXPECT_THAT(effects.getEffectData("effect_1").blend,
                testing::FieldsAre(rt::BlendFactor::One, rt::BlendFactor::OneMinusSrcAlpha));
    EXPECT_FLOAT_EQ(effects.getEffectData("effect_2").scale, 2);
}

} // namespace
