/*
 * Fires the main gun in a headless battle and reads the data of the arrows that come out.
 * Upgrades, learnt skills and progress go in before or with startWithGun, which begins a fresh
 * battle, so a test can call it again for another set of values. Shots are then made with fire or
 * fireOne, each of which first lets 0.3 seconds of battle time pass. The waits and the reload
 * figures below have to count that time in.
 */
#include "engine/sprite/qnSprite.h"
#include "game/battle/projectiles/qnProjectile.h"
#include "game/battle/weapons/qnWeaponGun.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace {

using test::Unit;
using testing::ElementsAre;
using testing::IsEmpty;

// With this aim the middle arrow of a volley has a rotation of 0, so the angles of the others can
// be read as offsets from it.
constexpr rt::Vec2 LEVEL_WITH_TURRET{800, 309};

struct MainGunTest : testing::Test, test::HeadlessBattle {
    qnWeaponGun& startWithGun(const test::GunUpgrades& upgrades = {})
    {
        setGunUpgrades(upgrades);
        startBattle();
        // The cast to a reference throws if equip made another kind of weapon, which fails the
        // test at once.
        return dynamic_cast<qnWeaponGun&>(equip({.weapon_type = "gun",
                                                 .prisoner_probability = 10,
                                                 .click_continue = true,
                                                 .damage_target_count = 1,
                                                 .ammo_speed = 1000}));
    }

    /// Gives one weapon skill a value of 50, an attribute chance of 80, a certain cast and two shots.
    void learn(int skill)
    {
        // One block for each skill, all empty but the learnt one, so no other skill can mix into
        // the shots.
        std::vector<std::vector<float>> blocks(WeaponSkill::Count);
        blocks[skill] = {50, 0, 0, 0, 0, 80, 100, 2};
        setUpgradeSheet("upgrade_main_weapon_skill", 8, blocks);
    }

    /// Taps once the gun is ready, and gives the arrows of that shot.
    std::vector<rt::Ref<qnProjectile>> fire(rt::Vec2 aim = LEVEL_WITH_TURRET)
    {
        runFor(0.3f);
        // Arrows of earlier shots may still be flying, so the new ones are told apart by id. This
        // relies on ids that grow and on the last object in the list being the newest; the list
        // must not be empty.
        const std::int64_t newest = objects().getObjects().back()->getUniqueId();
        tap(aim);
        std::vector<rt::Ref<qnProjectile>> arrows;
        for (qnObject* object : objectsOf(BattleObjectType::Projectile)) {
            if (object->getUniqueId() > newest)
                arrows.emplace_back(static_cast<qnProjectile*>(object));
        }
        return arrows;
    }

    // Gives the first arrow only. If the gun did not fire, at(0) throws and the test fails instead
    // of reading past the end.
    qnProjectileData fireOne() { return fire().at(0)->getProjectileData(); }
};

TEST_F(MainGunTest, AVolleyFansOutAroundOneArrowOfFullStrength)
{
    startWithGun({.power = 10, .arrows = 3});
    const auto arrows = fire();
    ASSERT_EQ(arrows.size(), 3u);
    // The arrows come in order across the fan: rotations 1.5, 0 and -1.5 for i = 0, 1 and 2. Only
    // the middle one carries the full 20; the outer two carry half and are marked as small hits.
    for (int i = 0; i < 3; ++i) {
        const qnDamageData& damage = arrows[i]->getProjectileData().damage;
        EXPECT_EQ(damage.damage, i == 1 ? 20 : 10);
        EXPECT_EQ(damage.smallHit, i != 1);
        EXPECT_NEAR(arrows[i]->getSprite()->getCurrentSprite()->getRotation(), 1.5 * (1 - i), 0.05);
    }

    // The upgrade value is the number of arrows, from none at 0 up to a cap of 17, so 40 still
    // fires 17.
    for (const auto& [upgraded, fired] : {std::pair(0, 0u), std::pair(17, 17u), std::pair(40, 17u)}) {
        startWithGun({.arrows = upgraded});
        EXPECT_EQ(fire().size(), fired);
    }
}

