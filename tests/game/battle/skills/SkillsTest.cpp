/*
 * Runs each soldier skill in a real battle and checks the one effect that sets it apart. A table
 * row supplies the cells of a soldier's data row, its starting place and a check; one
 * parameterized test spawns the soldier and hands it to that check. A second suite does the same
 * for the ways a ranged shot can fly, with bounds on its first step instead of a function. Many
 * expected numbers follow from the plain soldier, who has 100 health and deals 10 damage.
 */
#include "game/battle/effects/qnFillScreenObject.h"
#include "game/battle/unit/qnField.h"
#include "tests/game/battle/unit/UnitTest.h"

namespace test {
namespace {

/// Puts an enemy soldier with that skill on the field and checks what marks the skill out.
struct SkillCase {
    const char* name; ///< The skill, and after a comma what else its row says.
    // Further cells, appended after the name and a comma. An empty string leaves a trailing comma
    // in the row, which is accepted.
    const char* cells;
    // A plain function pointer, so the table's lambdas cannot capture and get all they need
    // through the two arguments.
    void (*check)(UnitTest& t, qnDefaultObject* unit);
    rt::Vec2 pos = UnitTest::MIDFIELD;
};

// Waits for the first damage to the castle and measures the distance at that very moment, so it
// must be called before anything else has hurt it. A failed ASSERT leaves only this helper, and
// the calling check goes on.
void strikesFrom(UnitTest& t, const qnDefaultObject* unit, float nearest, float farthest)
{
    ASSERT_TRUE(t.towerGetsHurt());
    EXPECT_EQ(t.towerDamage(), 10);
    EXPECT_THAT(unit->getPos().x - t.TOWER_X, Between(nearest, farthest));
}

constexpr rt::Vec2 HIGH_UP{600, 450};

const SkillCase SKILL_CASES[] = {
    {"melee", "skill_effect=effect_5",
     [](UnitTest& t, qnDefaultObject* unit) {
         strikesFrom(t, unit, 72, 93);
         EXPECT_EQ(t.countSprites("effect_5"), 1);
     }},
    {"melee, fly_ratio=1", "",
     [](UnitTest& t, qnDefaultObject*) {
         const Unit victim = t.spawnSoldier("ai_type=time_stop, knock_distance=1", {400, 185}, Faction::Player);
         // The blow throws the victim up first. While it is in the air it can't be hit and still
         // has its full health.
         ASSERT_TRUE(t.runUntil([&] { return victim->getPos().y > 250; }));
         EXPECT_FALSE(victim->isReceiveDamage());
         EXPECT_EQ(victim->getHealth(), 100);
         // The 10 damage arrives with the landing, which is on the ground line and more than 300
         // to the left of where it stood.
         ASSERT_TRUE(t.runUntil([&] { return victim->getHealth() == 90; }));
         EXPECT_EQ(victim->getPos().y, GROUND_Y_MIN);
         EXPECT_LT(victim->getPos().x, 100);
         EXPECT_FALSE(t.towerGetsHurt(10));
     }},
    {"debuff", "", [](UnitTest&, qnDefaultObject* unit) { EXPECT_EQ(unit->getGameObjectSkill(), nullptr); }},
    {"lightning", "skill_range=300, projectile_id=ammo_3, npc_scale=200",
     [](UnitTest& t, qnDefaultObject* unit) {
         strikesFrom(t, unit, 370, 383);
         // The bolt is expected as the unit's newest child, so it is fetched right after the
         // strike, before another child can be added.
         const auto* bolt = static_cast<qnSprite*>(unit->getChildren().back().get());
         // The unit is drawn at scale 2, and its child with it: a width of 185 in the bolt's own
         // units covers 370 on the map, about the distance to the castle.
         EXPECT_THAT(bolt->getSpriteRect({}).width() * 2, Between(330, 400));
         t.runFor(0.7f);
         EXPECT_EQ(t.countSprites("ammo_3"), 0);
     }},
    {"lightning_bomb",
     "projectile_id=ammo_3, interval=2, skill_1_param1=35, collide_action=bomb, move_speed=80, skill_range=0",
     [](UnitTest& t, qnDefaultObject* unit) {
         t.runFor(2.1f);
         EXPECT_EQ(t.towerDamage(), 10);
         // It strikes without stopping, so the pose is still that of running.
         EXPECT_EQ(t.poseOf(unit), "run");
         ASSERT_TRUE(t.runUntil([=] { return unit->isDead(); }));
         // Two bolts of 10 on the way, then 35 from skill_1_param1 when it blows itself up at the
         // castle.
         EXPECT_EQ(t.towerDamage(), 10 + 10 + 35);
     }},
    {"line_attack", "skill_range=200, projectile_id=ammo_3",
     [](UnitTest& t, qnDefaultObject* unit) {
         strikesFrom(t, unit, 270, 273);
         EXPECT_EQ(t.countSprites("ammo_3"), 1);
     }},
    {"line_attack, skill_1_param1=vert", "move_type=fly;horz, skill_range=300, projectile_id=ammo_3",
     [](UnitTest& t, qnDefaultObject* unit) {
         strikesFrom(t, unit, -57, 57);
         EXPECT_EQ(unit->getPos().y, HIGH_UP.y);
     },
     HIGH_UP},
    {"bomb",
     "collide_action=bomb, damage_range=150, damage_target_count=0, move_type=fly;bee, attack_type=tower",
     [](UnitTest& t, qnDefaultObject* unit) {
         // The bomber goes for the tower only, but its blast has a range of 150 and no limit on
         // targets at a count of 0, so this unit is hurt as well.
         const Unit bystander = t.spawn("dummy", {210, 250}, Faction::Player);
         strikesFrom(t, unit, 0, 86);
         EXPECT_TRUE(unit->isDead());
         EXPECT_EQ(bystander->getHealth(), 90);
     },
     {1090, 400}},
    {"rect", "skill_1_param1=0;0;220;120, eye_sight=250",
     [](UnitTest& t, qnDefaultObject*) {
         const Unit inside = t.spawn("dummy", {450, 185}, Faction::Player);
         const Unit behind = t.spawn("dummy", {800, 185}, Faction::Player);
         ASSERT_TRUE(t.runUntil([&] { return inside->getHealth() == 90; }));
         EXPECT_EQ(behind->getHealth(), 100);
         EXPECT_EQ(t.countSprites("effect_58"), 1);
     }},
    {"heal", "move_type=water, attack_type=soldier, damage=20, skill_range=150",
     [](UnitTest& t, qnDefaultObject*) {
         const Unit patient = t.spawnDummy("health=200", {300, 230});
         t.hit(patient, {.damage = 150});
         // The hit leaves 50 of 200, and two heals of 20 bring it to 90.
         ASSERT_TRUE(t.runUntil([&] { return patient->getHealth() == 90; }));

         const Unit ally = t.spawn("dummy", {260, 185}, Faction::Player);
         t.hit(ally, {.damage = 50});
         t.hit(&t.tower(), {.damage = 500});
         // This healer's row has no attack_type=soldier. It mends the castle, taking its damage
         // from 500 down to 400, and leaves the wounded ally beside it at 50.
         t.spawnSoldier("skill_1=heal, skill_range=150, move_speed=0", {250, 185}, Faction::Player);
         ASSERT_TRUE(t.runUntil([&] { return t.towerDamage() == 400; }));
         EXPECT_EQ(ally->getHealth(), 50);
     }},
    {"whirlwind", "move_when_attack=1, interval=0.1",
     [](UnitTest& t, qnDefaultObject* unit) {
         // As after a rush, so that the middle of the screen is not the map's.
         t.tower().setPos({t.TOWER_X + 960, 185});
         // Castle and map move by the same 960, so the middle of the screen now lies at map x 960
         // + 480 = 1440. A skill that used 480 would stop in the wrong place.
         t.map().setMapPosition({-960, 0});
         unit->setPos({1500, 185});
         ASSERT_TRUE(t.towerGetsHurt());
         // Three times the usual 100 while it whirls. The speed must be back at 100 once it waits,
         // or the rush would last for good.
         EXPECT_EQ(unit->getMoveSpeed(), 300);
         ASSERT_TRUE(t.reaches(unit, AI_STATE_WAIT));
         EXPECT_THAT(960 + 480 - unit->getPos().x, Between(218, 262));
         EXPECT_EQ(unit->getMoveSpeed(), 100);
     }},
    {"coil", "",
     [](UnitTest& t, qnDefaultObject* unit) {
         strikesFrom(t, unit, -3, 3);
         t.runFor(0.5f);
         EXPECT_EQ(t.poseOf(unit), "attack_wait");
     }},
    {"center", "", [](UnitTest& t, qnDefaultObject* unit) { strikesFrom(t, unit, -10, 10); }},
    {"shark", "move_type=fly;angle, move_speed=220",
     [](UnitTest& t, qnDefaultObject* unit) {
         for (int bite = 0; bite < 4; ++bite) {
             ASSERT_TRUE(t.towerGetsHurt());
             // Walking at 220 covers only 66 in 0.3 seconds, less than the 160 where the nearer
             // band begins, so the shark has to be carried off to one side after its bite.
             t.runFor(0.3f);
             EXPECT_THAT(unit->getPos().x - t.TOWER_X, testing::AnyOf(Between(-500, -160), Between(1120, 1460)));
         }
     }},
    {"spawn", "skill_1_param1=dummy, skill_range=500, ai_param1=transport",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.appears("dummy"));
         // A transport lets its whole load out at once: three, from the tranport_count that the
         // test sets.
         EXPECT_EQ(t.unitsOf("dummy").size(), 3u);
         EXPECT_EQ(t.unitsOf("dummy")[0]->getPos(), unit->getFirePos());

         // The same row under this id unloads one by one. After the first archer come a second and
         // a third about 0.3 seconds apart, and the last round of the loop shows that it stops at
         // three.
         t.addRow("npc_108_1", unit->getGameObjectData().id, "skill_1_param1=archer");
         t.spawn("npc_108_1", t.MIDFIELD);
         ASSERT_TRUE(t.appears("archer"));
         for (const std::size_t count : {2, 3, 3}) {
             t.runFor(0.32f);
             EXPECT_EQ(t.unitsOf("archer").size(), count);
         }
     }},
    {"spawn_clone", "skill_1_param1=soldier, skill_1_param2=1;50;0, skill_range=500, firepos_y=300",
     [](UnitTest& t, qnDefaultObject*) {
         ASSERT_TRUE(t.appears("soldier"));
         const qnDefaultObject* clone = t.unitsOf("soldier")[0];
         // The 50 in skill_1_param2 is a percentage: 100 health becomes 50, and 10 damage becomes
         // 5.
         EXPECT_EQ(clone->getMaxHealth(), 50);
         EXPECT_EQ(clone->getGameObjectData().skill.damage, 5);
         EXPECT_GT(clone->getPos().y, GROUND_Y_MIN);
     }},
    {"build", "ai_param1=hut, skill_1_param1=10, skill_range=300",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.reaches(unit, AI_STATE_ATTACK));
         // The site is the map's newest child when the attack begins, so it is taken here, before
         // other things are added. The raw pointer is used only while the building is going on.
         const auto* site = static_cast<qnSpriteList*>(t.map().getChildren().back().get());
         for (const char* state : {"building_0", "building_1", "building_2"}) {
             EXPECT_EQ(site->getSpriteState(), state);
             // The looks are read at 0, 3.05 and 6.1 seconds. The loop ends at 9.15, just before
             // the 10 seconds of building are over, so no hut may stand yet and one must within
             // the next second.
             t.runFor(3.05f);
         }
         EXPECT_TRUE(t.unitsOf("hut").empty());
         ASSERT_TRUE(t.appears("hut", 1));
         EXPECT_EQ(t.countSprites("hut"), 1);

