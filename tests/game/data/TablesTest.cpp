/*
 * Feeds small tables to the game and checks the values that its managers hold after a start. The
 * fixture tests set their tables first and then call startGame, since that is when the tables are
 * read. The rows mix good cells with odd ones, such as repeated ids, wrong letter case, missing
 * cells and numbers out of range, and the expected values show the rule for each. The cinema test
 * needs no table and calls its function directly.
 */
#include "game/data/save/ProgressQueries.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnEffectManager.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/data/tables/qnShop.h"
#include "game/data/tables/qnStringManager.h"
#include "tests/game/data/DataTest.h"

namespace {

using testing::FieldsAre;
using Tables = DataTest;

TEST_F(Tables, ConstantsComeFromTheThirdCellAndEndWithTheHub)
{
    // 12.7 is cut to 12 for a whole number, blanks after a key are ignored, letter case matters,
    // and the last of two rows with the same key wins.
    setTable("constant", "key,note,value\nnuke_damage,x,12.7\nstun_effect  ,x,effect_1\nFreeze_effect,x,effect_2\n"
                         "second_item_ratio,x,0.5\nmini_region_0,x,1\nmini_region_0,x,2\nbunker_capacity");
    startGame();
    EXPECT_EQ(nuke_damage, 12);
    EXPECT_EQ(stun_effect, "effect_1");
    EXPECT_EQ(freeze_effect, "");
    EXPECT_EQ(second_item_ratio, 0.5f);
    EXPECT_EQ(getMiniRegionActionTimeSec(MiniRegion::First), 2);
    EXPECT_EQ(getMiniRegionActionTimeSec(-1), 3600);

    // A start with an empty table has to clear what the last one set.
    setTable("constant", "key,note,value");
    startGame();
    EXPECT_EQ(stun_effect, "");
}

TEST_F(Tables, StringsAreUnquotedAndFallBackToTheOtherLanguage)
{
    // The first row of an id counts. An ampersand becomes a comma, and a quoted cell can hold real
    // commas and doubled quotes. An empty or missing cell falls back to the other language, and a
    // row with neither is logged as an error.
    setTable("string", R"(id,en,ko
both,Gold,금화
both,Again,다시
quoted,"One, two","하나, 둘"
doubled,"a ""b"" c",x
ampersand,One& two,x
korean,,한글
short,Only
none,)");
    startGame();
    // Of the tables that the test leaves out.
    missingAssets.clear();
    qnStringManager& strings = *qnStringManager::getInstance();
    EXPECT_EQ(strings.getString("both"), "Gold");
    EXPECT_EQ(strings.getString("quoted"), "One, two");
    EXPECT_EQ(strings.getString("doubled"), "a \"b\" c");
    EXPECT_EQ(strings.getString("ampersand"), "One, two");
    EXPECT_EQ(strings.getString("korean"), "한글");
    EXPECT_EQ(countErrors("data is null"), 1);
    EXPECT_EQ(countErrors("none data is null(line=none,)"), 1);

    // Asking whether a text exists leaves no trace, while fetching an unknown one is recorded as a
    // missing asset.
    EXPECT_FALSE(strings.hasString("probed"));
    EXPECT_EQ(strings.getString("unknown"), "");
    EXPECT_THAT(missingAssets, ElementsAre("text unknown"));

    strings.initString(Language::Korean);
    EXPECT_EQ(strings.getString("quoted"), "하나, 둘");
    EXPECT_EQ(strings.getString("short"), "Only");
    // Numbers that name no language give English.
    for (const int damaged : {INT_MIN, -1, INT_MAX}) {
        strings.initString(damaged);
        EXPECT_EQ(strings.getString("both"), "Gold");
    }
}

TEST_F(Tables, ObjectRowsTurnWordsIntoBits)
{
    // The second row for a does not replace the first, whose health of 40 stays, yet it still adds
    // a to the spawn list again. Flags take 1 and not the word true.
    setRows("object", {"id=a, object_type=npc ; spawn;spawn, attack_type=soldier;tower, move_type=fly;noop;bee, "
                       "ai_action_type=reflect;wander_far, object_grade=boss, npc_scale=150, hide=1, invisible=true, "
                       "skill_1=center, attack_frame=3;5, firepos_x=2.9, health=40",
                       "id=b, object_type=tower, projectile_draw_priority=0", "id=a, object_type=spawn, health=1"});
    startGame();
    const qnGameObjectManager& objects = *qnGameObjectManager::getInstance();
    const qnGameObjectData& unit = objects.getGameObjectData("a");
    // Two words give two bits, 0x10 | 0x02, and the repeated word adds nothing. attack_type is 0x4
    // | 0x1 in the same way, and its list keeps the order of the file.
    EXPECT_EQ(unit.object_type, 0x12);
    EXPECT_EQ(unit.attack_type, 0x5);
    EXPECT_THAT(unit.attackTypeList, ElementsAre(0x4, 0x1));
    EXPECT_EQ(unit.move_type, 0x42);
    EXPECT_EQ(unit.ai_action_type, 0x440);
    EXPECT_EQ(unit.object_grade, ObjectGrade::Boss);
    EXPECT_FLOAT_EQ(unit.npc_scale, 1.5f);
    EXPECT_TRUE(unit.hide);
    EXPECT_FALSE(unit.invisible);
    EXPECT_EQ(unit.health, 40);
    EXPECT_EQ(unit.skill.type, SkillId::Center);
    EXPECT_THAT(unit.skill.attack_frame, ElementsAre(3, 5));
    EXPECT_EQ(unit.skill.firePos.x, 2);
    // A missing cell gives 1, while a written 0 is kept, as the next line shows.
    EXPECT_EQ(unit.skill.projectile_draw_priority, 1);
    EXPECT_EQ(objects.getGameObjectData("b").skill.projectile_draw_priority, 0);
    EXPECT_THAT(objects.getSpawnNpcList(), ElementsAre("a", "a"));
    EXPECT_EQ(objects.getGameObjectData("unknown").skill.type, SkillId::None);
}

TEST_F(Tables, WeaponsGrowByLevelAndAreListedInOrder)
{
    setRows("weapon", {"id=c, equip_type=prisoner, order_index=1, damage=10, damage_per_level=20, debuff_duration=1.5, "
                       "debuff_duration_per_level=0.25, open_episode=2, ammo_attribute=ice, buy_lifestone=7, "
                       "upgrade_gold=100, upgrade_gold_per_level=15, upgrade_prisoner_per_level=50",
                       "id=b, equip_type=prisoner, order_index=2, equip_pos=0",
                       "id=a, equip_type=prisoner, order_index=2", "id=d, equip_type=Prisoner"});
    startGame();
    const auto troops = qnWeaponManager::getInstance()->getWeaponListHasEquipType(EquipType::Prisoner);
    ASSERT_EQ(troops.size(), 3U);
    // Sorted by order_index, and the two that share 2 come out as a, b although the file has b
    // first. The row with the capital P is left out.
    EXPECT_EQ(troops[0].id + troops[1].id + troops[2].id, "cab");
    EXPECT_EQ(troops[1].equip_pos, -1);
    EXPECT_EQ(troops[2].equip_pos, 0);

    const qnWeaponData& weapon = troops[0];
    // Damage grows by a percentage of its base, from level 1 on: 10 x (1 + 2 x 20 / 100) = 14. The
    // duration grows by plain addition: 1.5 + 2 x 0.25 = 2.
    EXPECT_FLOAT_EQ(weapon.getDamage(3), 14);
    EXPECT_FLOAT_EQ(weapon.getDebuffDuration(3), 2);
    EXPECT_EQ(weapon.ammo_attribute, DAMAGE_TYPE_ICE);
    EXPECT_EQ(weapon.price.getBuyAsset(), qnGameResourceData(0, 0, 7));
    // Upgrade prices count from level 2: 100 + (4 - 2) x 15 = 130, and level 1 gives 100 - 15 =
    // 85. A growth without a base price, as for prisoners here, adds nothing, and too large a
    // price stops at INT_MAX.
    EXPECT_EQ(weapon.price.getUpgradeAsset(4), qnGameResourceData(130));
    EXPECT_EQ(weapon.price.getUpgradeAsset(1), qnGameResourceData(85));
    EXPECT_EQ(weapon.price.getUpgradeAsset(INT_MAX), qnGameResourceData(INT_MAX));

    EXPECT_TRUE(weapon.isLockedCurrentProgress());
    progress().setClearRegion(100);
    EXPECT_FALSE(weapon.isLockedCurrentProgress());
}

TEST_F(Tables, StageListsTakeOnlyWholeGroups)
{
    setRows("object", {"id=a, object_type=spawn", "id=b, object_type=spawn", "id=c"});
    // Lists are read in groups, twos for boss and fours for wave, and a rest that fills no group
    // is dropped: y, and b;2;4. The columns a, b and c are object ids. With a at 0 and c not a
    // spawn, b alone is listed.
    setRows("stage", {"id=1, a=0, b=0.5, c=9, hp_up=30;5, boss=x;-1;y, boss_hide_wave=3;a;b, zone_size=3.9, "
                      "wave=a;1.9;2.5;3;b;2;4, play_type=endless, field_type=sky, clear_gold=1, clear_prisoner=2, "
                      "clear_lifestone=3, clear_stone=4, retry_clear_gold=5",
                      "id=2, hp_up=1;2;3, boss=x, boss_hide_wave=3, zone_size=1e30, play_type=other"});
    startGame();
    const qnStageData& full = qnStageManager::getInstance()->getStageData("1");
    EXPECT_THAT(full.npcList, ElementsAre(FieldsAre("b", 0.5f)));
    EXPECT_THAT(full.bossList, ElementsAre(FieldsAre("x", -1)));
    EXPECT_THAT(full.waveList, ElementsAre(FieldsAre("a", 1, 2.5f, 3)));
    EXPECT_THAT(full.bossHideWaveIds, ElementsAre("a", "b"));
    EXPECT_THAT(std::tie(full.bossHideWaveCount, full.zone_size, full.hpUpInterval, full.hpUpPercent),
                FieldsAre(3, 3, 30, 5));
    EXPECT_THAT(std::tie(full.play_type, full.field_type), FieldsAre(PlayType::Endless, FieldType::Sky));
    EXPECT_EQ(full.clearReward, qnGameResourceData(1, 2, 3, 4));
    EXPECT_EQ(full.retryReward, qnGameResourceData(5));

    const qnStageData& odd = qnStageManager::getInstance()->getStageData("2");
    EXPECT_THAT(odd.bossList, IsEmpty());
    // Three numbers in hp_up are not a pair, so the interval is 99999, and 1e30 is held at
    // INT_MAX.
    EXPECT_THAT(std::tie(odd.bossHideWaveCount, odd.zone_size, odd.hpUpInterval, odd.play_type),
                FieldsAre(0, INT_MAX, 99999, PlayType::Normal));
}

TEST_F(Tables, RegionsAreListedByDivisionInFileOrder)
{
    setTable("region", "id,map_division\n7,3\n2,1\n191,3\n5,3\n7,1");
    startGame();
    // Region 5 is in division 3. The second row for 7 says 1 but is listed along with the first,
    // and 191 is not accepted at all.
    EXPECT_THAT(qnRegionManager::getInstance()->getRegionIdListByProgressRegion(5), ElementsAre(7, 5, 7));
    EXPECT_EQ(qnRegionManager::getInstance()->getRegionData(191).id, 0);
}

TEST_F(Tables, EffectsHaveABlendAndAScale)
{
    using enum rt::BlendFactor;
    // Sizes are percentages, so 150 gives 1.5, and a size that is not a number gives 0. The
    // capital in Screen makes it an unrecognised word, whose blend differs from that of an unknown
    // id.
    setTable("effect", "id,effect,size\na,linear_dodge,150\nb,multiply,100\nc,screen,100\nd,Screen,x");
    startGame();
    const auto effect = [](const char* id) { return qnEffectManager::getInstance()->getEffectData(id); };
    EXPECT_THAT(effect("a"), FieldsAre(FieldsAre(One, One), 1.5f));
    EXPECT_THAT(effect("b").blend, FieldsAre(DstColor, OneMinusSrcAlpha));
    EXPECT_THAT(effect("c").blend, FieldsAre(OneMinusDstColor, One));
    EXPECT_THAT(effect("d"), FieldsAre(FieldsAre(One, OneMinusSrcAlpha), 0));
    EXPECT_THAT(effect("unknown"), FieldsAre(FieldsAre(SrcAlpha, OneMinusSrcAlpha), 1));
}

TEST_F(Tables, TheShopTakesItsBuildingLinesByPosition)
{
    // The @ rows carry no names and count by their order, in which the # row takes no place. The
    // third @ row is the mine's, with 8 hours, 30 stones and a product size of 500.
    setTable("shop", "index,currency,type\n@,9\n@,1\n#,2\n@,8,0,30,500\n@,4\n@,5\n@,9\n"
                     "5,ad,parts_draw\n5,gold,gold\n6,Gold,other");
    startGame();
    const qnShop& shop = *qnShop::getInstance();
    std::vector<int> hours;
    // Goes one step past both ends of the kinds, where 0 is expected.
    for (int kind = -1; kind <= BuildingKind::Count; ++kind)
        hours.push_back(shop.getProduceTimeHour(kind));
    EXPECT_THAT(hours, ElementsAre(0, 8, 0, 5, 4, 1, 0));
    EXPECT_EQ(shop.getRequireStoneForConstructBuilding(BuildingKind::Mine), 30);
    EXPECT_EQ(shop.getProductSizeWhenComplete(BuildingKind::Mine), 500);
    EXPECT_EQ(shop.getShopItem(5).currency, CURRENCY_AD);
    EXPECT_EQ(shop.getShopItem(5).type, ShopItemType::PartsDraw);
    EXPECT_EQ(shop.getShopItem(6).currency, Resource::None);
    EXPECT_EQ(shop.getShopItem(999).index, 0);
}

TEST(CinemaScenes, SomeStagesHaveNoClosingSceneOfTheirOwn)
{
    EXPECT_THAT(getCinemaSceneFile("30", false), FieldsAre("scene/scene_30_start.xml", 51));
    EXPECT_THAT(getCinemaSceneFile("30", true), FieldsAre("scene/scene_30_end.xml", 50));
    // Stage 100 gets its start scene at the end as well. An empty name with -1 means that there is
    // no scene.
    EXPECT_THAT(getCinemaSceneFile("100", true), FieldsAre("scene/scene_100_start.xml", 56));
    EXPECT_THAT(getCinemaSceneFile("31", true), FieldsAre("", -1));
    EXPECT_THAT(getCinemaSceneFile("32", false), FieldsAre("", -1));
}

} // namespace
