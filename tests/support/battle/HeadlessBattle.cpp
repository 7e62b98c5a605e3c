/*
 * Runs a battle without a screen, from object rows and upgrade sheets that a test writes as text.
 * The constructor loads the sprites, starts the game and adds the basic rows; startBattle then
 * builds a scene with a map and a Hud, and only after that can weapons be equipped. The scene owns
 * the Hud and the Hud owns the weapons, so replacing the scene ends them all. The battle calls
 * back through qnBattleListener, and those calls are kept in screenCalls.
 */
#include "tests/support/battle/HeadlessBattle.h"

#include "engine/sprite/qnSprite.h"
#include "game/battle/weapons/WeaponFactory.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "tests/support/battle/BattleSprites.h"

namespace test {
namespace {

int countSpritesUnder(const rt::Node& node, std::string_view id)
{
    const auto* sprite = dynamic_cast<const qnSprite*>(&node);
    // A node counts itself first. One that is no sprite adds nothing, but its children are still
    // searched.
    int count = sprite && sprite->getSpriteName() == id;
    for (const rt::Node* child : node.getChildren())
        count += countSpritesUnder(*child, id);
    return count;
}

std::string joinCells(const std::vector<float>& cells)
{
    std::string line;
    // The last cell gets a comma too: {1, 2} gives "1.000000,2.000000,".
    for (float cell : cells)
        line += std::to_string(cell) + ",";
    return line;
}

} // namespace

/// As much of a HUD as weapons need.
class HeadlessBattle::Hud : public rt::Node {
public:
    Hud()
    {
        addTouchListener({.began =
                              [this](const rt::Touch& touch) {
                                  // Refusing the touch while there is no weapon is what lets the
                                  // other two handlers use front() unchecked.
                                  if (!weapons.empty())
                                      weapons.front()->onTouchBegan(touch);
                                  return !weapons.empty();
                              },
                          .moved = [this](const rt::Touch& touch) { weapons.front()->onTouchMoved(touch); },
                          .ended = [this](const rt::Touch& touch) { weapons.front()->onTouchEnded(touch); }});
        scheduleUpdate();
    }

    void update(float dt) override
    {
        // A weapon must not be equipped from inside this loop, as growing the vector invalidates
        // the iteration.
        for (const std::unique_ptr<qnWeapon>& weapon : weapons)
            weapon->update(dt);
    }