         // One sprite is the finished hut and the second is the next site, which has to vanish
         // when its builder is stopped. Dead comes last because the soldier builds nothing after
         // it.
         for (const UnitCommand interruption : {UnitCommand::Wait, UnitCommand::Dead}) {
             ASSERT_TRUE(t.runUntil([&] { return t.countSprites("hut") == 2; }));
             t.tell(unit, interruption);
             EXPECT_EQ(t.countSprites("hut"), 1);
         }
     }},
    {"build, skill_1_param1=0", "ai_param1=hut, skill_range=500",
     [](UnitTest& t, qnDefaultObject*) { EXPECT_TRUE(t.appears("hut")); }},
    {"build, ai_param1=nowhere", "skill_1_param1=1, skill_range=500",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.reaches(unit, AI_STATE_ATTACK));
         // Building takes 1 second here, so by now a unit would stand there. An id without a row
         // must add none.
         t.runFor(1.5f);
         EXPECT_EQ(t.objects().getUnits().size(), 2u);
     }},
    {"ladder_up", "ai_action_type=hit_and_transform_to, ai_transform_to=dummy",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.appears("dummy"));
         EXPECT_THAT(unit->getFirePos().x - t.TOWER_X, Between(36, 38));
         EXPECT_EQ(t.towerDamage(), 0);
     }},
    {"rescue",
     "ai_type=rescue, move_type=ladder, skill_range=60, attack_type=tower",
     [](UnitTest& t, qnDefaultObject*) {
         // Empties the stock first, so that exactly one prisoner is left to be freed.
         t.save().useAsset(Resource::Prisoner, t.save().getAsset(Resource::Prisoner));
         t.save().addAsset(Resource::Prisoner, 1);
         ASSERT_TRUE(t.runUntil([&] { return t.countSprites("npc_36") == 1; }));
         EXPECT_EQ(t.save().getAsset(Resource::Prisoner), 0);
         t.runFor(3.6f);
         EXPECT_EQ(t.countSprites("npc_36"), 0);
     },
     {178, 185}},
    {"fill_screen", "skill_1_param1=3, skill_range=450",
     [](UnitTest& t, qnDefaultObject* unit) {
         ASSERT_TRUE(t.runUntil([] { return g_fillScreenObject.get() != nullptr; }));
         // Gives the soldier time to leave its attack state; otherwise the wait below could be met
         // by the attack that is just ending.
         t.runFor(0.5f);
         EXPECT_FALSE(t.reaches(unit, AI_STATE_ATTACK, 4));
         EXPECT_TRUE(t.reaches(unit, AI_STATE_ATTACK, 10));
     }},
};

