/*
 * Plays one moment of a battle each time act() is called. It lists the enemies in view by urgency,
 * then tries an item, a skill and a tap on a marked enemy, in that order, and shoots at the first
 * enemy when none of these was done. All the choices share that sorted list, and claim() keeps the
 * time from which each button may be pressed again. Shooting leaves the finger down from one call
 * to the next, while a tap or a drag lifts it first.
 */
#include "tools/pilot/campaign/Gunner.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/scenes/hud/Loadout.h"
#include "game/scenes/hud/qnGameSkillButton.h"
#include "game/ui/Layout.h"
#include "tools/pilot/campaign/Progress.h"

#include <algorithm>

namespace pilot {
namespace {

// With y up, the negative y leads down from the corner into the button.
constexpr rt::Vec2 INTO_BUTTON{50, -50}; ///< From its top-left corner.
constexpr float NOTICE_SECONDS = 1.5f;   ///< Until it sees that a button is ready again.
constexpr float REPAIR_BELOW = 0.3f;

// In map units.
constexpr float CROWD_RADIUS = 150;
constexpr float NEAR_CASTLE = 450;
constexpr float PAST_TURRET = 4;

constexpr int CROWD = 3;
constexpr int AIM_ERROR = 30; ///< Up or down, in design points.

const qnDefaultObject& tower()
{
    return *qnBattle::getTower();
}

rt::Vec2 toWindow(rt::Vec2 mapPoint)
{
    return qnBattle::getCurrentGameMap()->getScreenPosByMapPos(mapPoint);
}

/// Clear of the buttons, and never behind the turret, which cannot shoot backward.
rt::Vec2 aimAt(const qnDefaultObject& enemy, float tooHigh = 0)
{
    const rt::Vec2 body = toWindow(enemy.getPos() + (enemy.getHeadPos() + enemy.getBottomPos()) / 2.0f);
    // A castle of a damaged pack may have no parts to draw, and so no gun.
    const qnSprite* gun = tower().getDefaultObjectSprite(UnitSpriteSlot::Gun);
    const rt::Vec2 turret = tower().getPos() + (gun ? gun->getPosition() : rt::Vec2{});
    // The lower bound joins two limits: x just ahead of the gun, and y one point above the corner
    // of the first skill button. Only the x of the turret's point is used.
    const rt::Vec2 least{toWindow(turret + PAST_TURRET).x, qnGameSkillButton::getSkillPos(0).y + 1};
    return glm::clamp(body + rt::Vec2(0, tooHigh * uiScale()), least, windowSize() - 1.0f);
}

/// Those who strengthen or jam from afar come first, and then the nearest.
qnUnitList enemiesInView()
{
    qnUnitList enemies = qnBattle::getAppObjectManager()->getUnits();
    std::erase_if(enemies, [](const qnDefaultObject* unit) {
        const float x = toWindow(unit->getPos()).x;
        return unit->getFaction() != Faction::Enemy || unit->isDead() || !unit->isReceiveDamage() ||
               !unit->isVisibleToEnemy() || x < 0 || x > windowSize().x;
    });
    // False sorts before true, so enemies behind the tower by more than half its width come last,
    // even those with the debuff. With the tower at 100 and 80 wide, an enemy at 50 is 50 behind,
    // more than 40, and goes to the end.
    std::ranges::stable_sort(enemies, {}, [](const qnDefaultObject* unit) {
        const float ahead = unit->getPos().x - tower().getPos().x;
        return std::tuple(ahead < -tower().getBodySize().x / 2, unit->getGameObjectData().ai_param1 != "global_debuff",
                          ahead);
    });
    return enemies;
}

// The centre counts itself, its distance being 0, so a CROWD of three is one unit with two others
// around it.
int countAround(const qnDefaultObject& centre, const qnUnitList& enemies)
{
    return static_cast<int>(std::ranges::count_if(enemies, [&](const qnDefaultObject* unit) {
        return glm::distance(unit->getPos(), centre.getPos()) < CROWD_RADIUS;
    }));
}

bool hasBoss(const qnUnitList& enemies)
{
    return std::ranges::any_of(enemies, &qnDefaultObject::isBoss);
}

} // namespace

void Gunner::act()
{
    // Without the unit table there is no castle to fire from.
    const qnUnitList enemies = qnBattle::getTower() ? enemiesInView() : qnUnitList{};
    // The test for an empty list has to come first: without a tower the list is empty, and tower()
    // would dereference null.
    if (enemies.empty() || tower().isBerserk()) {
        m_hand.lift();
        return;
    }
    const bool hasButtons = qnBattle::getCurrentStageProgress()->getCurrentStageData().use_weapon.empty();
    // Each helper returns true once it has acted, which ends the chain, so one call does one
    // thing.
    if (!(hasButtons && (useItem(enemies) || useSkill(enemies))) && !tapMarked(enemies))
        shootAt(*enemies.front());
}

void Gunner::shootAt(const qnDefaultObject& enemy)
{
    // The remainder lies in 0 to 60, which gives an error of -30 to 30. The cast comes before the
    // subtraction because the generator's numbers are unsigned.
    const int error = static_cast<int>(m_tremor() % (2 * AIM_ERROR + 1)) - AIM_ERROR;
    m_hand.hold(aimAt(enemy, static_cast<float>(error)));
    m_hand.pause();
}

bool Gunner::tapMarked(const qnUnitList& enemies)
{
    const auto marked = std::ranges::find_if(enemies, &qnDefaultObject::isNeedShowouchMe);
    if (marked == enemies.end())
        return false;
    m_hand.tap(aimAt(**marked));
    return true;
}

bool Gunner::useItem(const qnUnitList& enemies)
{
    const auto use = [this](Slot slot, int item) {
        if (progress().getItemCount(item) < 1 ||
            !claim(slot, qnWeaponManager::getInstance()->getWeaponData("item_" + std::to_string(item))))
            return false;
        m_hand.tap(buttonOf(slot));
        return true;
    };
    const bool inDanger = tower().getHealthRatio() < REPAIR_BELOW;
    // The claim comes last in each chain, since a successful one starts the button's wait and must
    // be followed by the tap.
    return (inDanger && use(RepairItem, BattleItem::Heal)) ||
           (inDanger && hasBoss(enemies) && use(PowerItem, BattleItem::Power));
}

bool Gunner::useSkill(const qnUnitList& enemies)
{
    // Needs at least one enemy, which act() has checked. A boss weighs as much as a crowd of
    // three, so only four or more units close together draw the magic away from it.
    const qnDefaultObject& thickest = *std::ranges::max(
        enemies, {}, [&](const qnDefaultObject* unit) { return unit->isBoss() ? CROWD : countAround(*unit, enemies); });
    const bool crowded = thickest.isBoss() || countAround(thickest, enemies) >= CROWD;
    // The first enemy is the most urgent and not always the nearest: one with the debuff that
    // stands far off keeps this false.
    const bool pressed = crowded && enemies.front()->getPos().x - tower().getPos().x < NEAR_CASTLE;

    // Magic that needs no target is dragged from its button to the same point, which makes a long
    // press.
    if (const auto magic = getMagicRow(); magic && crowded && claim(MagicButton, *magic))
        m_hand.drag(buttonOf(MagicButton), magic->require_drag ? aimAt(thickest) : buttonOf(MagicButton));
    else if (pressed && claim(HeroButton, getHeroSkillRow()))
        m_hand.tap(buttonOf(HeroButton));
    else if (const auto troop = getTroopRow(); troop && pressed && claim(TroopButton, *troop))
        m_hand.tap(buttonOf(TroopButton));
    else
        return false;
    return true;
}

bool Gunner::claim(Slot slot, const qnWeaponData& row)
{
    const float now = qnBattle::getCurrentStageProgress()->getPlayTime();
    if (now < m_readyAt[slot] || progress().castleMana < static_cast<float>(row.require_mana) ||
        !save().isCanUseAsset(Resource::Prisoner, row.require_prisoner))
        return false;
    // A row with a cooltime of 10, claimed at 42 seconds of play, is ready again at 53.5. The cost
    // is only checked here and not deducted.
    m_readyAt[slot] = now + row.cooltime + NOTICE_SECONDS;
    return true;
}

rt::Vec2 Gunner::buttonOf(Slot slot)
{
    // The slot's number goes to the button functions unchanged, so the order of the Slot values
    // must match the numbering of the buttons.
    return (slot < MagicButton ? qnGameSkillButton::getItemPos(slot) : qnGameSkillButton::getSkillPos(slot)) +
           INTO_BUTTON * uiScale();
}

} // namespace pilot
