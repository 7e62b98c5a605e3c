// The game's own weapon rows, each in a battle with the game's own sprites and sounds.

#include "game/battle/hero/qnTowerHero.h"
#include "game/battle/weapons/WeaponFactory.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "tests/game/battle/baked/BakedBattleTest.h"

#include <gmock/gmock.h>

namespace {

using test::Unit;

// Far more than a weapon is expected to deal in one fight, so the enemies stay on the field and
// their losses can be summed.
constexpr float ENEMY_HEALTH = 100000;
// On the second goblin's x, a little above the line they stand on.
constexpr rt::Vec2 AIM{560, 220};

struct ArsenalTest : BakedBattleTest {
    ArsenalTest() { save().addAsset(Resource::Prisoner, 1000); }

    // Returns copies, so a test can change a row's damage or health without touching the game's
    // table.
    static std::vector<qnWeaponData> rowsOf(EquipType type)
    {
        return qnWeaponManager::getInstance()->getWeaponListHasEquipType(type);
    }

    /// Lets `use` use the weapon against a file of goblins who will not fall, and gives the health that they lost.
    float fight(const std::function<void()>& use, float seconds = 4)
    {
        // Each call starts over, so a weapon has to be equipped inside the callback; equipping it
        // earlier would put it in the battle that ends here.
        startBattle();
        std::vector<Unit> enemies;
        // Six goblins, from 480 to 880, with one step of the battle between arrivals.
        for (float x = 480; x < 900; x += 80) {
            enemies.push_back(stageProgress().createNpc("npc_1", Faction::Enemy, ENEMY_HEALTH, {x, 190}, false));
            step();
        }
        use();
        runFor(seconds);
        EXPECT_THAT(missingAssets, testing::IsEmpty());
        EXPECT_THAT(errors, testing::IsEmpty());
        // Cleared after the check, so that one row's missing picture or error is not reported
        // again for the next row.
        missingAssets.clear();
        errors.clear();

        float lost = 0;
        for (const Unit& enemy : enemies)
            lost += ENEMY_HEALTH - enemy->getHealth();
        return lost;
    }
};

TEST_F(ArsenalTest, EveryMainWeaponHurtsWhatIsTouched)
{
    ASSERT_EQ(rowsOf(EquipType::Main).size(), 11u);
    for (const qnWeaponData& row : rowsOf(EquipType::Main)) {
        SCOPED_TRACE(row.id);
        const auto use = [&] {
            equip(row);
            // Goes through a touch on the screen, while the magic test calls the weapon directly.
            tap(AIM);
        };
        EXPECT_GT(fight(use), 0);
    }
}

TEST_F(ArsenalTest, EveryMagicHurtsWhereItIsCast)
{
    ASSERT_EQ(rowsOf(EquipType::Skill).size(), std::size_t{Magic::Count});
    for (qnWeaponData row : rowsOf(EquipType::Skill)) {
        SCOPED_TRACE(row.id);
        // A fixed damage, so that the result does not hang on the number in the table.
        row.damage = 10;
        EXPECT_GT(fight([&] { equip(row).useWeapon(AIM); }), 0);
    }
}

TEST_F(ArsenalTest, EveryHeroWeaponAndSkillHurts)
{
    ASSERT_EQ(rowsOf(EquipType::Hero).size(), 15u);
    for (qnWeaponData row : rowsOf(EquipType::Hero)) {
        SCOPED_TRACE(row.id);
        row.damage = 10;
        const auto useSkill = [&] {
            // A hero skill is used with a main weapon already in place.
            equip(qnWeaponManager::getInstance()->getWeaponData("main_0"));
            equip(row).selectWeapon(0);
        };
        const auto mountHero = [&] {
            // A hero weapon needs no tap: the hero is put on the castle with it and left to fight
            // for the length of the run.
            auto* hero = rt::make<qnTowerHero>();
            tower().addChild(hero);
            hero->initTowerHero(makeWeapon(row));
        };
        EXPECT_GT(row.weapon_type == "hero_skill" ? fight(useSkill) : fight(mountHero), 0);
    }
}

TEST_F(ArsenalTest, EveryTroopDoesItsJob)
{
    ASSERT_EQ(rowsOf(EquipType::Prisoner).size(), 12u);
    for (qnWeaponData row : rowsOf(EquipType::Prisoner)) {
        SCOPED_TRACE(row.id);
        const std::string& troop = row.param1;
        if (troop == "ally_powder_cart")
            row.health = 1;
        const auto use = [&] {
            // Set after the battle has started, so that a medic's healing shows as anything above
            // 500.
            tower().setHealth(500);
            equip(row).selectWeapon(0);
        };
        // Three troops are judged by something other than damage, so the result of their fights is
        // dropped. A troop not named here must hurt the goblins within 10 seconds.
        if (troop == "ally_medic") {
            fight(use, 3);
            EXPECT_GT(tower().getHealth(), 500);
        } else if (troop == "ally_clock") {
            fight(use);
            // The first goblin started at 480 and must hardly have moved after 4 seconds.
            EXPECT_NEAR(unitsOf("npc_1").front()->getPos().x, 480, 10);
        } else if (troop == "ally_palisade") {
            fight(use, 10);
            // It must have been attacked but still be standing, or at(0) would throw.
            EXPECT_LT(unitsOf(troop).at(0)->getHealthRatio(), 1);
        } else {
            EXPECT_GT(fight(use, 10), 0);
        }
    }
}

} // namespace
