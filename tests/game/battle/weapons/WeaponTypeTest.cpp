// What marks each weapon type out. The gun and the hero skills have files of their own.

#include "engine/sprite/qnSprite.h"
#include "game/data/ids/UpgradeTypes.h"
#include "game/data/tables/AppConst.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace {

using test::Unit;
using testing::ElementsAre;

// 30 above the first enemy's position: a touch here lands on that enemy, but a damage area of 5
// does not reach its position.
constexpr rt::Vec2 POINT{600, 215};

/// Four enemies of 100 health: one under the point, and one each beside it, far to its right and high above it.
struct Range : test::HeadlessBattle {
    Range()
    {
        addRow("sheep", "dummy");
        // Gives the dummy what the transform and prison cases need: a row to turn into and a
        // certain capture.
        addRow("dummy", "dummy", "transform_to=sheep, to_prisoner_ratio=100");
        // All magics get the same values, so the cases differ by the kind of magic and not by its
        // strength.
        setUpgradeSheet("upgrade_magic", 11,
                        std::vector(Magic::Count, std::vector<float>{0, 0, 0, 0, 0, 0, 0, 50, 100}));
        // In percent of the weapon's damage: the extra shot of a nuclear weapon deals 30 on top of
        // the 10 of its blast, which makes the 40 in the table.
        nuke_damage = 300;
        startBattle();
        for (const rt::Vec2& pos : {rt::Vec2(600, 185), rt::Vec2(690, 200), rt::Vec2(880, 185), rt::Vec2(600, 480)})
            enemies.push_back(spawn("dummy", pos));
    }

    // Follows the order of enemies, so the result can be compared with a case's damage as a whole.
    std::vector<float> damageTaken() const
    {
        std::vector<float> taken;
        for (const Unit& enemy : enemies)
            taken.push_back(100 - enemy->getHealth());
        return taken;
    }

    // Kept in the order of spawning, since the table and its checks pick them by index.
    std::vector<Unit> enemies;
};

struct WeaponCase {
    const char* name;
    /// Its damage is 10.
    qnWeaponData row;
    /// A second after one use: under the point, beside it, far to its right, high above it.
    std::vector<float> damage;
    // Does nothing unless a case has more to look at than the damage.
    std::function<void(Range&)> check = [](Range&) {};
};

// GoogleTest also builds the test's name from this output, so each name must be unique and made of
// letters, digits and underscores only.
void PrintTo(const WeaponCase& c, std::ostream* out)
{
    *out << c.name;
}