    // Held by pointer, so the reference that equip returned stays good when the list grows.
    std::vector<std::unique_ptr<qnWeapon>> weapons;
};

HeadlessBattle::HeadlessBattle(rt::Vec2 windowSize, std::uint32_t seed)
    : HeadlessGame(windowSize, seed), stage{.id = "1",
                                            .background = "plain",
                                            .zone_size = 1,
                                            .zone_width = 960,
                                            .tower_speed = 100,
                                            .play_time_air = 600,
                                            .warp_distance = 960,
                                            .warp_time = 10,
                                            .play_time_land = 600,
                                            .npc_health = 100,
                                            .npc_power = 100,
                                            .boss_health = 100,
                                            .boss_power = 100}
{
    addBattleSprites(*this);
    startGame();
    save().setUseSound(false);
    save().setCompleteTutorial(Tutorial::Warp, true);
    // These are globals that outlive the battle, so they are set anew for each one.
    g_isUseAmmo = true;
    default_stun_duration = 1;
    stun_effect = "effect_99";
    freeze_effect = "ice";
    setGunUpgrades({});

    addRow("tower_0", "", "object_type=tower, receive_damage=1, npc_scale=100, move_type=tower_ground, move_speed=960");
    addRow("tower_1", "tower_0", "move_type=tower_air");
    addRow("dummy", "",
           "sprite_id=unit, object_type=npc;soldier, health=100, receive_damage=1, npc_scale=100, move_type=ground, "
           "spawn_interval=50, stun_ratio=100, freeze_ratio=100, skill_ratio=100, dead_state=death");
    addRow("soldier", "dummy",
           "ai_type=normal, move_speed=100, eye_sight=2000, attack_type=tower;soldier;building, skill_1=melee, "
           "damage=10, interval=1, skill_range=20, damage_target_count=1, attack_id=attack, attack_frame=3, "
           "firepos_x=10, firepos_y=-30");
    addRow("archer", "soldier", "skill_1=range, skill_range=300, projectile_id=ammo_2, projectile_speed=500");
}

HeadlessBattle::~HeadlessBattle()
{
    // The scenes end here and not only in the engine's destructor, as by then the listener, the
    // stage and screenCalls would already be gone.
    director.endScenes();
}

void HeadlessBattle::addRow(const std::string& id, const std::string& like, const std::string& cells)
{
    // The new cells follow the copied ones, so a repeated name relies on the last one winning:
    // "archer" carries skill_1=melee and then skill_1=range. The copy is taken now, so later
    // changes to the other row don't reach this one. An unknown `like` throws.
    m_rows[id] = (like.empty() ? "" : m_rows.at(like) + ", ") + "id=" + id + (cells.empty() ? "" : ", " + cells);
    std::vector<std::string> rows;
    for (const auto& [rowId, row] : m_rows)
        rows.push_back(row);
    // The whole table is written and read again at each call, in order of id and not of adding.
    setRows("object", rows);
    qnGameObjectManager::getInstance()->init();
}

void HeadlessBattle::setUpgradeSheet(std::string_view table, int width, const std::vector<std::vector<float>>& blocks,
                                     const std::map<int, float>& limitCells)
{
    constexpr std::size_t FIRST_BLOCK = 5;
    std::vector<float> limits(FIRST_BLOCK + blocks.size() * width, 1);
    // Columns count from the start of the line, the five leading cells included, and must lie
    // within it, as the index is not checked.
    for (const auto& [column, value] : limitCells)
        limits[column] = value;
    std::vector<float> level(FIRST_BLOCK, 1);
    for (std::vector<float> block : blocks) {
        // Pads with zeros, or cuts, so that the next block starts at its proper column.
        block.resize(width);
        level.insert(level.end(), block.begin(), block.end());
    }
    setTable(table, "level\n0\n" + joinCells(limits) + "\n" + joinCells(level));
    qnUpgrade::getInstance()->init();
}

void HeadlessBattle::setGunUpgrades(const GunUpgrades& gun)
{
    // Six blocks of 7 after 5 leading cells make 47 columns. The third starts at 5 + 2 * 7 = 19,
    // so 20 and 22 are its second and fourth cells in the limit line, and maxAmmo is column 25 of
    // the level line.
    setUpgradeSheet("upgrade_main_weapon", 7,
                    {{gun.critical},
                     {gun.power},
                     {gun.reloadTime, 0, 0, 0, 0, 0, static_cast<float>(gun.maxAmmo)},
                     {gun.piercing},
                     {gun.stun},
                     {static_cast<float>(gun.arrows), 0, 0, 0, 0, gun.sideRatio}},
                    {{20, gun.attackSpeed}, {22, gun.reloadAttackSpeed}});
}

void HeadlessBattle::startBattle(int region)
{
    endBattle();
    game().startStage(stage.id, region);
    // Set before the progress and the map are built, so that calls made meanwhile are recorded
    // too.
    qnBattle::setListener(this);

    auto* field = rt::make<qnGameMap>();
    scene().addChild(field);
    qnBattle::initStageProgress(stage);
    field->initGameMap("back_" + stage.background);
    m_hud = rt::make<Hud>();
    scene().addChild(m_hud);
}

void HeadlessBattle::endBattle()
{
    director.replaceScene(rt::make<rt::Scene>());
    // The swap only happens in a step; one of no length makes it without moving time on. m_hud is
    // then empty.
    director.step(0);
}

Unit HeadlessBattle::spawn(const std::string& id, rt::Vec2 pos, Faction faction, bool boss)
{
    return stageProgress().createNpc(id, faction, qnStageSpawner::ROW_HEALTH, pos, boss);
}

qnWeapon& HeadlessBattle::equip(const qnWeaponData& row)
{
    // Needs a started battle, as m_hud is empty before it. The reference lasts until the scene is
    // replaced.
    return *m_hud->weapons.emplace_back(makeWeapon(row));
}

bool HeadlessBattle::runUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first step, and once more after the loop, so it should
    // have no side effects.
    for (float elapsed = 0; elapsed < seconds && !condition(); elapsed += FRAME_SECONDS)
        step();
    return condition();
}

qnUnitList HeadlessBattle::unitsOf(std::string_view id)
{
    // Filters a copy, so the battle's own list keeps its units.
    qnUnitList units = objects().getUnits();
    std::erase_if(units, [id](const qnDefaultObject* unit) { return unit->getGameObjectData().id != id; });
    return units;
}

std::vector<qnObject*> HeadlessBattle::objectsOf(int type)
{
    std::vector<qnObject*> found;
    for (qnObject* object : objects().getObjects()) {
        // With several bits in `type`, one in common is enough.
        if (object->getObjectType() & type)
            found.push_back(object);
    }
    return found;
}

int HeadlessBattle::countSprites(std::string_view id) const
{
    return countSpritesUnder(scene(), id);
}

bool HeadlessBattle::showWarpTutorial()
{
    screenCalls.push_back("warp tutorial");
    // No tutorial is played here that could mark itself as done.
    save().setCompleteTutorial(Tutorial::Warp, true);
    return true;
}

qnWeapon* HeadlessBattle::getCurrentMainWeapon()
{
    // Null before startBattle, after endBattle and until the first equip.
    return m_hud && !m_hud->weapons.empty() ? m_hud->weapons.front().get() : nullptr;
}

} // namespace test
