// The hero's shots and skills against the pictures that they are drawn with, on windows of other sizes than the
// design's, where window points and map points part.

#include "engine/sprite/qnSprite.h"
#include "game/battle/hero/qnTowerHero.h"
#include "game/battle/weapons/WeaponFactory.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "tests/game/battle/baked/BakedBattleTest.h"
#include "tests/support/engine/SpriteSearch.h"

namespace {

using test::findSprite;

// In the great bow's picture: the tail of its arrow rests on the drawn string at full draw, at the left edge of what
// the frame draws, and the loosed arrow takes over this far ahead of it.
constexpr int BIG_BOW_FULL_DRAW_FRAME = 4;
constexpr float BIG_ARROW_AHEAD_OF_STRING = 225;
// In the picture of the hero's first bow, from the weapon part's origin with y up: the middle of the string at the
// frame that looses.
constexpr rt::Vec2 HERO_BOWSTRING{74.8f, -59};
constexpr float LEEWAY = 1.5f; ///< Points of the picture.

/// How many window points a point of the node's own is drawn across.
float drawnScale(const rt::Node& node)
{
    return node.convertToWorldSpace({1, 0}).x - node.convertToWorldSpace({0, 0}).x;
}

/// Where a point of a resource sprite's own picture, around its origin, is drawn.
rt::Vec2 drawnAt(const rt::Node& frame, rt::Vec2 point)
{
    return frame.convertToWorldSpace(frame.getAnchorPoint() * frame.getContentSize() + point);
}

/// The frame that a sprite of states and animations shows.
rt::Node& shownFrame(qnSprite& sprite)
{
    qnSprite* shown = &sprite;
    while (shown->getCurrentSprite() != shown)
        shown = shown->getCurrentSprite();
    return *shown;
}

/// At the design size, at 16:9 and at the widest.
struct HeroArtTest : BakedBattleTest, testing::WithParamInterface<rt::Vec2> {
    HeroArtTest() : BakedBattleTest(GetParam()) { startBattle(); }

    static qnWeaponData rowOf(const std::string& id) { return qnWeaponManager::getInstance()->getWeaponData(id); }
};

INSTANTIATE_TEST_SUITE_P(Windows, HeroArtTest,
                         testing::Values(rt::Vec2{960, 640}, rt::Vec2{1920, 1080}, rt::Vec2{2340, 1080}));

TEST_P(HeroArtTest, TheGreatBowIsDrawnAtItsArrowsSizeAndLoosesItFromItsString)
{
    equip(rowOf("main_0"));
    equip(rowOf("hero_skill_1")).selectWeapon(0);
    qnSprite* bow = findSprite(*map().getParent(), "effect_59");
    ASSERT_TRUE(bow);
    ASSERT_TRUE(runUntil([&] { return bow->getFrameId() == BIG_BOW_FULL_DRAW_FRAME; }, 1));
    const float bowScale = drawnScale(shownFrame(*bow));
    const float string = shownFrame(*bow).getWorldBoundingBox().origin.x;
    const float bowMiddle = drawnAt(shownFrame(*bow), {0, 0}).y;

    ASSERT_TRUE(runUntil([] { return !unitsOf("ally_big_arrow").empty(); }, 1));
    qnDefaultObject& arrow = *unitsOf("ally_big_arrow").front();
    const rt::Vec2 arrowAt = drawnAt(shownFrame(*arrow.getSprite()), {0, 0});
    EXPECT_NEAR(drawnScale(shownFrame(*arrow.getSprite())) / bowScale, 1, 0.01);
    EXPECT_NEAR((arrowAt.x - string) / bowScale, BIG_ARROW_AHEAD_OF_STRING, LEEWAY);
    EXPECT_NEAR((arrowAt.y - bowMiddle) / bowScale, 0, LEEWAY);
}

TEST_P(HeroArtTest, TheHerosArrowsLeaveFromHisBowstring)
{
    auto* hero = rt::make<qnTowerHero>();
    tower().addChild(hero);
    hero->initTowerHero(makeWeapon(rowOf("hero_weapon_0")));
    qnSprite* bow = findSprite(*hero, "hero_hweapon_1");
    ASSERT_TRUE(bow);
    stageProgress().createNpc("npc_1", Faction::Enemy, 1000, {600, GROUND_LINE_Y}, false);

    const auto shots = [] { return objectsOf(BattleObjectType::Projectile); };
    ASSERT_TRUE(runUntil([&] { return !shots().empty(); }, 3));
    const rt::Node& frame = shownFrame(*bow);
    const rt::Vec2 string = drawnAt(frame, HERO_BOWSTRING);
    const rt::Vec2 shot = map().convertToWorldSpace(shots().front()->getPos());
    EXPECT_NEAR((shot.x - string.x) / drawnScale(frame), 0, LEEWAY);
    EXPECT_NEAR((shot.y - string.y) / drawnScale(frame), 0, LEEWAY);
}

} // namespace
