// Everything that the battle code can do is met somewhere in play.

#include "engine/util/qnLib.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/tables/qnRegionManager.h"
#include "tests/game/battle/baked/BakedBattleTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using Words = std::set<std::string>;

/// Gathers what the stages that open, and the weapons that can be had, bring into a battle.
struct ReachTest : BakedBattleTest {
    // Does the whole walk before a test body runs, so the tests only read finished sets.
    // GoogleTest builds a new fixture for each test, so nothing carries over between them.
    ReachTest()
    {
        for (int region = 1; region <= EPISODE_2_LAST_REGION; ++region)
            reachStage(qnRegionManager::getInstance()->getRegionData(region).stage_id);
        for (const char* id : {StageId::MINI_REGIONS[MiniRegion::First], StageId::MINI_REGIONS[MiniRegion::Second],
                               StageId::BOSS_INVADE, StageId::DEEP_DUNGEON})
            reachStage(id);

        const qnWeaponManager& weapons = *qnWeaponManager::getInstance();
        // Fetched by id, as the loop below takes just the three equip types it names.
        reachWeapon(weapons.getWeaponData("main_0"));
        for (const EquipType type : {EquipType::Skill, EquipType::Prisoner, EquipType::Hero})
            std::ranges::for_each(weapons.getWeaponListHasEquipType(type), [&](auto& row) { reachWeapon(row); });
        reachUnit("tower_0");
        reachUnit("tower_1");
    }

    static const qnGameObjectData& rowOf(std::string_view id)
    {
        return qnGameObjectManager::getInstance()->getGameObjectData(id);
    }

    void reachStage(const std::string& id)
    {
        const qnStageData& row = qnStageManager::getInstance()->getStageData(id);
        // Catches a lookup that comes back with some other row. The check is not fatal, so the
        // walk goes on with whatever row it got.
        EXPECT_EQ(row.id, id);
        playTypes.insert(row.play_type);
        reachWeapon(qnWeaponManager::getInstance()->getWeaponData(row.use_weapon));
        const auto reachAll = [&](const auto& list) {
            for (const auto& entry : list)
                reachUnit(entry.npcId);
        };
        reachAll(row.npcList);
        reachAll(row.waveList);
        reachAll(row.bossList);
        for (const std::string& escort : row.bossHideWaveIds)
            reachUnit(escort);
    }

    // Passes param1 on as if it were a unit id, whatever the weapon type uses it for.
    void reachWeapon(const qnWeaponData& row)
    {
        weaponTypes.insert(row.weapon_type);
        reachUnit(row.param1);
    }

    /// A parameter that names no unit leads nowhere.
    void reachUnit(const std::string& id)
    {
        const qnGameObjectData& row = rowOf(id);
        // The insert both records the unit and tells whether it was known already. That ends the
        // walk when rows name each other in a ring: if A turns into B and B into A, the second
        // visit to A fails to insert and returns. The test for an empty row has to come first, or
        // ids without a row would land in units.
        if (row.id.empty() || !units.insert(id).second)
            return;
        aiTypes.insert(row.ai_type);
        skills.insert(row.skill.type);
        moveTypes |= row.move_type;
        aiActions |= row.ai_action_type;
        // Here the word must match exactly, while the skill parameter below needs only the prefix,
        // so global_debuff_23 is taken there too. Both the word and the debuff it carries go into
        // the one set.
        if (row.ai_param1 == "global_debuff")
            debuffs.insert({row.ai_param1, row.ai_param2});
        if (row.skill.skill_1_param1.starts_with("global_debuff"))
            debuffs.insert({row.skill.skill_1_param1, row.skill.skill_1_param2});
        for (const std::string& next : {row.transform_to, row.ai_transform_to, row.ai_param1, row.skill.skill_1_param1})
            reachUnit(next);
    }

    // Works in one direction: each wanted word must have been reached, but further words in the
    // set pass unnoticed. One expectation per word lets a single run report all that are missing.
    static void expectAll(const Words& reached, std::string_view wanted)
    {
        for (const std::string& word : qnLib::Tokenize(wanted, " "))
            EXPECT_TRUE(reached.contains(word)) << word << " is never met";
    }

    Words units, aiTypes, weaponTypes, debuffs;
    std::set<PlayType> playTypes;
    std::set<SkillId> skills;
    int moveTypes = 0;
    int aiActions = 0;
};

