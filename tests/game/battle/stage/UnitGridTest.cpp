/*
 * Holds unit searches that go through the grid to the answers of a plain walk over the unit lists.
 * Small cases move, scale, pose or re-sprite a single unit and look for it where its body has come
 * to lie, or put units far off the field. The crowded battle places probes among the battle's
 * objects; on each update a probe runs random searches twice through ask() and records where the
 * answers differ. The test body refills both armies and the arrows before every step and judges
 * the probes' records after the last one.
 */
#include "engine/sprite/qnSprite.h"
#include "engine/util/qnLib.h"
#include "game/battle/projectiles/qnProjectile.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using test::Unit;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr qnFactionForSearch ENEMIES{Faction::Player, true};

/// The list that a search walks when the grid is left out.
const qnUnitList& getWalkedList(const qnUnitSearch& search)
{
    auto& objects = test::HeadlessBattle::objects();
    if (search.filter.faction == Faction::Any)
        return objects.getUnits();
    // The front entry is read without a check, so a filter other than Faction::Any must yield at
    // least one faction.
    return objects.getFactionUnits(search.filter.getSearchFactionList().front());
}

/// Asks a search once as the battle does, and once by walking the whole list.
struct Answers {
    qnUnitList found;
    qnUnitList walked;
};

// The two searches differ only in list, so a difference in the answers comes from how candidates
// are gathered and not from the filter. The braced return runs the calls from left to right, the
// one without an explicit list first.
template <typename Search>
Answers ask(const qnUnitSearch& search, const Search& find)
{
    qnUnitSearch walking = search;
    walking.list = &getWalkedList(search);
    return {find(search), find(walking)};
}

struct UnitGridTest : testing::Test, test::HeadlessBattle {
    UnitGridTest()
    {
        // It stands; while it strikes, its body is far ahead of it.
        addResources("<anisprite id='reach_far' isloop='true' collision_rect='100,-60,140,0' repeatframe='0,0' "
                     "endframe='0.1'><anidata sprite='dot' frame='0'/></anisprite>"
                     "<spritelist id='reacher'><listdata id='wait' sprite='loop'/>"
                     "<listdata id='attack' sprite='reach_far'/></spritelist>");
        addRow("reacher", "dummy", "sprite_id=reacher");
        addRow("blot", "dummy", "sprite_id=dot");
        startBattle();
    }

    // The 5 is small beside the distances that the cases move a body, so a unit is found where its
    // body really is and not merely nearby.
    static qnUnitList findAround(rt::Vec2 point) { return objects().findBasisObjects(getSquareAround(point, 5), {}); }
};

