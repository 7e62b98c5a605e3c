// One simulated frame of a battle, not drawn, with the number of fighting units and of shots in flight held steady.

#include "bench/Allocations.h"
#include "engine/util/qnLib.h"
#include "game/battle/projectiles/qnProjectile.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float WARM_UP_SECONDS = 10;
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

/// Two armies of soldiers and archers, who meet in the middle under a hail of arrows from both sides.
/// Whoever falls and whatever lands is replaced before the next frame.
class SteadyBattle : public test::HeadlessBattle {
public:
    SteadyBattle(int units, int shots) : m_unitsASide(units / 2), m_shots(shots)
    {
        stage.play_type = PlayType::Endless;
        for (const char* id : {"soldier", "archer"})
            addRow(id, id, "health=1000, hit_effect=effect_2, drop_gold_min=1, drop_gold_max=3");
        startBattle();
        tower().setReceiveDamageRatio(0);
    }

    void runFrame()
    {
        for (Faction faction : {Faction::Player, Faction::Enemy}) {
            const int castle = faction == Faction::Player;
            for (int i = objects().getFactionObjectSize(faction, true) - castle; i < m_unitsASide; ++i)
                enlist(faction);
        }
        for (int i = countShots(); i < m_shots; ++i)
            shoot(i % 2 == 0 ? Faction::Player : Faction::Enemy);
        step();
    }

    static int countShots()
    {
        return static_cast<int>(std::ranges::count(objects().getObjects(), BattleObjectType::Projectile,
                                                   [](const qnObject* object) { return object->getObjectType(); }));
    }

private:
    static rt::Vec2 pickPoint(const Area& area)
    {
        const int x = qnLib::nextRandom(area.left, area.right);
        return rt::Vec2(x, qnLib::nextRandom(area.bottom, area.top));
    }

    void enlist(Faction faction)
    {
        const char* id = qnLib::isMatchProbability(ARCHER_PERCENT) ? "archer" : "soldier";
        spawn(id, pickPoint(faction == Faction::Player ? PLAYER_MUSTER : ENEMY_MUSTER), faction);
    }

    static void shoot(Faction faction)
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

    int m_unitsASide;
    int m_shots;
};

void simulateBattle(benchmark::State& state, int units, int shots)
{
    SteadyBattle battle(units, shots);
    for (float seconds = 0; seconds < WARM_UP_SECONDS; seconds += battle.FRAME_SECONDS)
        battle.runFrame();

    const std::int64_t allocationsBefore = allocationCount();
    for (auto _ : state)
        battle.runFrame();

    using benchmark::Counter;
    state.counters["times_real_time"] = Counter(battle.FRAME_SECONDS, Counter::kIsIterationInvariantRate);
    state.counters["allocations"] = Counter(allocationCount() - allocationsBefore, Counter::kAvgIterations);
    state.counters["objects"] = battle.objects().getObjects().size();
    if (battle.stageProgress().isEndStage())
        state.SkipWithError("the battle ended");
}

void simulateBattleOfSize(benchmark::State& state)
{
    simulateBattle(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

BENCHMARK_CAPTURE(simulateBattle, ordinary, 40, 100)->Name("Battle/ordinary")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(simulateBattle, crowded, 300, 600)->Name("Battle/crowded")->Unit(benchmark::kMicrosecond);
// Each size but the third doubles both numbers of the one before, which may cost little more than twice as much.
BENCHMARK(simulateBattleOfSize)
    ->Name("Battle/scale")
    ->ArgNames({"units", "shots"})
    ->Args({20, 50})
    ->Args({40, 100})
    ->Args({75, 150})
    ->Args({150, 300})
    ->Args({300, 600})
    ->Args({600, 1200})
    ->Unit(benchmark::kMicrosecond);

} // namespace
