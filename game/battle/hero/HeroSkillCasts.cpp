/*
 * Turns a cast of the hero into what is seen and what hurts: projectiles fired in the castle's
 * name, nodes that strike by themselves, or a burst from the main gun. Start points are built from
 * the castle's position and from the corner of the visible map, so the shots follow the view as
 * the castle travels. The two storms only show sprites; their damage comes from
 * qnWeaponHeroSkill::strike(), a short delay after the cast.
 */
#include "game/battle/hero/HeroSkillCasts.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/sprite/qnSprite.h"
#include "game/battle/hero/qnHeroSkillCrossKnife.h"
#include "game/battle/hero/qnTowerSweep.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/qnProjectileToGround.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/qnMagicWeapons.h"
#include "game/battle/weapons/qnWeaponGun.h"
#include "runtime/core/Clock.h"

namespace {

constexpr float SHOT_RADIUS = 16;
constexpr int Z_SCYTHE = 2;

// Distances are from the castle, unless they say otherwise.
constexpr IntRange AXE_START_BEHIND{200, 250};
constexpr float AXE_START_BELOW_TOP = 50;
constexpr IntRange AXE_LANDING_AHEAD{400, 500};
constexpr float AXE_LANDING_ABOVE = 10;

constexpr int ARROW_COUNT = 30;
constexpr IntRange ARROW_SPEED{580, 620};
constexpr IntRange RAIN_LANDING_AHEAD{200, 700};
constexpr float RAIN_LANDING_SCATTER = 10;
constexpr IntRange RAIN_FALL_HEIGHT{400, 800};
constexpr IntRange LINE_START_BEYOND_EDGE{0, 480};
constexpr float LINE_START_BELOW_TOP = 30;
constexpr rt::Vec2 LINE_FLIGHT{1000, 0};

constexpr int ICE_STORM_COLUMNS = 5;
constexpr int ICE_STORM_SCATTER_PARTS = 3; ///< A column strays by up to one such part of the spacing.
constexpr int ICE_STORM_HEAD_START_MS = 500;
constexpr int BLOOD_STORM_COLUMNS = 2;
constexpr int BLOOD_STORM_HEAD_START_MS = 100;

/// The top-left corner of the window, on the map.
rt::Vec2 getViewCorner()
{
    // Screen y grows upward, so the top edge lies at the window's height and not at 0.
    return qnBattle::getCurrentGameMap()->getMapPosByScreenPos({0, qnEngineRoot::getWindowSize().y});
}

void shootArrow(const qnDefaultObject& tower, const char* spriteId, const char* boomEffect, rt::Vec2 start,
                rt::Vec2 aim, const qnDamageData& damage)
{
    // The speed is drawn anew for each arrow, from the range 580 to 620, so that a volley does not
    // fly as one block.
    const qnProjectileData arrow{.spriteId = spriteId,
                                 .boomEffect = boomEffect,
                                 .radius = SHOT_RADIUS,
                                 .speed = ARROW_SPEED.drawFloat(),
                                 .damageRange = 30,
                                 .drawPriority = DrawPriority::FLOOR_EFFECT,
                                 .showBoom = true,
                                 .damage = damage};
    qnProjectile::make(qnBattle::getCurrentGameMap(), &tower, qnWeapon::getTargetFaction(), start, aim, arrow)
        ->setCheckOutOfScreen(true, true);
}

/// Each column starts a little way into its animation, so that they do not move as one.
void showStormColumn(const char* effectId, float screenX, int maxHeadStartMs)
{
    // The head start is drawn in milliseconds but passed on in seconds: a draw of 250 advances the
    // animation by 0.25. If no sprite was made, there is nothing to advance.
    if (qnSprite* column = playWindowHighEffect(effectId, screenX))
        column->update(static_cast<float>(qnLib::nextRandom(0, maxHeadStartMs)) / rt::MILLISECONDS_PER_SECOND);
}

} // namespace