// Each change would leave the unit out of the searches of the place it has reached if the grid did not hear of it.
TEST_F(UnitGridTest, AUnitIsFoundWhereverAChangeTakesItsBody)
{
    const struct {
        const char* change;
        const char* row;
        std::function<void(qnDefaultObject&)> make;
        // Must lie outside the body before the change and inside it afterwards; the loop checks
        // both.
        rt::Vec2 reached;
    } cases[] = {
        {"a move",
         "dummy",
         [](qnDefaultObject& unit) {
             unit.setPos({700, 200});
         },
         {700, 230}},
        {"a larger scale", "dummy", [](qnDefaultObject& unit) { unit.setScale(4); }, {470, 400}},
        {"a wider scale",
         "dummy",
         [](qnDefaultObject& unit) {
             // Only the width grows, so the point is 70 to the side at a height of 30, whereas the
             // even scale above is looked for 200 up.
             unit.setScaleXY({4, 1});
         },
         {470, 230}},
        // An enemy faces left.
        {"a pose that reaches further",
         "reacher",
         [](qnDefaultObject& unit) { unit.setSpriteState("attack"); },
         {280, 230}},
        {"turning round in it",
         "reacher",
         [](qnDefaultObject& unit) {
             // The body lies 100 to 140 ahead of x 400. Facing left that is 260 to 300, with 280
             // in its middle; facing right it is 500 to 540, with 520 in its middle.
             unit.setSpriteState("attack");
             unit.setSeeDir({1, 0});
         },
         {520, 230}},
        {"a picture that is drawn elsewhere",
         "blot",
         [](qnDefaultObject& unit) { unit.getSprite()->setPosition(2000, 0); },
         {2400, 200}},
        {"a new sprite",
         "dummy",
         [](qnDefaultObject& unit) {
             qnSprite* wide = qnSprite::create();
             // Reaches 300 to either side of x 400, so it covers 100 to 700 and takes in the 650
             // that is looked at.
             wide->setBaseCollisionRect({-300, -10, 300, 10});
             unit.setSprite(wide);
         },
         {650, 195}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        const Unit unit = spawn(each.row, {400, 200});
        EXPECT_THAT(findAround(each.reached), IsEmpty());
        // No step() comes between the change and the search, so the change has to count at once
        // and not from the next frame.
        each.make(*unit);
        EXPECT_THAT(findAround(each.reached), ElementsAre(unit));
        unit->flagForRemoval();
        // The flagged unit is taken out by this step; left standing, it could turn up at the next
        // case's point.
        step();
    }
}

TEST_F(UnitGridTest, UnitsFarOffTheFieldAreFoundInTheEdgeCells)
{
    const Unit west = spawn("dummy", {-90'000, 200});
    const Unit east = spawn("dummy", {900'000, 200});
    const Unit high = spawn("dummy", {400, 50'000});
    EXPECT_THAT(findAround({-90'000, 230}), ElementsAre(west));
    // This point is just as far off the field but 10,000 away from the unit. Sharing an edge cell
    // must not be enough to be found; the body itself still has to be there.
    EXPECT_THAT(findAround({-80'000, 230}), IsEmpty());
    EXPECT_THAT(findAround({900'000, 230}), ElementsAre(east));
    EXPECT_THAT(findAround({400, 50'030}), ElementsAre(high));
}

/// Stands among the battle's objects and, each time that the update pass reaches it, asks every kind of search about
/// random places, both as the battle does and by walking the whole list.
class SearchProbe : public qnObject {
public:
    static constexpr int SEARCHES_A_PASS = 12;

    explicit SearchProbe(std::uint32_t seed) : m_random(seed) {}

    void update(float /*dt*/) override
    {
        for (int i = 0; i < SEARCHES_A_PASS; ++i)
            compareOnce();
    }

    int searches = 0;
    // Sums the units that the walks found, so the final check on it does not lean on the answers
    // under test.
    int hits = 0;
    std::vector<std::string> differences;

private:
    void compareOnce()
    {
        static constexpr qnFactionForSearch FILTERS[] = {
            {}, {Faction::Player}, {Faction::Player, true}, {Faction::Enemy}, {Faction::Enemy, true}};
        // The 10 stands twice, so two picks in five ask about a small place.
        static constexpr float REACHES[] = {10, 10, 30, 120, 700};
        const rt::Vec2 point = pickPoint();
        const float reach = REACHES[pick(std::size(REACHES))];
        // With a max of 1 or 2 the units taken depend on the order of the candidates, so a wrong
        // order can show even as different units. The sides run from 0 to 15, every combination of
        // four bits.
        const qnUnitSearch search{.filter = FILTERS[pick(std::size(FILTERS))],
                                  .max = static_cast<int>(pick(3)),
                                  .receiveDamageOnly = pick(2) == 0,
                                  .visibleOnly = pick(2) == 0,
                                  .sides = static_cast<int>(pick(16))};
        const qnAppObjectManager& objects = test::HeadlessBattle::objects();
        const auto kind = pick(4);
        Answers answers;
        // Place, reach and kind are drawn before ask() calls the lambda twice. Drawing inside the
        // lambda would give the two calls different questions.
        if (kind == 0)
            answers = ask(search, [&](const qnUnitSearch& s) {
                return objects.findBasisObjects(getSquareAround(point, reach), s);
            });
        else if (kind == 1)
            answers = ask(search, [&](const qnUnitSearch& s) { return objects.findObjects(point, reach, s); });
        else if (kind == 2)
            answers =
                ask(search, [&](const qnUnitSearch& s) { return objects.findCloseBaseObjectList(point, reach, s); });
        else
            answers = ask(search, [&](const qnUnitSearch& s) {
                return objects.findCloseBaseObjectListInSquare(point, reach, s);
            });

        ++searches;
        hits += static_cast<int>(answers.walked.size());
        // Whole lists are compared, so the order counts as well as the members.
        if (answers.found != answers.walked)
            differences.push_back("search " + std::to_string(kind) + " at " + std::to_string(point.x) + "," +
                                  std::to_string(point.y) + " reach " + std::to_string(reach) + ": " +
                                  std::to_string(answers.found.size()) + " against " +
                                  std::to_string(answers.walked.size()));
    }

    /// Mostly among the armies and the arrows, now and then far away.
    rt::Vec2 pickPoint()
    {
        if (pick(20) == 0)
            return {std::uniform_real_distribution<float>(-100'000, 100'000)(m_random),
                    std::uniform_real_distribution<float>(-2'000, 5'000)(m_random)};
        return {std::uniform_real_distribution<float>(-50, 1'100)(m_random),
                std::uniform_real_distribution<float>(GROUND_Y_MIN - 40, 700)(m_random)};
    }

    // Gives 0 to count - 1. The count must be at least 1, since 0 - 1 would wrap round to the
    // largest size_t.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }

    // Each probe has its own generator, so its draws take no numbers from the sequence behind
    // qnLib::nextRandom.
    std::mt19937 m_random;
};

/// Two crowds that meet under arrows from both sides, with giants, dwarfs, bats and blots among them, all replaced
/// as they fall. Probes stand at several places of the update pass, among units and arrows that have moved and some
/// that have not yet.
TEST_F(UnitGridTest, SearchesOfACrowdedBattleTakeWhatWalkingTheListsTakesInTheSameOrder)
{
    constexpr int UNITS_A_SIDE = 120;
    constexpr int SHOTS = 300;
    constexpr float SECONDS = 5;
    constexpr int PROBES = 3;
    const char* const rows[] = {"soldier", "archer", "giant", "dwarf", "bat", "walking_blot"};
    addRow("giant", "soldier", "npc_scale=250");
    addRow("dwarf", "archer", "npc_scale=40");
    addRow("bat", "soldier", "move_type=fly");
    addRow("walking_blot", "soldier", "sprite_id=dot");
    startBattle();
    // The castle takes no harm, so it cannot fall before the time is over.
    tower().setReceiveDamageRatio(0);

    std::vector<rt::Ref<SearchProbe>> probes;
    const auto addProbe = [&] {
        // The seeds are 1, 2 and 3, so the probes ask different questions.
        probes.emplace_back(rt::make<SearchProbe>(static_cast<std::uint32_t>(probes.size() + 1)));
        objects().addObject(probes.back());
    };
    const qnProjectileData arrow{
        .spriteId = "ammo_1", .radius = 10, .speed = 600, .damageTargetCount = 1, .damage = {.damage = 30}};
    const auto refill = [&] {
        for (Faction side : {Faction::Player, Faction::Enemy}) {
            // Spread by 150 either way, the sides stand at 100 to 400 and 600 to 900 and have to
            // meet in between.
            const int x = side == Faction::Player ? 250 : 750;
            for (int count = objects().getFactionObjectSize(side, true); count < UNITS_A_SIDE; ++count) {
                const rt::Vec2 at(qnLib::nextRandom(x - 150, x + 150), qnLib::nextRandom(GROUND_Y_MIN, GROUND_Y_MAX));
                spawn(rows[qnLib::nextRandom(0, std::ssize(rows) - 1)], at, side);
                // A probe follows a unit whose count is a multiple of 120 / 3 = 40, until there
                // are three. That puts them between units in the update order instead of all at
                // one end.
                if (count % (UNITS_A_SIDE / PROBES) == 0 && std::ssize(probes) < PROBES)
                    addProbe();
            }
        }
        for (int count = std::ssize(objectsOf(BattleObjectType::Projectile)); count < SHOTS; ++count) {
            const Faction side = count % 2 == 0 ? Faction::Player : Faction::Enemy;
            const rt::Vec2 from(side == Faction::Player ? 0 : 960, qnLib::nextRandom(300, 600));
            const rt::Vec2 aim(qnLib::nextRandom(300, 700), qnLib::nextRandom(GROUND_Y_MIN, 300));
            qnProjectile::make(&map(), &tower(), {side, true}, from, aim, arrow);
        }
        // Some change their size in the middle of the fight.
        const qnUnitList& units = objects().getUnits();
        // Scales run from 0.5 to 3; the float divisor keeps the fraction. Index 0 is left out of
        // the draw.
        units[qnLib::nextRandom(1, std::ssize(units) - 1)]->setScale(qnLib::nextRandom(5, 30) / 10.0f);
    };

    int fallen = 0;
    for (float seconds = 0; seconds < SECONDS; seconds += FRAME_SECONDS) {
        refill();
        // Taken after refill(), so that the newcomers do not hide the losses of the step.
        const std::size_t before = objects().getUnits().size();
        step();
        fallen += static_cast<int>(before - objects().getUnits().size());
    }

    ASSERT_EQ(std::ssize(probes), PROBES);
    EXPECT_GT(fallen, UNITS_A_SIDE) << "units died and were removed during the passes";
    for (const rt::Ref<SearchProbe>& probe : probes) {
        EXPECT_THAT(probe->differences, IsEmpty());
        // Asks for more than one unit a search on average. A probe that was never updated fails
        // here too, as 0 is not greater than 0.
        EXPECT_GT(probe->hits, probe->searches) << "the searches found units, often several";
    }
}

} // namespace
