/*
 * Checks the lifetimes of three helpers in a battle: sprites that vanish or fade, a command sent
 * after a delay, and a blot that is rubbed off the screen. The fixture starts a battle, each test
 * adds its objects and moves the clock by hand, and the end of an object is seen from its sprite
 * count or from a weak reference that has turned null.
 */
#include "engine/sprite/qnSprite.h"
#include "game/battle/effects/qnActionSendMessage.h"
#include "game/battle/effects/qnFillScreenObject.h"
#include "game/battle/effects/qnSpriteEffectObject.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gtest/gtest.h>

namespace {

struct BattleEffectTest : testing::Test, test::HeadlessBattle {
    BattleEffectTest() { startBattle(); }
};

TEST_F(BattleEffectTest, AnEffectLivesAsLongAsItIsTold)
{
    objects().addSpriteEffectObject(&map(), "effect_1", {});
    objects().addSpriteEffectObject(&map(), "effect_2", {}, qnSpriteEffectObject::UNTIL_REMOVED);
    objects().addSpriteEffectObject(&map(), "no such effect", {});
    const rt::Ref<qnSpriteEffectObject> fading = rt::make<qnSpriteEffectObject>();
    fading->init(&map(), "effect_3", {}, 2, false, false, 0.5f);
    objects().addObject(fading);

    runFor(0.5f);
    // Four were added; the one without a picture is gone already.
    EXPECT_EQ(objectsOf(BattleObjectType::SpriteEffect).size(), 3u);
    runFor(0.9f);
    EXPECT_EQ(countSprites("effect_1"), 0);
    // The fade takes the last 0.5 of the 2 seconds: full at 1.4, half at 1.75 and gone by 2.05.
    EXPECT_EQ(fading->getSprite()->getAlpha(), 1);
    runFor(0.35f);
    EXPECT_NEAR(fading->getSprite()->getAlpha(), 0.5, 0.02);
    runFor(0.3f);
    EXPECT_EQ(countSprites("effect_3"), 0);
    EXPECT_EQ(countSprites("effect_2"), 1);
}

TEST_F(BattleEffectTest, ADelayedCommandGoesOutOnceToWhoeverIsStillThere)
{
    const test::Unit chosen = spawn("dummy", {500, 185}, Faction::Player);
    const test::Unit enemy = spawn("dummy", {600, 185});
    const test::Unit gone = spawn("dummy", {700, 185}, Faction::Player);
    std::vector<rt::WeakRef<rt::Node>> senders;
    // A real id outranks the faction given below, so the player's own unit is hit by a command for
    // enemies. NO_OBJECT_ID addresses the faction instead.
    for (std::int64_t id : {chosen->getUniqueId(), NO_OBJECT_ID, gone->getUniqueId()}) {
        auto* sender = rt::make<qnActionSendMessage>();
        map().addChild(sender);
        sender->initSendMessage(id, Faction::Enemy, 1, qnMessage(UnitCommand::Damage, 10.0f));
        senders.emplace_back(sender);
    }
    gone->flagForRemoval();

    runFor(0.9f);
    EXPECT_EQ(chosen->getHealth(), 100);
    runFor(2);
    // Ten points in all, although 1.9 seconds have passed since the delay ran out.
    EXPECT_EQ(chosen->getHealth(), 90);
    EXPECT_EQ(enemy->getHealth(), 90);
    EXPECT_EQ(gone->getHealth(), 100);
    for (rt::Node* sender : senders)
        EXPECT_EQ(sender, nullptr);
}

TEST_F(BattleEffectTest, ABlotIsRubbedAwayOnceItHasSpreadAndFadesInTheEnd)
{
    g_fillScreenObject = rt::make<qnFillScreenObject>();
    map().addChild(g_fillScreenObject);
    g_fillScreenObject->initFillScreenObject({500, 300}, 2);
    const auto countCleared = [] { return std::ranges::count(g_fillScreenObject->getFillImage().pixels, rt::CLEAR); };

    tap({500, 300});
    runFor(0.7f);
    tap({600, 300});
    EXPECT_EQ(countCleared(), 0);

    press({480, 330});
    EXPECT_EQ(countCleared(), 100);
    // The blot reaches from 450 to 550 across and from 250 to 350 up, and its rows count from the
    // top: x 480 gives 480 - 450 = 30 and y 330 gives 350 - 330 = 20.
    EXPECT_EQ(g_fillScreenObject->getFillImage().at(30, 20), rt::CLEAR);
    moveTo({550, 250});
    EXPECT_EQ(countCleared(), 120) << "of the brush at a corner, only 5 by 4 pixels lie inside";

    runFor(3);
    EXPECT_NE(g_fillScreenObject.get(), nullptr);
    runFor(0.5f);
    EXPECT_EQ(g_fillScreenObject.get(), nullptr);
}

} // namespace