TEST_F(MainGunTest, AnEmptyMagazineSlowsTheGunUntilItHasReloaded)
{
    qnWeaponGun& gun = startWithGun({.maxAmmo = 2});
    fire();
    EXPECT_EQ(gun.getRemainAmmoRatio(), 0.5);
    fire();
    EXPECT_THAT(screenCalls, ElementsAre("reload"));
    // With the magazine empty the usual 0.3 seconds are too short for the next shot, but after 0.6
    // the gun fires again. By then about 0.35 of the reload is done, which puts its whole length
    // near 1.7 seconds.
    EXPECT_THAT(fire(), IsEmpty());
    EXPECT_EQ(fire().size(), 1u);
    EXPECT_NEAR(gun.getReloatRemainRatio(), 0.65, 0.02);

    // Now about 2 seconds have passed since the magazine ran empty, so the reload is over. The
    // shot made meanwhile has not announced a second one.
    runFor(1.4f);
    EXPECT_EQ(gun.getRemainAmmoRatio(), 1);
    EXPECT_EQ(gun.getReloatRemainRatio(), 0);
    EXPECT_EQ(screenCalls.size(), 1u);
}

TEST_F(MainGunTest, TheTurretShootsOnlyForward)
{
    qnWeaponGun& gun = startWithGun();
    // A refused shot shows its effect and costs no ammo, so the magazine stays full.
    EXPECT_THAT(fire({170, 400}), IsEmpty());
    EXPECT_EQ(countSprites("effect_91"), 1);
    EXPECT_EQ(gun.getRemainAmmoRatio(), 1);

    EXPECT_GT(fire({190, 309}).at(0)->getPos().x, 209) << "also at a point short of the muzzle";
}

TEST_F(MainGunTest, MissilesFlyForwardWhenTheCastleHasPassedItsAim)
{
    qnWeaponGun& gun = startWithGun();
    // Moved before the cast, so that the missiles start from a castle that is already 400 further
    // on.
    tower().setPos(tower().getPos() + rt::Vec2(400, 0));
    gun.cast3Missile({});
    runFor(0.3f);
    const auto missiles = objectsOf(BattleObjectType::Projectile);
    ASSERT_EQ(missiles.size(), 3u);
    for (const qnObject* missile : missiles)
        EXPECT_GT(missile->getPos().x, tower().getPos().x + 150);
}

TEST_F(MainGunTest, SpecialArrowsComeInShortRunsWithPausesBetween)
{
    learn(WeaponSkill::Fire);
    startWithGun({.power = 10, .arrows = 5});
    EXPECT_EQ(fireOne().spriteId, "ammo_1");
    // The skill needs time before its first run: these 3 seconds and the 0.3 within fire are
    // enough.
    runFor(3);

    const qnProjectileData burning = fireOne();
    EXPECT_EQ(burning.spriteId, "ammo_20");
    EXPECT_EQ(burning.boomEffect, "effect_41");
    EXPECT_EQ(burning.damage.damageType, DAMAGE_TYPE_FIRE);
    EXPECT_EQ(burning.damage.attributeChance, 80);
    // 10 is 50 percent of 20, the strength of the full arrow at power 10, and not of the weaker
    // outer arrows.
    EXPECT_EQ(burning.damage.attributeValue, 10);
    // The second and last shot of the run, as learn allows two. The next shot, 2.3 seconds later,
    // is plain again because the pause is not over.
    EXPECT_EQ(fireOne().spriteId, "ammo_20");
    runFor(2);
    EXPECT_EQ(fireOne().spriteId, "ammo_1");
}

