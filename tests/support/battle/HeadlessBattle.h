#pragma once

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/qnWeapon.h"
#include "tests/support/game/HeadlessGame.h"

#include <algorithm>
#include <functional>

namespace test {

using Unit = rt::Ref<qnDefaultObject>;

/// The one level of each of the main gun's upgrades.
struct GunUpgrades {
    float critical = 0;
    float power = 0;
    float reloadTime = 2;
    int maxAmmo = 1000;
    float piercing = 0;
    float stun = 0;
    int arrows = 1;
    float sideRatio = 0.5f;
    float attackSpeed = 0.25f;
    float reloadAttackSpeed = 0.5f;
};

/// A whole battle with no screen, on a few rows and plain sprites. Change `stage`, add rows, then call startBattle.
///
/// Sprites: every "effect_<n>" and "ammo_<n>" plays 12 frames in 0.6 s; "unit" is 40 wide and 60 high, with the states
/// wait and run, which loop, and every other that the code names, of 6 frames in 0.3 s; "hut" can be built.
/// Rows: "dummy" has 100 health and does nothing; "soldier" is a dummy that walks at 100 and strikes for 10 a second;
/// "archer" is a soldier that shoots from 300 away.
class HeadlessBattle : public HeadlessGame, public qnBattleListener {
public:
    explicit HeadlessBattle(rt::Vec2 windowSize = {960, 640}, std::uint32_t seed = 1);
    ~HeadlessBattle() override;

    /// Adds an object row that is like another but for the cells given: addRow("bat", "soldier", "move_type=fly").
    void addRow(const std::string& id, const std::string& like, const std::string& cells = {});
    void setGunUpgrades(const GunUpgrades& gun);
    /// Sets an upgrade sheet to one level, whose blocks, each `width` cells wide, are given by their first cells.
    void setUpgradeSheet(std::string_view table, int width, const std::vector<std::vector<float>>& blocks,
                         const std::map<int, float>& limitCells = {});

    /// Builds the battle of `stage` in a new scene.
    void startBattle(int region = 1);
    /// Replaces the battle's scene with an empty one.
    void endBattle();

    Unit spawn(const std::string& id, rt::Vec2 pos, Faction faction = Faction::Enemy, bool boss = false);
    /// Makes the row's weapon and updates it every frame. The first one is the main weapon, and gets the touches.
    qnWeapon& equip(const qnWeaponData& row);
    /// Steps until the condition holds, and says whether it did in time.
    bool runUntil(const std::function<bool()>& condition, float seconds = 30);

    static qnGameMap& map() { return *qnBattle::getCurrentGameMap(); }
    static qnAppObjectManager& objects() { return *qnBattle::getAppObjectManager(); }
    static qnStageProgress& stageProgress() { return *qnBattle::getCurrentStageProgress(); }
    static qnDefaultObject& tower() { return *qnBattle::getTower(); }
    /// The units of that row, the dying too, oldest first.
    static qnUnitList unitsOf(std::string_view id);
    /// The objects whose type code has that BattleObjectType bit.
    static std::vector<qnObject*> objectsOf(int type);
    /// How many sprites of that id are in the scene.
    int countSprites(std::string_view id) const;

    /// At first a long land stage of one zone on which nothing spawns, and whose enemies are as their rows say.
    qnStageData stage;
    /// What the battle has asked of its screen: "result cleared", "result failed", "cinema FILE", "warp tutorial",
    /// "boss tutorial", "reload", "reset cooltime".
    std::vector<std::string> screenCalls;

private:
    void showResult(bool cleared) override { screenCalls.push_back(cleared ? "result cleared" : "result failed"); }
    void showEndCinemaScene(const std::string& file, int) override { screenCalls.push_back("cinema " + file); }
    bool showWarpTutorial() override;
    void showBossTutorial(std::int64_t) override { screenCalls.push_back("boss tutorial"); }
    qnWeapon* getCurrentMainWeapon() override;
    void resetAllCooltime() override { screenCalls.push_back("reset cooltime"); }
    void showReloadRemainEffect() override { screenCalls.push_back("reload"); }

    class Hud;

    std::map<std::string, std::string> m_rows;
    rt::WeakRef<Hud> m_hud;
};

} // namespace test
