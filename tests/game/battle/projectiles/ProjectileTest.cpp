/*
 * Fires single projectiles in a headless battle and checks what they hit, how hard, and where they
 * end. The fixture starts a battle and holds one data block, which the tests adjust before they
 * call a factory, because the shot is made from it. Enemy dummies have 100 health, so one plain
 * hit of 50 leaves exactly half, and any other value shows a missed, doubled or weakened hit.
 */
#include "game/battle/projectiles/qnProjectileActive.h"
#include "game/battle/projectiles/qnProjectileToGround.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace {

using test::Unit;
using testing::IsEmpty;
using Shot = rt::Ref<qnProjectile>;

// Looks from the player's side for its opponents, so a dummy spawned without a faction is a valid
// target.
constexpr qnFactionForSearch ENEMIES{Faction::Player, true};

struct ProjectileTest : testing::Test, test::HeadlessBattle {
    ProjectileTest() { startBattle(); }

    Shot shoot(rt::Vec2 start, rt::Vec2 aim, float gravity = 0)
    {
        return qnProjectile::make(&map(), &tower(), ENEMIES, start, aim, data, gravity);
    }

    Shot home(const qnDefaultObject* target, bool searchAgain)
    {
        return qnProjectileActive::make(&map(), &tower(), ENEMIES, {200, 400}, target, data, searchAgain);
    }

    // Gives up after 5 seconds and then returns false. The caller's Ref keeps the shot readable
    // after the battle has dropped it.
    bool runUntilGone(const Shot& shot)
    {
        return runUntil([&] { return shot->isFlaggedForRemoval(); }, 5);
    }

    qnProjectileData data{
        .spriteId = "ammo_1", .boomEffect = "effect_5", .radius = 5, .speed = 600, .damage = {.damage = 50}};
};

TEST_F(ProjectileTest, APiercingShotWeakensWithEachUnitAndHitsEachOnce)
{
    std::vector<Unit> file;
    for (float x : {400, 500, 600, 700})
        file.push_back(spawn("dummy", {x, 185}));
    data.piercingCount = 2;
    ASSERT_TRUE(runUntilGone(shoot({200, 200}, {900, 200})));

    // A hit keeps 0.8 of the one before it: 50, 40 and 32 leave 50, 60 and 68. With a piercing
    // count of 2 the third hit ends the flight, so the fourth unit stays at 100.
    const float expected[] = {50, 60, 68, 100};
    for (std::size_t i = 0; i < file.size(); ++i)
        EXPECT_FLOAT_EQ(file[i]->getHealth(), expected[i]) << i;
    EXPECT_EQ(countSprites("effect_68"), 2);
    // 0.64 is 0.8 squared, the factor of the third hit, so the last burst shrinks along with the
    // damage.
    EXPECT_FLOAT_EQ(objectsOf(BattleObjectType::SpriteEffect).back()->getScale(), 0.64f * 0.75f);
}

TEST_F(ProjectileTest, AFastShotSkipsNoUnit)
{
    const Unit target = spawn("dummy", {450, 185});
    // At this speed the 150 to the target take an 80th of a second, so a longer step would jump
    // past it unless the whole path is tested for hits.
    data.speed = 12000;
    const Shot shot = shoot({300, 200}, {900, 200});
    step();
    EXPECT_EQ(target->getHealth(), 50);
    EXPECT_NEAR(shot->getPos().x, 450, 25);
}

TEST_F(ProjectileTest, AShotSparesItsOwnerAndOutlivesIt)
{
    const Unit owner = spawn("dummy", {500, 185});
    const Unit target = spawn("dummy", {800, 185});
    // The shot starts inside its owner's body and the empty filter excludes no faction, so only
    // the check for the owner itself can spare that unit.
    const Shot shot = qnProjectile::make(&map(), owner, {}, {500, 200}, {900, 200}, data);
    step(3);
    // The owner leaves while the shot is still under way, and the target must take its full 50 all
    // the same.
    owner->flagForRemoval();
    ASSERT_TRUE(runUntilGone(shot));
    EXPECT_EQ(owner->getHealth(), 100);
    EXPECT_EQ(target->getHealth(), 50);
}

TEST_F(ProjectileTest, ARatioShotTakesAShareOfTheTargetsHealth)
{
    addRow("giant", "dummy", "health=5000, tower_skill_receive=10");
    const Unit giant = spawn("giant", {400, 185});
    data.param1 = "ratio";
    ASSERT_TRUE(runUntilGone(shoot({200, 200}, {900, 200})));
    // The loss is 500, a tenth of the 5000, and not the flat 50 from the data block.
    EXPECT_FLOAT_EQ(giant->getHealth(), 4500);
}