TEST_F(ReachTest, EveryWayToFightIsMet)
{
    expectAll(aiTypes, "normal ufo build ladder_up wander cave cave_normal cave_wander rescue fall_down heli bunker "
                       "target_shielder rain_bomb ony_move_attack time_stop defender assault assault_normal "
                       "assault_heal assault_bomb assault_33 assault_npc_126");
    expectAll(
        aiTypes,
        "boss_elephant boss_mukity boss_mukity_2 boss_mukity_3 boss_drill boss_mole boss_crocodile "
        "boss_bokruk1 boss_bokruk2 boss_priate_ship boss_servant boss_snowman boss_squid boss_molamola boss_dragon");
    expectAll(debuffs, "global_debuff global_debuff_23 global_debuff_114 "
                       "enemy_hp enemy_att break_touch break_type_1 mirror_touch");
    // Covers the numeric values from 0 up to and including Center.
    for (int skill = 0; skill <= static_cast<int>(SkillId::Center); ++skill)
        EXPECT_TRUE(skills.contains(static_cast<SkillId>(skill))) << "skill " << skill << " is never met";

    // Unlike the word lists, the masks must be equal, so a flag that turns up without being listed
    // fails as well as one that is missing.
    EXPECT_EQ(moveTypes,
              getMoveTypeByString("ground;water;fly;fall;ladder;horz;vert;angle;bee;spring;tower_ground;tower_air"));
    EXPECT_EQ(aiActions, getAiActionType("hit_and_move;hit_and_move_far;hit_and_runaway;hit_and_run;hit_and_out;"
                                         "hit_times_and_fast_out;hit_and_transform_to;wander_and_attack;wander_far;"
                                         "boom_when_no_enemy;reflect"));
}

TEST_F(ReachTest, EveryWayToPlayIsMet)
{
    // A std::set is read in ascending order, so the types must be listed in the order of their
    // enum values. The match is exact: one more type in play fails too.
    EXPECT_THAT(playTypes,
                testing::ElementsAre(PlayType::Normal, PlayType::Hero, PlayType::Endless, PlayType::BossInvade));
    expectAll(weaponTypes, "gun ammo stun laser floor focus prison finger nuclear transform assault "
                           "fill_magic ammo_magic direct_magic hero_skill");
}

TEST_F(ReachTest, NeighbouringRegionsDrawOnDifferentUnits)
{
    // Gathers ids into a set, so two regions that differ only in the order or number of their
    // spawns count as the same.
    const auto unitsOf = [](int region) {
        Words drawn;
        for (const qnNpcSpawnData& entry : qnStageManager::getInstance()->getStageData(std::to_string(region)).npcList)
            drawn.insert(entry.npcId);
        return drawn;
    };
    for (int region = 2; region <= EPISODE_2_LAST_REGION; ++region)
        EXPECT_NE(unitsOf(region), unitsOf(region - 1)) << "regions " << region - 1 << " and " << region;
}

TEST_F(ReachTest, EveryBossCanInvadeTheBase)
{
    const qnStageManager& stages = *qnStageManager::getInstance();
    const int zones = stages.getStageData(StageId::BOSS_INVADE).zone_size;
    // Stops one short, so the bosses of the last region are not held to this limit.
    for (int region = 1; region < EPISODE_2_LAST_REGION; ++region) {
        for (const qnBossSpawnData& boss : stages.getStageData(std::to_string(region)).bossList)
            EXPECT_LE(boss.zone, zones) << boss.npcId << " waits in a zone that the invasion lacks";
    }
}

TEST_F(ReachTest, TheUnitsThatTheCodeNamesFitTheirCases)
{
    expectAll(units, "tower_0 tower_1 npc_28 npc_29 npc_33 npc_34_1 npc_34_2 npc_108_1 npc_120 npc_211 npc_215");
    EXPECT_TRUE(rowOf("npc_4").can_in_bunker);
    for (const char* flyer : {"npc_33", "npc_34_1", "npc_34_2"})
        EXPECT_TRUE(rowOf(flyer).move_type & MoveType::Fly) << flyer;
    EXPECT_EQ(rowOf("npc_108_1").ai_param1, "transport");
    EXPECT_EQ(rowOf("npc_120").ai_param2, "break_touch");

    // The two bodies that never invade the base are those of sea bosses, which cannot come ashore.
    const qnStageManager& stages = *qnStageManager::getInstance();
    for (const std::string_view vessel : {"npc_203", "npc_206"}) {
        // Counts the matches, because the water check inside the loops would pass without testing
        // anything if no boss wore this body. Bosses are matched by sprite_id, not by their own
        // id.
        int guarded = 0;
        for (int region = 1; region <= EPISODE_2_LAST_REGION; ++region) {
            const qnStageData& row = stages.getStageData(std::to_string(region));
            for (const qnBossSpawnData& boss : row.bossList) {
                if (rowOf(boss.npcId).sprite_id == vessel) {
                    ++guarded;
                    EXPECT_EQ(row.field_type, FieldType::Water) << vessel << " in region " << region;
                }
            }
        }
        EXPECT_GT(guarded, 0) << vessel << " guards no region";
    }
}

} // namespace
