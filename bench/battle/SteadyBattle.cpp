/*
 * Keeps a battle under an even load. The constructor adds the unit rows and starts the battle, the
 * warm-up lets the armies meet, and each frame first makes up for losses and then takes one step.
 * New units and arrows get random places within fixed areas.
 */
#include "bench/battle/SteadyBattle.h"

#include "engine/util/qnLib.h"
#include "game/battle/projectiles/qnProjectile.h"

namespace {

constexpr int ARCHER_PERCENT = 25;

/// A stretch of the field, in map points.
struct Area {
    int left;
    int right;
    int bottom;
    int top;
};

// Each army musters on the ground of its own half, and its arrows come down from high above its own edge of the screen
// at the field between the two.
constexpr Area PLAYER_MUSTER{200, 400, GROUND_Y_MIN, GROUND_Y_MAX};
constexpr Area ENEMY_MUSTER{700, 900, GROUND_Y_MIN, GROUND_Y_MAX};
constexpr Area PLAYER_VOLLEY{0, 60, 300, 600};
constexpr Area ENEMY_VOLLEY{900, 960, 300, 600};
constexpr Area VOLLEY_TARGET{300, 800, GROUND_Y_MIN, 400};

rt::Vec2 pickPoint(const Area& area)
{
    const int x = qnLib::nextRandom(area.left, area.right);
    // x is drawn in a statement of its own, because the order in which arguments are evaluated is
    // not fixed and could swap the two random numbers.
    return rt::Vec2(x, qnLib::nextRandom(area.bottom, area.top));
}

} // namespace

// An odd number of units loses one: 75 makes 37 a side.
SteadyBattle::SteadyBattle(int units, int shots) : m_unitsASide(units / 2), m_shots(shots)
{
    stage.play_type = PlayType::Endless;
    for (const char* id : {"soldier", "archer"})
        addRow(id, id, "health=1000, hit_effect=effect_2, drop_gold_min=1, drop_gold_max=3");
    startBattle();
    // The castle takes no damage, so its fall cannot cut the run short.
    tower().setReceiveDamageRatio(0);
}

void SteadyBattle::warmUp()
{
    for (float seconds = 0; seconds < WARM_UP_SECONDS; seconds += FRAME_SECONDS)
        runFrame();
}

void SteadyBattle::runFrame()
{
    for (Faction faction : {Faction::Player, Faction::Enemy}) {
        // The castle counts among the player's objects and is taken off. With 20 a side, 18
        // objects mean 17 units, and three are enlisted.
        const int castle = faction == Faction::Player;
        for (int i = objects().getFactionObjectSize(faction, true) - castle; i < m_unitsASide; ++i)
            enlist(faction);
    }
    // The index goes on from the shots in flight, so the sides take turns: with 97 of 100, shots
    // 97, 98 and 99 come from the enemy, the player and the enemy.
    for (int i = countShots(); i < m_shots; ++i)
        shoot(i % 2 == 0 ? Faction::Player : Faction::Enemy);
    step();
}

int SteadyBattle::countShots()
{
    return static_cast<int>(std::ranges::count(objects().getObjects(), BattleObjectType::Projectile,
                                               [](const qnObject* object) { return object->getObjectType(); }));
}

void SteadyBattle::enlist(Faction faction)
{
    const char* id = qnLib::isMatchProbability(ARCHER_PERCENT) ? "archer" : "soldier";
    spawn(id, pickPoint(faction == Faction::Player ? PLAYER_MUSTER : ENEMY_MUSTER), faction);
}

void SteadyBattle::shoot(Faction faction)
{
    const qnProjectileData arrow{.spriteId = "ammo_1",
                                 .boomEffect = "effect_58",
                                 .radius = 10,
                                 .speed = 600,
                                 .damageTargetCount = 1,
                                 .damage = {.damage = 10}};
    const rt::Vec2 start = pickPoint(faction == Faction::Player ? PLAYER_VOLLEY : ENEMY_VOLLEY);
    qnProjectile::make(&map(), &tower(), {faction, true}, start, pickPoint(VOLLEY_TARGET), arrow);
}
