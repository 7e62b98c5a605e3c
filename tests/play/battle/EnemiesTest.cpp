/*
 * Sets enemies, three of a kind, on an otherwise empty field and checks both sides of the fight.
 * listAppearances() gathers the pairs of enemy and field type from the stage table, and
 * enterEmptyField() prepares a region of that type. The group is first left alone, so that it can
 * hurt the castle, and then tapped at until nothing lives or the taps run out. The castle's huge
 * health keeps it standing for the whole test, and any loss from it is the proof of harm.
 */
#include "game/battle/hero/qnTowerHero.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "tests/play/BattlePlayTest.h"

#include <algorithm>
#include <map>

namespace {

constexpr int LAST_REGION = 190;
constexpr int GROUP_SIZE = 3;
constexpr double UNOPPOSED_SECONDS = 35;
constexpr int MOST_TAPS = 600;
// With 600 taps at most, a group has 150 seconds to be beaten.
constexpr double TAP_SECONDS = 0.25;
// In seconds, far beyond the 35 unopposed and 150 under fire that a group can take, so nothing
// timed with it falls due.
constexpr float NEVER = 9999;
// Floats near a million are a sixteenth apart, so even a hit of one point still lowers this
// health.
constexpr float ENDLESS_HEALTH = 1e6f;
/// From the castle: just clear of the turret, and short of the buttons at the right edge.
constexpr float NEAREST_AIM = 55;
constexpr float FURTHEST_AIM = 820;
// Unlike the two above, this is a height on the map and not a distance from the castle.
constexpr float HIGHEST_AIM = 550;

/// Plays the game's own enemies, one kind at a time, against a new player's turret.
class EnemiesTest : public BattlePlayTest {
protected:
    using Appearance = std::pair<std::string, FieldType>;

    /// Each enemy on each kind of field that a region puts it on, with the first region of that kind.
    static std::map<Appearance, int> listAppearances()
    {
        std::map<FieldType, int> arenas;
        std::map<Appearance, int> found;
        for (int region = 1; region <= LAST_REGION; ++region) {
            const qnStageData& row = qnStageManager::getInstance()->getStageData(std::to_string(region));
            // emplace keeps the entry that is already there and returns it. If regions 1 and 2
            // share a field type, region 2 gets 1 as its arena too.
            const int arena = arenas.emplace(row.field_type, region).first->second;
            // An enemy can be named in several regions and in more than one of the three lists;
            // the map keeps one entry for it per field type, and the arena written is the same
            // each time.
            for (const qnNpcSpawnData& npc : row.npcList)
                found[{npc.npcId, row.field_type}] = arena;
            for (const qnWaveSpawnData& wave : row.waveList)
                found[{wave.npcId, row.field_type}] = arena;
            for (const std::string& id : row.bossHideWaveIds)
                found[{id, row.field_type}] = arena;
        }
        return found;
    }

    /// The region's field with nothing on it, and without the hero, who would shoot unbidden.
    void enterEmptyField(int region)
    {
        enterRegion(region);
        const qnStageData& row = stage().getCurrentStageData();
        // The region is entered first for its scenery, and its stage is then replaced. The new
        // data is filled in before initStage runs, so it does not depend on what the call does to
        // the current row. No enemies are listed in it.
        stage().initStage({.id = row.id,
                           .field_type = row.field_type,
                           .spawn_gap = NEVER,
                           .spawn_reduce_duration = NEVER,
                           .zone_size = row.zone_size,
                           .zone_width = row.zone_width,
                           .play_time_air = NEVER,
                           .warp_time = NEVER,
                           .play_time_land = NEVER,
                           .npc_health = 100,
                           .npc_power = 100,
                           .tranport_count = 2});
        // The hero is a child of the castle and is found by his type. The result is used without a
        // check, so the region must be one where he is present.
        const auto& parts = tower().getChildren();
        (*std::ranges::find_if(parts, [](rt::Node* part) {
            return dynamic_cast<qnTowerHero*>(part) != nullptr;
        }))->removeFromParent();
        // The maximum goes first, so the health set next is not above it.
        tower().setMaxHealth(ENDLESS_HEALTH);
        tower().setHealth(ENDLESS_HEALTH);
    }

    /// The living, leftmost first.
    static qnUnitList enemies()
    {
        qnUnitList units = qnBattle::getAppObjectManager()->getUnits();
        // The list is a copy, so the dead and the castle's own side can be dropped without
        // touching the battle.
        std::erase_if(units, [](const auto* unit) { return unit->getFaction() != Faction::Enemy || unit->isDead(); });
        std::ranges::stable_sort(units, {}, [](const auto* unit) { return unit->getPos().x; });
        return units;
    }

    /// Those that ask for taps come first, since they may shield the rest.
    void tapAnEnemy()
    {
        qnUnitList targets = enemies();
        // An enemy that takes no damage at the moment would only waste the tap.
        std::erase_if(targets, [](const auto* unit) { return !unit->isReceiveDamage(); });
        // The stable partition keeps the order from left to right within both groups, so of those
        // that ask for taps the leftmost is still hit first.
        std::stable_partition(targets.begin(), targets.end(),
                              [](const auto* unit) { return unit->isNeedShowouchMe(); });
        // Nothing can be hurt just now; the caller waits and tries again on its next turn.
        if (targets.empty())
            return;
        rt::Vec2 aim = targets.front()->getPos() + targets.front()->getCenterPos();
        // With the castle at 100, an enemy at 120 is aimed at as if at 155, and one at 1000 as if
        // at 920.
        aim.x = std::clamp(aim.x, tower().getPos().x + NEAREST_AIM, tower().getPos().x + FURTHEST_AIM);
        aim.y = std::min(aim.y, HIGHEST_AIM);
        pilot().tap(qnBattle::getCurrentGameMap()->getScreenPosByMapPos(aim));
    }
};

TEST_F(EnemiesTest, EachDoesItsHarmAndCanBeBeatenOnEveryFieldThatItEnters)
{
    bootAtRegion(LAST_REGION);
    for (const auto& [appearance, region] : listAppearances()) {
        SCOPED_TRACE(appearance.first + " in region " + std::to_string(region));
        enterEmptyField(region);
        stage().spawnNpc(appearance.first, GROUP_SIZE, false);
        // Copied at once, while the group is sure to be there; after the long wait its members may
        // be gone.
        const qnGameObjectSkillData skill = enemies().front()->getGameObjectData().skill;

        pilot().wait(UNOPPOSED_SECONDS);
        // Enemies that heal, or whose skill does no damage, are not expected to hurt the castle,
        // but they still have to be beaten below.
        if (skill.damage > 0 && skill.type != SkillId::Heal) {
            EXPECT_LT(tower().getHealth(), ENDLESS_HEALTH);
        }

        for (int taps = 0; taps < MOST_TAPS && !enemies().empty(); ++taps) {
            tapAnEnemy();
            pilot().wait(TAP_SECONDS);
        }
        EXPECT_THAT(enemies(), testing::IsEmpty());
    }
}

} // namespace