void castAxeFall(const qnDefaultObject& tower, const qnDamageData& damage)
{
    const qnProjectileData axe{.spriteId = "ammo_40",
                               .boomEffect = "effect_61",
                               .boomSound = "sound/snd_bomb",
                               .radius = SHOT_RADIUS,
                               .speed = 600,
                               .damageRange = 250,
                               .drawPriority = DrawPriority::FLOOR_EFFECT,
                               .showBoom = true,
                               .damage = damage};
    // The axe comes in from behind the castle and lands ahead of it. With the castle at x 300, it
    // starts between x 50 and 100 and lands between x 700 and 800. The start height hangs on the
    // view, the landing height on the castle.
    const rt::Vec2 start(tower.getPos().x - AXE_START_BEHIND.draw(), getViewCorner().y - AXE_START_BELOW_TOP);
    const rt::Vec2 landing = tower.getPos() + rt::Vec2(AXE_LANDING_AHEAD.draw(), AXE_LANDING_ABOVE);
    qnProjectileToGround::make(qnBattle::getCurrentGameMap(), &tower, qnWeapon::getTargetFaction(), start, landing, axe,
                               0, false);
}

void castThreeMissiles(const qnDamageData& damage)
{
    // The burst belongs to the gun, so with any other main weapon, or none, the cast gives null
    // and the skill fires nothing.
    if (auto* gun = dynamic_cast<qnWeaponGun*>(qnBattle::getListener().getCurrentMainWeapon()))
        gun->cast3Missile(damage);
}

void castCrossKnife(const qnDamageData& damage)
{
    auto* knives = rt::make<qnHeroSkillCrossKnife>();
    // The damage is copied in before the node joins the map, because its first update may already
    // strike.
    knives->initSkill(damage);
    qnBattle::getCurrentGameMap()->addChild(knives);
}

void castRainOfArrows(const qnDefaultObject& tower, const qnDamageData& damage)
{
    for (int i = 0; i < ARROW_COUNT; ++i) {
        rt::Vec2 landing = tower.getPos();
        landing.x += RAIN_LANDING_AHEAD.draw();
        landing.y += getRandomOffset(0, RAIN_LANDING_SCATTER);
        const int height = RAIN_FALL_HEIGHT.draw();
        // The fall height also serves as the distance back, so each arrow comes down at 45
        // degrees. For a landing at (500, 100) and a height of 400 it starts at (100, 500).
        shootArrow(tower, "ammo_46", "effect_72", landing + rt::Vec2(-height, height), landing, damage);
    }
}

void castScythe(qnDefaultObject& tower, const qnDamageData& damage)
{
    auto* scythe = rt::make<qnTowerScythe>();
    // Attached before it starts, since starting runs one update at once, and an update may take
    // the node off its parent.
    tower.addChild(scythe, Z_SCYTHE);
    scythe->initScythe(damage);
}

void castLineArrow(const qnDefaultObject& tower, const qnDamageData& damage)
{
    const rt::Vec2 corner = getViewCorner();
    // Heights run from the lowest ground line to 30 below the top of the view. The corner is read
    // once, before the loop, so the whole volley shares one frame of reference.
    const IntRange height{GROUND_Y_MIN, truncateToInt(corner.y - LINE_START_BELOW_TOP)};
    for (int i = 0; i < ARROW_COUNT; ++i) {
        const float x = corner.x - LINE_START_BEYOND_EDGE.draw();
        // The aim lies 1000 to the right at the same height, so the flight is level. The starts
        // are spread over up to 480 beyond the left edge, so that the arrows come into view one
        // after another.
        const rt::Vec2 start(x, height.draw());
        shootArrow(tower, "ammo_47", "effect_77", start, start + LINE_FLIGHT, damage);
    }
}

void showIceStorm()
{
    // Dividing by one more than the number of columns leaves a gap at both edges. A window 960
    // wide gives a spacing of 160, so the columns stand around 160, 320, 480, 640 and 800, with a
    // scatter of 53. Both divisions drop the fraction.
    const int spacing = truncateToInt(qnEngineRoot::getWindowSize().x / (ICE_STORM_COLUMNS + 1));
    const int scatter = spacing / ICE_STORM_SCATTER_PARTS;
    for (int i = 1; i <= ICE_STORM_COLUMNS; ++i)
        showStormColumn("effect_73", i * spacing + getRandomOffset(0, scatter), ICE_STORM_HEAD_START_MS);
}

void showBloodStorm()
{
    // The same layout without the scatter: a window 960 wide has its columns at 320 and 640.
    const float spacing = qnEngineRoot::getWindowSize().x / (BLOOD_STORM_COLUMNS + 1);
    for (int i = 1; i <= BLOOD_STORM_COLUMNS; ++i)
        showStormColumn("effect_74", i * spacing, BLOOD_STORM_HEAD_START_MS);
}