// Seen from the point, the enemies are about 30, 91, 282 and 265 away. A range of 50 therefore
// holds the first, 100 or 150 the first two, a sight of 270 all but the third, and 300 all four.
// Beams also need the right direction: "h" misses the high enemy and "v" the two at the sides.
// Where shots and area both strike, their damage adds up, as in the 20 of the floor.
const WeaponCase WEAPON_CASES[] = {
    {"PlainHitsWhatIsTouchedEvenOutsideItsArea", {.damage_range = 5}, {10, 0, 0, 0}},
    {"FocusHitsOnlyItsArea", {.weapon_type = "focus", .damage_range = 5}, {0, 0, 0, 0}},
    {"FingerHitsTheNearestFew",
     {.weapon_type = "finger", .damage_range = 999, .damage_target_count = 2},
     {10, 10, 0, 0}},
    {"StunHoldsWhatItHurts",
     {.weapon_type = "stun", .debuff_duration = 2, .damage_range = 100, .effect_probability = 100},
     {10, 10, 0, 0},
     [](Range& range) {
         // The look comes one second after the use, within the 2 seconds of the stun.
         EXPECT_FALSE(range.enemies[1]->isCanAction());
         EXPECT_TRUE(range.enemies[2]->isCanAction());
     }},
    {"TransformChangesWhatItHurts",
     {.weapon_type = "transform", .damage_range = 50, .effect_probability = 100},
     {10, 0, 0, 0},
     [](Range& range) {
         // The new unit takes over the health that the hit left, 100 - 10, and does not start
         // afresh.
         ASSERT_EQ(range.unitsOf("sheep").size(), 1u);
         EXPECT_EQ(range.unitsOf("sheep")[0]->getHealth(), 90);
         EXPECT_EQ(range.unitsOf("dummy").size(), 3u);
     }},
    {"PrisonCapturesWhatItKills",
     {.weapon_type = "prison", .damage_target_count = 1, .effect_probability = 100},
     {10, 0, 0, 0},
     [](Range& range) {
         // Health of 1 makes the next hit of 10 a kill, and both chances are 100, so the capture
         // is certain. The wait gives the prisoner time to be counted.
         range.enemies[0]->setHealth(1);
         range.tap(POINT);
         range.runFor(3);
         EXPECT_EQ(range.save().getAsset(Resource::Prisoner), 1);
     }},
    {"LevelBeam", {.weapon_type = "laser", .param1 = "h", .damage_range = 300}, {10, 10, 10, 0}},
    {"CrossedBeamsHitOnceAtTheCrossing",
     {.weapon_type = "laser", .param1 = "hv", .damage_range = 300},
     {10, 10, 10, 10}},
    {"BeamOfNoDirection", {.weapon_type = "laser", .param1 = "x", .damage_range = 300}, {0, 0, 0, 0}},
    {"BeamCarriedByAShot",
     {.weapon_type = "laser", .param1 = "v", .damage_range = 300, .ammo = "ammo_1", .ammo_fire_size = 1},
     {10, 0, 0, 10}},
    {"AmmoFliesAtWhatIsTouched", {.weapon_type = "ammo", .ammo_fire_size = 3}, {30, 0, 0, 0}},
    {"AmmoSeeksEachEnemyInSight",
     {.weapon_type = "ammo", .eye_sight = 270, .ammo_move = 1, .ammo_fire_size = -1},
     {10, 10, 0, 10}},
    {"FloorHitsTheAreaAndShoots", {.weapon_type = "floor", .damage_range = 100, .ammo_fire_size = 1}, {20, 20, 0, 0}},
    {"NuclearShootsAtItsOwnStrength",
     {.weapon_type = "nuclear", .damage_range = 50, .effect_probability = 100, .ammo_fire_size = 1},
     {40, 0, 0, 0}},
    {"NuclearShootsOnlyByChance", {.weapon_type = "nuclear", .damage_range = 50, .ammo_fire_size = 1}, {10, 0, 0, 0}},
    {"DirectMagicDrainsLife",
     {.weapon_type = "direct_magic", .param3 = "2", .damage_range = 100},
     {10, 10, 0, 0},
     [](Range& range) {
         // Starts from a known value, so the gain of 10 within the next 2 seconds can be read off
         // directly.
         range.tower().setHealth(100);
         range.runFor(2);
         EXPECT_EQ(range.tower().getHealth(), 110);
     }},
    {"AmmoMagicFallsFromTheSkyAndFreezes",
     {.weapon_type = "ammo_magic", .param1 = "magic_target", .param3 = "3", .damage_range = 150, .ammo_fire_size = 1},
     {10, 10, 0, 0},
     [](Range& range) { EXPECT_NE(range.enemies[0]->findDebuff("debuff_freeze"), nullptr); }},
    {"FillMagicStandsOnTheWindowsEdge",
     {.weapon_type = "fill_magic", .param3 = "7", .damage_range = 300, .use_effect = "loop"},
     {10, 10, 10, 10},
     [](Range& range) {
         // The effect is a child of the scene and not of the map, and the last one drawn. It takes
         // its x from the point but stands at y 0.
         auto* effect = dynamic_cast<qnSprite*>(range.scene().getChildrenInDrawOrder().back());
         ASSERT_NE(effect, nullptr);
         EXPECT_EQ(effect->getPosition(), rt::Vec2(600, 0));
         EXPECT_EQ(effect->getCurrentSprite()->getScale(), 1.25f);
     }},
};

// Each case gets a new Range, so damage and captures do not carry over.
struct WeaponTypeTest : testing::TestWithParam<WeaponCase>, Range {};

INSTANTIATE_TEST_SUITE_P(Each, WeaponTypeTest, testing::ValuesIn(WEAPON_CASES), testing::PrintToStringParamName());

TEST_P(WeaponTypeTest, StrikesInItsOwnWay)
{
    // A copy, because the parameter is const and shared. What is the same for each case is filled
    // in here; with a damage of 10 the expected figures count hits.
    qnWeaponData row = GetParam().row;
    row.damage = 10;
    row.ammo_speed = 1000;
    qnWeapon& weapon = equip(row);
    // Magic is used directly at the point, the other weapons through a touch.
    if (row.weapon_type.ends_with("magic"))
        weapon.useWeapon(POINT);
    else
        tap(POINT);
    runFor(1);
    // Compared before the check runs, since a check may change health or strike again.
    EXPECT_EQ(damageTaken(), GetParam().damage);
    GetParam().check(*this);
}

struct StrikeOnTheDyingTest : testing::Test, Range {};

TEST_F(StrikeOnTheDyingTest, NoOneIsTransformedAfterDeath)
{
    equip({.weapon_type = "transform", .damage = 10, .damage_range = 100, .effect_probability = 100});
    // The hit of 10 kills this one, so it is dead by the time it would change.
    enemies[0]->setHealth(5);
    tap(POINT);
    runFor(0.15f);
    // This enemy is in the area too, but dies by command shortly after the tap, before the change
    // has come. Two dummies out of reach remain.
    enemies[1]->setMessage(qnMessage(UnitCommand::Dead));
    runFor(1);
    EXPECT_TRUE(unitsOf("sheep").empty());
    EXPECT_EQ(unitsOf("dummy").size(), 2u);
}