struct Skills : UnitTest, testing::WithParamInterface<SkillCase> {};

TEST_P(Skills, DoesWhatMarksItOut)
{
    // The sprite has the same name as the unit, so countSprites finds the finished hut as well as
    // its site.
    addRow("hut", "dummy", "sprite_id=hut");
    stage.tranport_count = 3;
    startBattle();
    const SkillCase& c = GetParam();
    // This reference keeps the soldier alive for the check, even when the skill kills or replaces
    // it.
    const Unit unit = spawnSoldier(std::string("skill_1=") + c.name + ", " + c.cells, c.pos);
    c.check(*this, unit);
}

INSTANTIATE_TEST_SUITE_P(Skill, Skills, testing::ValuesIn(SKILL_CASES), CaseName());

// The cells choose a flight and the bounds say how steeply it starts: 1 is straight up, 0 level
// and -1 straight down. The angles in the cells run the other way, so -45 climbs at 0.707 and 30
// sinks at -0.5.
struct ShotCase {
    const char* name;
    const char* cells;
    float lowestClimb, highestClimb; ///< Of its first step, as the sine of the angle.
};

struct Shots : UnitTest, testing::WithParamInterface<ShotCase> {
    // Callers append more cells, and a name given twice relies on the later one counting:
    // skill_range=0 has to replace the 300 set here.
    static std::string rowOf(const ShotCase& c)
    {
        return std::string("skill_1=range, skill_range=300, projectile_id=ammo_2, projectile_speed=500, ") + c.cells;
    }
};

