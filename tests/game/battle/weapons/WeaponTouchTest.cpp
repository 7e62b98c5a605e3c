/*
 * Drives a plain weapon by touch and reads from the health of the units which touches became
 * shots. The fixture starts the battle and puts one target at (700, 200); a test then adjusts the
 * shared row and equips it before touching. A shot takes 10 from a unit of 100, so the health left
 * counts the hits.
 */
#include "game/battle/ai/qnAiBase.h"
#include "game/battle/drops/qnDropItem.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gtest/gtest.h>

namespace {

using test::Unit;

struct WeaponTouchTest : testing::Test, test::HeadlessBattle {
    WeaponTouchTest()
    {
        startBattle();
        target = spawn("dummy", {700, 200});
    }

    // One target for each shot, so two units close together could not both lose health to the same
    // touch.
    qnWeaponData row{.cooltime = 1, .damage = 10, .damage_target_count = 1};
    Unit target;
};

TEST_F(WeaponTouchTest, AHeldFingerFiresOnceEachCoolDownWhereverItHasMoved)
{
    const Unit other = spawn("dummy", {400, 200});
    row.click_continue = true;
    equip(row);
    // Shots fall at about 0, 1 and 2 seconds of the hold. The first hits the target before the
    // finger moves, the other two hit the unit now under it, and the 2 seconds after the release
    // add none.
    press({700, 230});
    moveTo({400, 230});
    runFor(2.5f);
    release({400, 230});
    runFor(2);
    EXPECT_EQ(target->getHealth(), 90);
    EXPECT_EQ(other->getHealth(), 80);
}

TEST_F(WeaponTouchTest, AShotIsPaidForInFullOrNotFired)
{
    row.cooltime = 0;
    row.require_prisoner = 3;
    row.require_mana = 40;
    equip(row);
    save().addAsset(Resource::Prisoner, 5);
    // The first tap leaves 2 prisoners and 60 mana. The second lacks a prisoner, and its mana is
    // not taken either.
    tap({700, 230});
    tap({700, 230});
    EXPECT_EQ(target->getHealth(), 90);
    EXPECT_EQ(save().getAsset(Resource::Prisoner), 2);
    EXPECT_EQ(progress().castleMana, 60);

    // Now mana is the limit: the first tap brings 60 down to 20, too little for the 40 of the
    // second.
    save().addAsset(Resource::Prisoner, 10);
    tap({700, 230});
    tap({700, 230});
    EXPECT_EQ(target->getHealth(), 80);

    // With this off a shot needs no payment, so it fires with 20 mana and leaves them.
    g_isUseAmmo = false;
    tap({700, 230});
    EXPECT_EQ(target->getHealth(), 70);
    EXPECT_EQ(progress().castleMana, 20);
}

TEST_F(WeaponTouchTest, NothingFiresDuringAWarpOrAtAUnitThatCannotBeTouched)
{
    row.cooltime = 0;
    equip(row);
    tower().setBerserk(true);
    tap({700, 230});
    // Ended before the debuff is added, so that each of the two taps is stopped by its own cause.
    // The cooldown of 0 rules out a third.
    tower().setBerserk(false);
    objects().addGlobalDebuff(nullptr, "break_touch", 5);
    tap({700, 230});
    EXPECT_EQ(target->getHealth(), 100);
}

TEST_F(WeaponTouchTest, AMirroredTouchStaysWithinTheViewWhenTheMapHasScrolled)
{
    map().setMapPosition({-500, 0});
    equip(row);
    objects().addGlobalDebuff(nullptr, "mirror_touch", 5);
    // The touch is far from the target, and only its mirrored point, worked out for the scrolled
    // view, lands on it.
    tap({760, 545});
    EXPECT_EQ(target->getHealth(), 90);
}

TEST_F(WeaponTouchTest, WithAutoAttackATouchStillFreesUnitsAndCollectsDrops)
{
    addRow("mole", "soldier", "move_speed=0, up_cave_cnt=2, touch_by_action=appear");
    const Unit mole = spawn("mole", {500, 200});
    auto* item = rt::make<qnDropItem>();
    map().addChild(item);
    item->initItem(DropItemType::Prisoner, false, {300, 200});
    save().setAutoAttack(true);
    equip(row);

    runFor(1.2f);
    // The position is read after the wait, so the tap finds the item even if it has moved from
    // where it was placed.
    tap(item->getPos());
    EXPECT_EQ(save().getAsset(Resource::Prisoner), 1);
    // Three taps count as two, the number in up_cave_cnt. The mole keeps its full health, so none
    // of them became a shot.
    for (int i = 0; i < 3; ++i)
        tap({500, 230});
    EXPECT_EQ(mole->getAiBase()->getTouchMeCount(), 2);
    EXPECT_EQ(countSprites("effect_79"), 2);
    EXPECT_EQ(mole->getHealth(), 100);
}

} // namespace
