/*
 * Casts hero skills through a weapon, drops the knife skill straight onto the map and lets a hero
 * on the castle shoot, then reads the health of dummies placed inside and outside the reach. The
 * ten skills share two tests fed from one table, so a row holds all that sets a skill apart. The
 * other two fixtures look closer, at the path of the knives frame by frame and at the rhythm of
 * the hero's shots. Dummies start with 100 health, so what is missing tells the damage.
 */
#include "engine/sprite/qnSprite.h"
#include "game/battle/hero/qnHeroSkillCrossKnife.h"
#include "game/battle/hero/qnTowerHero.h"
#include "game/battle/hero/qnWeaponHeroSkill.h"
#include "game/battle/weapons/WeaponFactory.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gtest/gtest.h>

namespace {

using test::Unit;

struct SkillCase {
    const char* name;
    HeroSkill skill;
    const char* sprite; ///< What it shows,
    int spriteCount;    ///< and how many of them.
    rt::Vec2 victim;    ///< Where an enemy is hit,
    float damage;       ///< for how much each time,
    bool once;          ///< and whether only one time.
    rt::Vec2 bystander; ///< Where one is not.
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns the result
// into the test's name. Names must therefore be unique and made of letters and digits only.
void PrintTo(const SkillCase& c, std::ostream* out)
{
    *out << c.name;
}

// The hero's power is 5.
constexpr SkillCase SKILL_CASES[] = {
    {"AxeFall", HeroSkill::AxeFall, "ammo_40", 1, {750, 200}, 5, true, {250, 200}},
    {"BigArrow", HeroSkill::BigArrow, "effect_59", 1, {700, 380}, 5, false, {700, 150}},
    {"ThreeMissiles", HeroSkill::ThreeMissiles, "ammo_42", 3, {800, 290}, 5, true, {260, 150}},
    {"CrossKnife", HeroSkill::CrossKnife, "ammo_43", 2, {610, 185}, 6, true, {380, 185}},
    {"RainOfArrows", HeroSkill::RainOfArrows, "ammo_46", 30, {600, 185}, 4, false, {940, 400}},
    {"IceStorm", HeroSkill::IceStorm, "effect_73", 5, {900, 500}, 2, true, {60, 185}},
    {"BloodStorm", HeroSkill::BloodStorm, "effect_74", 2, {900, 500}, 1.5f, true, {60, 185}},
    {"SkeletonBomb", HeroSkill::SkeletonBomb, "effect_75", 1, {610, 400}, 6, true, {450, 185}},
    {"Scythe", HeroSkill::Scythe, "effect_76", 1, {430, 185}, 6.5f, true, {230, 185}},
    {"LineArrow", HeroSkill::LineArrow, "ammo_47", 30, {900, 500}, 4, false, {500, 20}},
};

struct HeroSkillTest : testing::TestWithParam<SkillCase>, test::HeadlessBattle {
    HeroSkillTest()
    {
        addRow(
            "arrow", "dummy",
            "ai_type=assault, move_type=fly, move_speed=900, skill_1=rect, skill_1_param1=-60;-60;60;60, interval=0.1");
        startBattle();
        equip({.weapon_type = "gun"});
        // One weapon serves every case; only weapon_index, taken from the skill's number, differs.
        weapon = &equip({.weapon_index = static_cast<int>(GetParam().skill),
                         .weapon_type = "hero_skill",
                         .param1 = "arrow",
                         .require_mana = 30,
                         .cooltime = 9});
    }

    // Borrowed from the battle's equipment, not owned.
    qnWeapon* weapon;
};

INSTANTIATE_TEST_SUITE_P(Each, HeroSkillTest, testing::ValuesIn(SKILL_CASES), testing::PrintToStringParamName());

TEST_P(HeroSkillTest, StrikesItsOwnGroundAndClearsAway)
{
    const SkillCase& c = GetParam();
    const Unit victim = spawn("dummy", c.victim);
    const Unit bystander = spawn("dummy", c.bystander);
    weapon->selectWeapon(0);
    EXPECT_EQ(countSprites(c.sprite), c.spriteCount);
    // Casting takes the mana and starts the cooldown at once, but the damage comes only later.
    EXPECT_EQ(victim->getHealth(), 100);
    EXPECT_EQ(progress().castleMana, CASTLE_MANA - 30);
    EXPECT_FALSE(weapon->isCanFire(false, true));

    ASSERT_TRUE(runUntil([&] { return victim->getHealth() < 100; }, 4));
    // Looked at right after the first hit, as a freeze or a dropped bag need not last through the
    // next four seconds.
    EXPECT_EQ(victim->isCanAction(), c.skill != HeroSkill::IceStorm);
    EXPECT_EQ(objectsOf(BattleObjectType::LifeBag).size(), c.skill == HeroSkill::BloodStorm ? 1u : 0u);
    runFor(4);
    const float hits = (100 - victim->getHealth()) / c.damage;
    // A skill that strikes once must give exactly 1. For the others the count is compared with its
    // own rounding, so any whole number of hits passes: 15 lost at 5 a hit gives 3, while 17 gives
    // 3.4 and fails.
    EXPECT_NEAR(hits, c.once ? 1 : std::round(hits), 0.001);
    EXPECT_EQ(bystander->getHealth(), 100);
    EXPECT_EQ(countSprites(c.sprite), 0);
}

TEST_P(HeroSkillTest, MayBeCastAgainAndCutShortAtAnyTime)
{
    // The weapon is selected again every 0.15 seconds, long before its 9 seconds of cooldown are
    // over. Whatever that sets going must be gone five seconds later.
    for (int cast = 0; cast < 3; ++cast) {
        weapon->selectWeapon(0);
        runFor(0.15f);
    }
    runFor(5);
    EXPECT_EQ(countSprites(GetParam().sprite), 0);
    EXPECT_EQ(objects().getObjects().size(), 1u) << "only the castle is left";

    weapon->selectWeapon(0);
    // Two frames are far too few for a skill to finish, so the battle is torn down in the middle
    // of it.
    step(2);
    endBattle();
    EXPECT_EQ(qnBattle::getCurrentGameMap(), nullptr);
}

struct CrossKnifeTest : testing::Test, test::HeadlessBattle {
    CrossKnifeTest() { startBattle(); }