struct WeaponSpreadTest : testing::Test, test::HeadlessBattle {
    /// The clockwise headings of the shots of a tap on the empty sky.
    std::vector<long> headingsOf(const std::string& pattern, int count)
    {
        // A new battle for each pattern, so shots of the last one are not counted again. It has no
        // enemies, which leaves the tap without a target.
        startBattle();
        equip({.weapon_type = "ammo",
               .param1 = pattern,
               .param2 = "10",
               .ammo = "ammo_1",
               .ammo_fire_size = count,
               .ammo_speed = 100});
        tap({500, 400});
        std::vector<long> headings;
        for (const qnObject* shot : objectsOf(BattleObjectType::Projectile))
            headings.push_back((std::lround(shot->getSprite()->getCurrentSprite()->getRotation()) + 360) % 360);
        return headings;
    }
};

TEST_F(WeaponSpreadTest, WithNothingUnderTheFingerShotsFormARingOrAForwardFan)
{
    // Four shots share the full circle in steps of 90. The fan keeps its middle shot straight
    // ahead with the others 10 to each side, and 90 clockwise is straight down.
    EXPECT_THAT(headingsOf("", 4), ElementsAre(0, 270, 180, 90));
    EXPECT_THAT(headingsOf("angle_5", 3), ElementsAre(350, 0, 10));
    EXPECT_EQ(headingsOf("to_ground", 4).front(), 90);
}

struct TroopWeaponTest : testing::Test, test::HeadlessBattle {
    // Enough for two summons at 2 prisoners each, as the save keeps its assets when summon starts
    // another battle.
    TroopWeaponTest() { save().addAsset(Resource::Prisoner, 5); }

    // Replaces the troop's row and starts a new battle, so units from an earlier call must not be
    // used afterwards.
    qnUnitList summon(const std::string& cells, const std::string& count = "")
    {
        addRow("troop", "soldier", cells);
        startBattle();
        enemy = spawn("dummy", {450, 185});
        qnWeapon& weapon = equip({.weapon_type = "assault",
                                  .param1 = "troop",
                                  .param2 = count,
                                  .require_prisoner = 2,
                                  .cooltime = 5,
                                  .damage = 25,
                                  .health = 70,
                                  .debuff_duration = 2});
        weapon.selectWeapon(0);
        // The second selection comes at once, within the cooldown of 5 seconds. It must bring no
        // more troops and cost nothing.
        weapon.selectWeapon(0);
        return unitsOf("troop");
    }

    Unit enemy;
};

TEST_F(TroopWeaponTest, TroopsArePaidOnceAndHaveTheWeaponsStrength)
{
    const qnUnitList fliers = summon("move_type=fly", "4");
    ASSERT_EQ(fliers.size(), 4u);
    // 5 - 2: paid once for the whole group of four, and not for each troop or each selection.
    EXPECT_EQ(save().getAsset(Resource::Prisoner), 3);
    EXPECT_EQ(fliers[0]->getFaction(), Faction::Player);
    EXPECT_EQ(fliers[0]->getHealth(), 70);
    // The fliers spread over the height of the sky, from 166 for the first to 439 for the last.
    EXPECT_EQ(fliers[0]->getPos().y, 166);
    EXPECT_EQ(fliers[3]->getPos().y, 439);

    // Without a count a single troop comes. Its hit takes the weapon's 25, so 100 falls to 75.
    ASSERT_EQ(summon("").size(), 1u);
    ASSERT_TRUE(runUntil([&] { return enemy->getHealth() < 100; }));
    EXPECT_EQ(enemy->getHealth(), 75);
}

TEST_F(TroopWeaponTest, ABombDropsAheadOfTheCastle)
{
    EXPECT_EQ(summon("ai_type=assault_bomb, skill_1=bomb, damage_range=100, move_speed=600").at(0)->getPos(),
              rt::Vec2(370, 640));
    // The bomb starts 80 to the side of the enemy, within its range of 100, and at a speed of 600
    // the second is enough to come down.
    runFor(1);
    EXPECT_EQ(enemy->getHealth(), 75);
}

TEST_F(TroopWeaponTest, AClockStopsTimeForAsLongAsItStands)
{
    qnDefaultObject* clock = summon("ai_type=time_stop").at(0);
    std::vector<std::string> order;
    // Looked at while the clock still stands, because the unit is gone once its time is up.
    clock->forEachGameComponent([&](const qnObjectComponent& each) { order.push_back(each.getName()); });
    EXPECT_THAT(order, testing::ElementsAre("move", "duration_life", "ai")) << "its time counts down before it acts";
    // The weapon's debuff_duration of 2 is the clock's lifetime: at 1.9 seconds the enemy is still
    // held, and at 2.1 both the clock and its hold are gone.
    runFor(1.9f);
    EXPECT_FALSE(enemy->isCanAction());
    EXPECT_EQ(unitsOf("troop").size(), 1u);
    runFor(0.2f);
    EXPECT_TRUE(enemy->isCanAction());
    EXPECT_EQ(unitsOf("troop").size(), 0u);
}

} // namespace