TEST_F(MainGunTest, ArrowsLookFinerAsTheUpgradesRise)
{
    struct Case {
        int level;
        const char* plain;
        int skillLevel;
        const char* chaos;
    };
    learn(WeaponSkill::Chaos);
    // Levels 10 and 11, and 50 and 51, stand on either side of a change of the plain arrow. The
    // chaos arrow follows the skill level alone.
    for (const Case& c : {Case{10, "ammo_1", 2, "ammo_36"}, Case{11, "ammo_17", 4, "ammo_37"},
                          Case{50, "ammo_18", 5, "ammo_38"}, Case{51, "ammo_19", 8, "ammo_39"}}) {
        progress().mainWeaponLevel.fill(c.level);
        progress().mainWeaponSkillLevel.fill(c.skillLevel);
        startWithGun();
        EXPECT_EQ(fireOne().spriteId, c.plain);
        runFor(3);
        EXPECT_EQ(fireOne().spriteId, c.chaos);
    }
}

TEST_F(MainGunTest, TheFlameBurnsWhatIsNearAndLeavesThePlainArrowLoaded)
{
    learn(WeaponSkill::Flame);
    startWithGun();
    const Unit near = spawn("dummy", {400, 185});
    const Unit far = spawn("dummy", {500, 185});
    runFor(3);
    // The skill has had its time to load, yet the arrow is the plain one: the flame comes beside
    // the shot and does not replace it.
    EXPECT_EQ(fireOne().spriteId, "ammo_1");
    runFor(0.3f);
    // The flame does not hurt at once. 0.3 seconds after the shot the near unit is whole, and a
    // second later it has lost 50, while the one 100 further on is untouched.
    EXPECT_EQ(near->getHealth(), 100);
    runFor(1);
    EXPECT_EQ(near->getHealth(), 50);
    EXPECT_EQ(far->getHealth(), 100);
    EXPECT_EQ(countSprites("effect_60"), 0);
}

TEST_F(MainGunTest, AutoAttackPicksTheNearestEnemyAheadAtLessStrength)
{
    progress().setClearRegion(1);
    startWithGun({.critical = 10, .power = 10, .piercing = 20, .stun = 30});
    const Unit behind = spawn("dummy", {60, 185});
    const Unit nearest = spawn("dummy", {500, 185});
    const Unit further = spawn("dummy", {700, 400});
    // Switched on only after the enemies stand there, so the first shot already has all three to
    // choose from.
    save().setAutoAttack(true);

    ASSERT_TRUE(runUntil([] { return !objectsOf(BattleObjectType::Projectile).empty(); }, 1));
    const auto shot = static_cast<qnProjectile*>(objectsOf(BattleObjectType::Projectile)[0])->getProjectileData();
    // Values are 0.7 of those of a shot by hand: 20 becomes 14, 10 becomes 7, 20 becomes 14 and 30
    // becomes 21. The prisoner chance drops further, from 10 to 3.
    EXPECT_FLOAT_EQ(shot.damage.damage, 14);
    EXPECT_FLOAT_EQ(shot.damage.criticalChance, 7);
    EXPECT_FLOAT_EQ(shot.boomEffectChance, 14);
    EXPECT_FLOAT_EQ(shot.damage.stunChance, 21);
    EXPECT_FLOAT_EQ(shot.damage.prisonerChance, 3) << "on a stage that is played again";

    // The further enemy must still be whole when the nearest dies, which shows that the gun stays
    // on one target until it is gone.
    ASSERT_TRUE(runUntil([&] { return nearest->isDead(); }));
    EXPECT_EQ(further->getHealth(), 100);
    ASSERT_TRUE(runUntil([&] { return further->isDead(); }));
    // The enemy behind still lives, so a quiet sky after 2 seconds means that it is not taken as a
    // target.
    runFor(2);
    EXPECT_THAT(objectsOf(BattleObjectType::Projectile), IsEmpty());
    EXPECT_EQ(behind->getHealth(), 100);
}

} // namespace