    /// The two knives, the one from the left first.
    std::vector<const qnSprite*> knives() const
    {
        std::vector<const qnSprite*> found;
        // The knives hang on the map's parent, so their positions are on the screen and not on the
        // map. That is why the test converts the castle's position before it compares heights.
        for (const rt::Node* child : map().getParent()->getChildren()) {
            if (const auto* sprite = dynamic_cast<const qnSprite*>(child);
                sprite && sprite->getSpriteName() == "ammo_43")
                found.push_back(sprite);
        }
        std::ranges::sort(found, {}, [](const qnSprite* knife) { return knife->getPosition().x; });
        return found;
    }
};

TEST_F(CrossKnifeTest, TheKnivesStrikeOnceAtTheCastlesHeightAndSlowDownBelowIt)
{
    const Unit victim = spawn("dummy", {610, 185});
    const float strikeY = map().getScreenPosByMapPos(tower().getPos()).y;
    auto* skill = rt::make<qnHeroSkillCrossKnife>();
    skill->initSkill({.damage = 7});
    map().addChild(skill);

    std::vector<float> fallAbove;
    std::vector<float> fallBelow;
    float lastY = 640;
    bool struckAbove = false;
    // Follows the fall until a knife disappears or climbs by 1 or more, which ends the part to be
    // measured.
    while (knives().size() == 2 && knives()[0]->getPosition().y < lastY + 1) {
        const float y = knives()[0]->getPosition().y;
        EXPECT_EQ(knives()[1]->getPosition().y, y);
        // Remembers any damage seen while the knives are still above the castle's height.
        struckAbove |= y > strikeY && victim->getHealth() < 100;
        (lastY > strikeY ? fallAbove : fallBelow).push_back(lastY - y);
        lastY = y;
        step();
    }
    EXPECT_FALSE(struckAbove);
    ASSERT_GE(fallAbove.size(), 3u);
    ASSERT_GE(fallBelow.size(), 3u);
    // Entry 0 above is measured from the assumed start at 640 and may not be one frame's fall, so
    // entry 1 is used. A knife that fell 10 a frame must fall 3 once it is below the line.
    EXPECT_NEAR(fallBelow[1] / fallAbove[1], 0.3f, 0.01f);
    EXPECT_GT(strikeY - lastY, 15);
    ASSERT_TRUE(runUntil([&] { return knives().empty(); }, 3));
    // Seven points from 100: two knives, but one strike.
    EXPECT_EQ(victim->getHealth(), 93);
}

struct TowerHeroTest : testing::Test, test::HeadlessBattle {
    TowerHeroTest()
    {
        startBattle();
        auto* hero = rt::make<qnTowerHero>();
        // The hero joins the castle before it is given its weapon.
        tower().addChild(hero);
        hero->initTowerHero(makeWeapon({.weapon_type = "ammo",
                                        .require_mana = 500,
                                        .cooltime = 3,
                                        .damage = 10,
                                        .eye_sight = 500,
                                        .damage_target_count = 1,
                                        .ammo_fire_size = 1,
                                        .ammo_speed = 2000,
                                        .attack_frame = {1, 2, 4},
                                        .firePos = {100, 0}}));
    }
};

TEST_F(TowerHeroTest, ShootsAtEachAttackFrameForFreeAtTheNearestEnemyAhead)
{
    const Unit behind = spawn("dummy", {100, 185});
    const Unit nearest = spawn("dummy", {400, 185});
    const Unit further = spawn("dummy", {500, 400});
    runFor(3);
    // Each round fires at the three attack frames, 3 times 10 damage, and the next round follows
    // the cooldown of 3 seconds: 70 after the first, 40 after the second. The 500 mana that the
    // weapon asks for is not taken.
    EXPECT_EQ(nearest->getHealth(), 70);
    runFor(2);
    EXPECT_EQ(nearest->getHealth(), 40);
    EXPECT_EQ(behind->getHealth(), 100);
    EXPECT_EQ(further->getHealth(), 100);
    EXPECT_EQ(progress().castleMana, CASTLE_MANA);
}

TEST_F(TowerHeroTest, StopsWhenTheTargetFallsOrItsWeaponIsBroken)
{
    const Unit target = spawn("dummy", {600, 185});
    const auto shots = [] { return objectsOf(BattleObjectType::Projectile).size(); };
    ASSERT_TRUE(runUntil([&] { return shots() == 1; }, 1));
    target->setMessage(qnMessage(UnitCommand::Dead));
    // The target dies after the first of three shots, so the two left in the round must not be
    // fired.
    EXPECT_FALSE(runUntil([&] { return shots() > 1; }, 4));

    spawn("dummy", {600, 185});
    objects().addGlobalDebuff(nullptr, "break_type_1", 3);
    // Nothing may leave while the debuff lasts its 3 seconds, and the next shot has to come within
    // a second after it.
    EXPECT_FALSE(runUntil([&] { return shots() > 0; }, 3));
    EXPECT_TRUE(runUntil([&] { return shots() > 0; }, 1));
}

} // namespace