TEST_F(ProjectileTest, AMissEndsOnTheGroundWithABurstOrOffScreenWithout)
{
    ASSERT_TRUE(runUntilGone(shoot({200, 300}, {900, 300})));
    EXPECT_EQ(countSprites("effect_5"), 0);

    const Shot incoming = shoot({-400, 300}, {900, 300});
    // This shot starts 400 to the left of the screen and must be allowed to fly in. It ends about
    // 110 beyond the right edge at 960.
    incoming->setCheckOutOfScreen(true, true);
    ASSERT_TRUE(runUntilGone(incoming));
    EXPECT_NEAR(incoming->getPos().x, 1070, 10);

    // Launched at 45 degrees it comes down speed squared over gravity further on.
    data.useFirstAngle = true;
    data.firstAngle = -45;
    // The aim of {0, 0} has no say once the first angle is used. 600 * 600 / 720 is 500, so from x
    // 200 it lands near 700.
    const Shot lob = shoot({200, 136}, {0, 0}, 720);
    ASSERT_TRUE(runUntilGone(lob));
    EXPECT_NEAR(lob->getPos().x, 700, 15);
    EXPECT_EQ(countSprites("effect_5"), 1);
}

TEST_F(ProjectileTest, AShotAtTheGroundPassesThroughUnitsAndHitsTheArea)
{
    const Unit onTheWay = spawn("dummy", {400, 370});
    // It stands 50 to the side of the aimed point, inside the damage range of 80, so the blast
    // reaches it without a direct hit.
    const Unit below = spawn("dummy", {650, 200});
    data.damageRange = 80;
    const Shot shot = qnProjectileToGround::make(&map(), &tower(), ENEMIES, {200, 600}, {600, 200}, data);
    ASSERT_TRUE(runUntilGone(shot));
    EXPECT_EQ(shot->getPos().y, 200);
    EXPECT_EQ(onTheWay->getHealth(), 100);
    EXPECT_EQ(below->getHealth(), 50);
}

TEST_F(ProjectileTest, AFloorStrikesOnceASecondForAsLongAsItLasts)
{
    data.boomSkill = "floor";
    data.damageRange = 80;
    data.damage.damage = 10;
    // The first strike falls on landing and the others a second apart: 3.5 seconds give strikes at
    // 0, 1, 2 and 3. A negative duration never runs out, so 5.5 seconds see six strikes and the
    // floor is still there.
    for (const auto& [duration, strikes] : {std::pair(0.0f, 1), std::pair(3.5f, 4), std::pair(-1.0f, 6)}) {
        startBattle();
        const Unit victim = spawn("dummy", {600, 200});
        data.damage.debuffDuration = duration;
        qnProjectileToGround::make(&map(), &tower(), ENEMIES, {600, 205}, {600, 200}, data);
        runFor(5.5f);
        EXPECT_EQ(victim->getHealth(), 100 - 10 * strikes) << duration;
        EXPECT_EQ(objectsOf(BattleObjectType::FloorEffect).size(), duration < 0 ? 1u : 0u);
    }
}

TEST_F(ProjectileTest, AHomingShotHitsOnlyItsTarget)
{
    std::vector<Unit> wall;
    // Nine bodies from y 135 to 615 close the way at x 500, so the shot has to cross one of them.
    for (float y = 135; y < 640; y += 60)
        wall.push_back(spawn("dummy", {500, y}));
    const Unit target = spawn("dummy", {850, 185});
    // Negative angles point up, and -120 also leads back to the left, away from the target. That
    // makes the held angle visible as an x below 200.
    data.firstAngle = -120;
    data.firstAngleTime = 0.1f;
    const Shot shot = home(target, false);
    step(3);
    EXPECT_LT(shot->getPos().x, 200) << "it holds its first angle";
    ASSERT_TRUE(runUntilGone(shot));
    EXPECT_EQ(target->getHealth(), 50);
    for (const Unit& unit : wall)
        EXPECT_EQ(unit->getHealth(), 100);
}

TEST_F(ProjectileTest, AHomingShotThatLosesItsTargetBurstsOrSeeksAnother)
{
    const Unit first = spawn("dummy", {850, 185});
    const Unit second = spawn("dummy", {700, 185});
    const Shot loyal = home(first, false);
    const Shot fickle = home(first, true);
    first->setMessage(qnMessage(UnitCommand::Dead));
    step();
    EXPECT_TRUE(loyal->isFlaggedForRemoval());
    // One burst for two shots: the one that may search again must fly on without bursting.
    EXPECT_EQ(countSprites("effect_5"), 1);
    ASSERT_TRUE(runUntilGone(fickle));
    EXPECT_EQ(second->getHealth(), 50);
}

TEST_F(ProjectileTest, AShotWithNoSpeedOrNoSpriteStaysWhereItIs)
{
    const Unit target = spawn("dummy", {850, 185});
    data.speed = 0;
    data.spriteId.clear();
    // The second shot aims at its own starting point, so its direction has no length. Neither that
    // nor the zero speed may move it.
    for (const Shot& shot : {home(target, true), shoot({200, 400}, {200, 400})}) {
        runFor(1);
        EXPECT_EQ(shot->getPos(), rt::Vec2(200, 400));
    }
}

TEST_F(ProjectileTest, ATouchableShotBreaksAtItsLastTouch)
{
    const Shot shot = shoot({200, 400}, {900, 400});
    shot->setRemainHitCnt(2);
    shot->setMessage(qnMessage(UnitCommand::Touched));
    EXPECT_FALSE(shot->isFlaggedForRemoval());
    shot->setMessage(qnMessage(UnitCommand::Touched));
    step();
    EXPECT_THAT(objectsOf(BattleObjectType::Projectile), IsEmpty());
}

} // namespace
