/*
 * Drives single units and the castle through hits, debuffs and deaths, and reads the outcome from
 * health, states, sprites on the map and the saved holdings. Most tests spawn a unit, strike it
 * with hit() or command it with tell(), then let time pass with runFor() and look again. Damage
 * covers what a hit takes and brings with it, Debuffs covers when effects hold and end, and Death
 * covers what a body leaves behind. Durations are often checked just before and just after they
 * should end.
 */
#include "game/battle/components/qnDebuff.h"
#include "game/battle/drops/qnDropItem.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "runtime/text/Label.h"
#include "tests/game/battle/unit/UnitTest.h"

namespace test {
namespace {

using testing::ElementsAre;

struct Damage : UnitTest {
    // Looks only at the map's direct children and keeps their order, so a test can compare the
    // texts as a sequence.
    static std::vector<std::string> numbersShown()
    {
        std::vector<std::string> numbers;
        for (const rt::Node* child : map().getChildren()) {
            if (const auto* label = dynamic_cast<const rt::AtlasLabel*>(child))
                numbers.push_back(label->getString());
        }
        return numbers;
    }
};

TEST_F(Damage, RecordsBecomeLostHealth)
{
    constexpr rt::Vec2 OFF_SCREEN{1000, 185};
    // The damage is what a unit with 100 health must lose. A scratch of 0.4 is raised to 1, but 0
    // stays 0. A critical turns 10 into 15, and piercing leaves 10 * 0.8 = 8. Off screen 50 counts
    // as 7.5 and no critical is reported, despite the chance of 100. Fire that takes hold adds its
    // value, 10 + 12 = 22, and at least 1 when the value is 0.3.
    const struct {
        const char* what;
        qnDamageData data;
        float damage;
        bool critical = false;
        rt::Vec2 pos = MIDFIELD;
    } cases[] = {
        {"a scratch", {.damage = 0.4f}, 1},
        {"nothing", {.damage = 0, .criticalChance = 100}, 0},
        {"critical", {.damage = 10, .criticalChance = 100}, 15, true},
        {"after piercing", {.damage = 10, .ratio = 0.8f}, 8},
        {"off screen", {.damage = 50, .criticalChance = 100}, 7.5f, false, OFF_SCREEN},
        {"fire", {.damage = 10, .damageType = DAMAGE_TYPE_FIRE, .attributeChance = 100, .attributeValue = 12}, 22},
        {"weak fire",
         {.damage = 10, .damageType = DAMAGE_TYPE_FIRE, .forceAttribute = true, .attributeValue = .3f},
         11},
        {"fire that fails", {.damage = 10, .damageType = DAMAGE_TYPE_FIRE, .attributeValue = 12}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Unit unit = spawn("dummy", c.pos);
        const qnDamageResult result = hit(unit, c.data);
        EXPECT_FLOAT_EQ(result.damage, c.damage);
        EXPECT_EQ(result.critical, c.critical);
        EXPECT_FLOAT_EQ(unit->getHealth(), 100 - c.damage);
    }
    EXPECT_EQ(countSprites("effect_67"), 1);
}

TEST_F(Damage, ParriesAndImmunityStopHarmButNotHealing)
{
    const Unit unit = spawnDummy();
    hit(unit, {.damage = 60});
    unit->setDefenseProbability(100);
    EXPECT_EQ(hit(unit, {.damage = 30, .stunChance = 100}).damage, 0);
    // Healing passes the full defence: 100 - 60 + 50 = 90.
    hit(unit, {.damage = 50, .damageType = DAMAGE_TYPE_HEAL});
    EXPECT_EQ(unit->getHealth(), 90);
    // The parried hit shows no number, and healing is marked by a slash.
    EXPECT_THAT(numbersShown(), ElementsAre("60", "/50"));
    unit->heal(50);
    // 90 + 50 is cut off at the maximum of 100.
    EXPECT_EQ(unit->getHealth(), 100);

    unit->setDefenseProbability(0);
    unit->setReceiveDamageRatio(0);
    // A ratio of 0 stops the forced fire and the certain stun along with the damage.
    hit(unit, {.damage = 30, .stunChance = 100, .damageType = DAMAGE_TYPE_FIRE, .forceAttribute = true});
    EXPECT_EQ(unit->getHealth(), 100);
    EXPECT_TRUE(unit->isCanAction());

    runFor(1.1f);
    EXPECT_THAT(numbersShown(), ElementsAre());
}

TEST_F(Damage, AreasTakeTheNearestAndOnlyTheDirectHitHasTheAttackersPower)
{
    std::vector<Unit> line;
    for (const float x : {500, 520, 540, 560, 700})
        line.push_back(spawn("dummy", {x, 185}));
    // Stands nearer to the hit than most of the line, yet must not be struck. A result for it
    // would not be found in the line, and at() would throw on index 5.
    const Unit ally = spawn("dummy", {505, 185}, Faction::Player);
    tower().setMainPowerRatio(2);
    const auto strike = [&](qnDefaultObject* target, int count) {
        std::vector<float> damages(line.size());
        // Adding the damage up, instead of storing it, would show a unit that was struck twice by
        // one call.
        for (const qnSendDamageResult& result : qnDefaultObject::sendDamageToTarget(
                 target, {.damage = 1, .hitPos = {500, 185}}, 100, count, &tower(), {Faction::Enemy}, nullptr, true))
            damages.at(std::ranges::find(line, result.target, &Unit::get) - line.begin()) += result.damage;
        return damages;
    };
    // The direct target fills the only place, although the unit at 500 is nearer to the hit, and
    // takes 1 * 2 = 2.
    EXPECT_THAT(strike(line[1], 1), ElementsAre(0, 2, 0, 0, 0));
    // Without a direct target nobody gets the doubled power; the three nearest take 1 each.
    EXPECT_THAT(strike(nullptr, 3), ElementsAre(1, 1, 1, 0, 0));
    // A count of 0 sets no limit, so all four within 100 of x 500 are struck; the one at 700 is
    // out of reach.
    EXPECT_THAT(strike(line[1], 0), ElementsAre(1, 2, 1, 1, 0));
    EXPECT_EQ(countSprites("effect_58"), 7);
}

TEST_F(Damage, SideEffectsSpareBossesAndUnitsOffScreen)
{
    const qnDamageData stunning{.damage = 1, .stunChance = 100};
    const Unit plain = spawn("dummy", MIDFIELD);
    // Each is spared for a reason of its own: a boss, one off screen, two whose row sets a ratio
    // to 0, and one on the player's side.
    const Unit spared[] = {spawn("dummy", MIDFIELD, Faction::Enemy, true), spawn("dummy", {1000, 185}),
                           spawnDummy("skill_ratio=0"), spawnDummy("stun_ratio=0"),
                           spawnDummy("", MIDFIELD, Faction::Player)};
    hit(plain, stunning);
    for (const Unit& unit : spared) {
        hit(unit, stunning);
        EXPECT_TRUE(unit->isCanAction());
    }
    // The loop above takes no game time, so the stun is looked at 0.1 seconds before and 0.1
    // seconds after its end.
    runFor(default_stun_duration - 0.1f);
    EXPECT_FALSE(plain->isCanAction());
    runFor(0.2f);
    EXPECT_TRUE(plain->isCanAction());
}

TEST_F(Damage, DarkHitsHealTheCastleOnceAndTheUltimateAlsoFreezes)
{
    // Damaged first, since healing a castle at full health would not show.
    hit(&tower(), {.damage = 500});
    // Enough health to outlive both hits of 100; a dead unit could not show the freeze.
    const Unit unit = spawnDummy("health=1000");
    hit(unit, {.damage = 100,
               .hitPos = MIDFIELD,
               .damageType = DAMAGE_TYPE_DARK,
               .forceAttribute = true,
               .attributeValue = 30});
    EXPECT_TRUE(unit->isCanAction());
    hit(unit, {.damage = 100,
               .hitPos = MIDFIELD,
               .damageType = DAMAGE_TYPE_ULTIMATE,
               .smallHit = true,
               .attributeChance = 5,
               .attributeValue = 50});
    // Gives the healing time to reach the castle. With no LifeBag left at the end, nothing more is
    // on its way and the sum of 465 is final.
    runFor(4);
    EXPECT_FALSE(unit->isCanAction());
    EXPECT_FLOAT_EQ(towerDamage(), 500 - 30 - 5);
    EXPECT_TRUE(objectsOf(BattleObjectType::LifeBag).empty());
}

TEST_F(Damage, DisablingHalvesHealthPowerAndSpeedForAWhile)
{
    const Unit unit = spawnSoldier("ai_type=");
    hit(unit, {.damageType = DAMAGE_TYPE_DISABLE, .forceAttribute = true, .attributeValue = 1});
    EXPECT_EQ(unit->getMaxHealth(), 50);
    EXPECT_EQ(unit->getMoveSpeed(), 50);
    EXPECT_EQ(tower().setDamageAndGetDamageResult(unit, {.damage = 10}).damage, 5);
    // Takes the halved health from 50 to 30. When the debuff ends the share is kept, not the
    // number: 30 of 50 becomes 60 of 100.
    hit(unit, {.damage = 20});
    EXPECT_EQ(unit->getHealth(), 30);
    runFor(1.1f);
    EXPECT_EQ(unit->getHealth(), 60);

    // Together the two take away 130 percent, which would push health below zero. It has to stay a
    // tiny positive amount instead.
    unit->findOrAddDebuff("a").getModifiers().healthRatio = -0.6f;
    unit->findOrAddDebuff("b").getModifiers().healthRatio = -0.7f;
    // The modifiers were written directly, so the unit has to work out its values again before
    // they show.
    unit->updateDebuffValue();
    EXPECT_THAT(unit->getHealth(), Between(1e-9f, 1e-3f));
}

using Debuffs = UnitTest;

TEST_F(Debuffs, TheLastOfAStunAndAFreezeSetsTheUnitFree)
{
    const Unit unit = spawn("soldier", MIDFIELD);
    runFor(0.5f);
    const float x = unit->getPos().x;
    // All three start together. After 0.4 seconds the first stun is over but the second still
    // shows the effect; after 1.8 both are over and the freeze alone holds the unit; after 2.2 it
    // walks again.
    tell(unit, UnitCommand::Stun, 0.2f);
    tell(unit, UnitCommand::Stun, 0.5f);
    tell(unit, UnitCommand::Freeze, 2.f);
    runFor(0.4f);
    EXPECT_EQ(countSprites(stun_effect), 1);
    runFor(1.4f);
    EXPECT_EQ(countSprites(stun_effect), 0);
    EXPECT_EQ(unit->getPos().x, x);
    EXPECT_EQ(unit->getSprite()->getFrameId(), 0);
    // Relies on the ice being the last child added to the unit; the static_cast checks nothing.
    const auto* ice = static_cast<qnSpriteList*>(unit->getChildren().back().get());
    EXPECT_EQ(ice->getSpriteState(), "end");

    runFor(0.4f);
    EXPECT_LT(unit->getPos().x, x);
    EXPECT_GT(unit->getSprite()->getFrameId(), 0);
    EXPECT_EQ(countSprites(freeze_effect), 0);
}

TEST_F(Debuffs, OneGivenAsTheLastRunsOutOrDuringTheUnitsOwnUpdateTakesHold)
{
    const Unit unit = spawnDummy();
    tell(unit, UnitCommand::Stun, 0.1f);
    // Stops on the very frame in which the unit is free, so the next stun arrives just as the old
    // one runs out.
    ASSERT_TRUE(runUntil([&] { return unit->isCanAction(); }));
    tell(unit, UnitCommand::Stun, 0.5f);
    runFor(0.3f);
    EXPECT_FALSE(unit->isCanAction());
    ASSERT_TRUE(runUntil([&] { return unit->isCanAction(); }));

    // The landing freezes it twice from inside its own update.
    unit->flyAway({0, 1}, 100, 400,
                  {.damageType = DAMAGE_TYPE_ICE,
                   .forceAttribute = true,
                   .freezeChance = 100,
                   .debuffDuration = 9,
                   .attributeValue = 0.5f});
    ASSERT_TRUE(runUntil([&] { return !unit->isCanAction(); }));
    // The unit is free by now, so the freeze kept to the 0.5 of attributeValue and not to the 9 of
    // debuffDuration.
    runFor(0.6f);
    EXPECT_TRUE(unit->isCanAction());
    EXPECT_EQ(unit->getDebuffUserType(), 0);
}

TEST_F(Debuffs, GlobalOnesReachWhomTheyShould)
{
    addRow("npc_120", "dummy");
    const Unit other = spawn("dummy", MIDFIELD);
    // Same row values as the other unit under a different id, so the id alone makes it exempt.
    const Unit exempt = spawn("npc_120", MIDFIELD);
    std::vector<Unit> casters;
    for (const std::string name : {"enemy_hp", "enemy_att", "break_touch", "break_type_1", "mirror_touch"})
        casters.push_back(spawnSoldier("move_speed=0, ai_param1=global_debuff, ai_param2=" + name));
    runFor(3);
    EXPECT_THAT(other->getMaxHealth(), Between(300, 400));
    EXPECT_THAT(tower().setDamageAndGetDamageResult(other, {.damage = 10}).damage, Between(30, 40));
    // The caster of enemy_hp does not strengthen itself.
    EXPECT_EQ(casters[0]->getMaxHealth(), 100);
    EXPECT_TRUE(other->isTouchDisabled());
    EXPECT_FALSE(exempt->isTouchDisabled());
    EXPECT_TRUE(tower().isSubweaponDisabled());
    EXPECT_TRUE(tower().isMirrorTouchEnabled());
    EXPECT_EQ(countSprites("effect_12"), 3);

    for (const Unit& caster : casters)
        tell(caster, UnitCommand::Dead);
    // The debuffs may linger for a while after their casters die, but must be gone after 1.6
    // seconds.
    runFor(1.6f);
    EXPECT_EQ(other->getMaxHealth(), 100);
    EXPECT_FALSE(tower().isSubweaponDisabled());
    EXPECT_EQ(countSprites("effect_12"), 0);
}

TEST_F(Debuffs, ABrokenRadarHidesThoseWhoEnterUntilTheCastleFalls)
{
    // A certain chance lets the first strike break the radar, and 9 seconds leave time to watch
    // the ghost.
    npc_23_debuff_probability = 100;
    npc_23_debuff_duration = 9;
    // With the radar whole, an invisible unit is still seen.
    EXPECT_TRUE(spawnDummy("invisible=1")->isVisibleToEnemy());
    for (const std::string way : {"global_debuff_23", "global_debuff_114"}) {
        // A fresh battle for each way, so a radar broken by the first cannot pass for the work of
        // the second.
        startBattle();
        spawnSoldier("skill_1_param2=break_type_1, skill_1_param1=" + way);
        ASSERT_TRUE(towerGetsHurt());
        EXPECT_TRUE(tower().isRadarDisabled());
    }

    // Enters after the radar broke. It then shows itself only to strike and fades again while it
    // waits for the next attack.
    const Unit ghost = spawnSoldier("invisible=1");
    EXPECT_EQ(ghost->getSprite()->getAlpha(), 0);
    ASSERT_TRUE(reaches(ghost, AI_STATE_ATTACK));
    EXPECT_EQ(poseOf(ghost), "hide_attack");
    EXPECT_EQ(ghost->getSprite()->getAlpha(), 1);
    ASSERT_TRUE(reaches(ghost, AI_STATE_ATTACK_WAITING));
    EXPECT_EQ(ghost->getSprite()->getAlpha(), 0);
    EXPECT_FALSE(ghost->isVisibleToEnemy());

    tell(&tower(), UnitCommand::Dead);
    EXPECT_TRUE(ghost->isVisibleToEnemy());
}

using Death = UnitTest;

TEST_F(Death, ABodyStaysForItsAnimationOnly)
{
    const Unit falling = spawnDummy();
    // With no death state there is nothing to play, so it is flagged within the hit, before any
    // step.
    const Unit vanishing = spawnDummy("dead_state=");
    // A looping animation would never end, so the body goes at the next step.
    const Unit looping = spawnDummy("dead_state=run");
    // This sprite has no death animation to wait for, and the body goes after about 5 seconds:
    // still there after 4.9, gone 0.2 later.
    const Unit still = spawnDummy("sprite_id=dot");
    for (const Unit& unit : {falling, vanishing, looping, still})
        hit(unit, {.damage = 100});
    EXPECT_TRUE(vanishing->isFlaggedForRemoval());
    step();
    EXPECT_TRUE(looping->isFlaggedForRemoval());
    EXPECT_FALSE(falling->isFlaggedForRemoval());
    runFor(4.9f);
    EXPECT_TRUE(falling->isFlaggedForRemoval());
    EXPECT_FALSE(still->isFlaggedForRemoval());
    runFor(0.2f);
    EXPECT_TRUE(still->isFlaggedForRemoval());
}

TEST_F(Death, GoldIsWithheldOnlyFromNoDropKillsOfAReplay)
{
    const auto goldOfKill = [this](bool noDrop) {
        const int before = save().getAsset(Resource::Gold);
        const Unit unit = spawnDummy("drop_gold_min=7, drop_gold_max=7");
        if (noDrop)
            tell(unit, UnitCommand::NoDrop);
        tell(unit, UnitCommand::Dead);
        // The second command must not pay again: the result is 7 and not 14.
        tell(unit, UnitCommand::Dead);
        return save().getAsset(Resource::Gold) - before;
    };
    // The region has not been cleared yet, so even a kill marked as no drop pays.
    EXPECT_EQ(goldOfKill(true), 7);
    EXPECT_EQ(countSprites("effect_88"), 1);

    progress().setClearRegion(1);
    startBattle();
    EXPECT_EQ(goldOfKill(true), 0);
    EXPECT_EQ(goldOfKill(false), 7);

    stage.play_type = PlayType::Endless;
    // The row's mini_game_reward of 3 multiplies the gold of an endless stage: 7 * 3 = 21.
    setRows("stage", {"id=" + std::to_string(progress().progressRegion) + ", npc_health=100, mini_game_reward=3"});
    qnStageManager::getInstance()->init();
    startBattle(NO_REGION);
    EXPECT_EQ(goldOfKill(false), 21);
}

TEST_F(Death, AnItemBouncesInwardAndCanBeTakenAfterASecond)
{
    // Sums all three kinds, since which of them drops is not fixed.
    const auto itemsHeld = [] {
        return progress().getItemCount(0) + progress().getItemCount(1) + progress().getItemCount(2);
    };
    stage.drop_item_ratio = 100;
    startBattle();
    const int before = itemsHeld();
    tell(spawnDummy("", {850, 200}), UnitCommand::Dead);
    // The reference keeps the item alive after it is eaten, so the repeated eatItem() below still
    // has an object to act on.
    const rt::Ref item = static_cast<qnDropItem*>(objectsOf(BattleObjectType::DropItem).at(0));
    runFor(0.9f);
    // Too early: before a second has passed, eating must change nothing.
    item->eatItem();
    EXPECT_EQ(itemsHeld(), before);
    EXPECT_LT(item->getPos().x, 770);
    EXPECT_GE(item->getPos().y, 200);
    runFor(0.2f);
    item->eatItem();
    // Taking it again must not count twice.
    item->eatItem();
    EXPECT_EQ(itemsHeld(), before + 1);
    EXPECT_EQ(progress().itemPickCount, 1);
}

TEST_F(Death, OnlyAKillingHitTakesAPrisonerWhoThenComesByHimself)
{
    const int before = save().getAsset(Resource::Prisoner);
    const qnDamageData net{.damage = 60, .prisonerChance = 100};
    const Unit walker = spawnDummy("to_prisoner_ratio=100", {600, 270.9f});
    // Leaves 100 - 60 = 40 health, so even a certain prisoner chance takes nobody. The next hit
    // kills, and the third strikes a body that must not yield a second prisoner.
    hit(walker, net);
    EXPECT_FALSE(walker->isDead());
    hit(walker, net);
    hit(walker, net);
    EXPECT_TRUE(walker->isFlaggedForRemoval());
    // Stands at y 271, just above the walker's 270.9; each of the two prisoner sprites is then
    // seen once.
    hit(spawnDummy("to_prisoner_ratio=100, health=1, dead_state=", {600, 271}), net);
    EXPECT_EQ(countSprites("npc_2001"), 1);
    EXPECT_EQ(countSprites("npc_2002"), 1);

    runFor(2.6f);
    // Nobody picks the prisoners up; both are counted after 2.6 seconds without further action.
    EXPECT_EQ(save().getAsset(Resource::Prisoner), before + 2);
    runFor(4);
    EXPECT_EQ(countSprites("npc_2001"), 0);
}

TEST_F(Death, TheCastleBurnsByItsHealthAndThenCollapses)
{
    // The losses add up to 240, 260, 600 and 700, and the fires grow from none to three.
    for (const auto& [damage, fires] : {std::pair{240.f, 0}, {20.f, 1}, {340.f, 2}, {100.f, 3}}) {
        hit(&tower(), {.damage = damage});
        EXPECT_EQ(countSprites("effect_83"), fires);
    }
    tower().heal(500);
    // The loss is back to 700 - 500 = 200, below the 240 that lit no fire, so all of them go out.
    EXPECT_EQ(countSprites("effect_83"), 0);

    hit(&tower(), {.damage = 1000});
    // The castle stays in view for a while after its death and is gone by 1.8 seconds.
    runFor(0.8f);
    EXPECT_TRUE(tower().isVisible());
    runFor(1);
    EXPECT_FALSE(tower().isVisible());
    EXPECT_EQ(countSprites("effect_82"), 1);
}

} // namespace
} // namespace test