TEST_P(Shots, FlyTheirWayAndHitTheCastle)
{
    // With 4 seconds between shots, damage within the 3 seconds allowed below must come from the
    // first one.
    const Unit unit = spawnSoldier(rowOf(GetParam()) + ", interval=4", {900, 260});
    ASSERT_TRUE(runUntil([] { return !objectsOf(BattleObjectType::Projectile).empty(); }));
    const rt::Ref shot = objectsOf(BattleObjectType::Projectile)[0];
    const rt::Vec2 start = shot->getPos();
    step();
    EXPECT_THAT(normalizeOrZero(shot->getPos() - start).y, Between(GetParam().lowestClimb, GetParam().highestClimb));
    EXPECT_TRUE(towerGetsHurt(3));
    // The soldier is still far from the castle, so it was the shot that did the damage.
    EXPECT_GT(unit->getPos().x, 400);
}

TEST_P(Shots, StayFiniteWithNoTargetAndNoDistance)
{
    spawnSoldier(rowOf(GetParam()) + ", ai_type=assault, skill_range=0, interval=0.1", MIDFIELD, Faction::Player);
    // Stands at the castle and fires from its own middle, which leaves next to no distance to aim
    // along. The soldier before it fires with no target in range.
    spawnSoldier(rowOf(GetParam()) + ", move_speed=0, firepos_x=0", {TOWER_X + 12.6f, 185});
    int seen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        step();
        for (const qnObject* shot : objectsOf(BattleObjectType::Projectile)) {
            ++seen;
            // The sum is finite only if both parts are, since infinity or NaN in either one
            // carries over.
            ASSERT_TRUE(std::isfinite(shot->getPos().x + shot->getPos().y));
        }
    }
    // Without this the test would pass when nobody had fired at all.
    EXPECT_GT(seen, 0);
}

// A ground soldier's lob may vary: 0.64 and 0.77 are the sines of 40 and 50 degrees, 5 to either
// side of its 45. A flyer's lob is held to 45 itself, between 0.7 and 0.71.
const ShotCase SHOT_CASES[] = {
    {"level", "projectile_move=0", 0, 0},
    {"homing", "projectile_move=1, projectile_first_angle=-90, projectile_first_angle_maintance=0.2", 0.99f, 1},
    {"falling", "projectile_move=2, projectile_move_param1=100, projectile_move_param2=200", 0.1f, 0.3f},
    {"from the sky", "projectile_move=3, damage_range=30", -1, -1},
    {"lob", "projectile_move=4, projectile_first_angle=-45, projectile_move_param1=10", 0.64f, 0.77f},
    {"lob of a flyer", "projectile_move=4, projectile_first_angle=-45, move_type=fly", 0.7f, 0.71f},
    {"level or down", "projectile_move=5, move_type=fly", -0.6f, 0},
    {"fixed angle", "projectile_move=6, projectile_first_angle=30, move_type=fly, firepos_y=0", -0.51f, -0.49f},
};

INSTANTIATE_TEST_SUITE_P(Skill, Shots, testing::ValuesIn(SHOT_CASES), CaseName());

} // namespace
} // namespace test
