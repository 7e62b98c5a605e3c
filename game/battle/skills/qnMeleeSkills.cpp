/*
 * Decides for close-range skills whether an owner may strike a target, where it should stand, and
 * what the blow does. The melee class supplies the basic test of contact, or else position, height
 * and range; heal, coil, whirlwind and center build on it, while shark and rect sit directly on
 * the common skill base. Whirlwind and shark also act when the attack animation ends, by sending
 * or placing their owner elsewhere. Coil's test is more than a query, since it moves the owner
 * when it succeeds.
 */
#include "game/battle/skills/qnMeleeSkills.h"

#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/battle/ai/qnAiBase.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/SpawnPos.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"

namespace {

constexpr float COIL_REACH = 5;
constexpr float COIL_SNAP_SPREAD = 3;
constexpr float WHIRL_SPEED_RATIO = 3;
constexpr IntRange WHIRL_RUN_DISTANCE{220, 260};
constexpr float CENTER_REACH = 10;
constexpr IntRange SHARK_RETURN_DISTANCE{200, 500};

// Compares x only and includes the limit itself; callers add the melee test to cover height.
bool isWithinX(const qnDefaultObject& owner, const qnDefaultObject& target, float reach)
{
    return std::abs(target.getPos().x - owner.getPos().x) <= reach;
}

qnRect<float> parseRect(const std::string& text)
{
    std::vector<std::string> sides = qnLib::Tokenize(text, ";");
    // Pads a short list with empty strings, so that side(3) stays inside the vector; fields past
    // the fourth are dropped.
    sides.resize(4);
    const auto side = [&](std::size_t index) { return static_cast<float>(qnStringHelper::parseInt(sides[index])); };
    return {side(0), side(1), side(2), side(3)};
}

} // namespace

bool qnGameObjectSkillMelee::isCanAttack(const qnDefaultObject& target) const
{
    // Touching bodies are enough by themselves. Position, height and range count only when there
    // is no contact.
    return m_owner.isCollidedWith(target) ||
           (isValidTargetPosition(target) && isValidAttackHeight(target, m_owner.getPos()) && isInRange(target));
}

bool qnGameObjectSkillMelee::isValidAttackHeight(const qnDefaultObject& target, rt::Vec2 ownerPos) const
{
    return isFireHeightOnBody(target, ownerPos);
}

rt::Vec2 qnGameObjectSkillMelee::getValidAttackPos(const qnDefaultObject& target) const
{
    return getCommonValidAttackPos(target, Lane::Feet);
}

bool qnGameObjectSkillMelee::doSendDamage(qnDefaultObject* target)
{
    sendDamageToTarget(target, m_owner.getFirePos());
    return true;
}

bool qnGameObjectSkillHeal::isCanAttack(const qnDefaultObject& target) const
{
    return qnGameObjectSkillMelee::isCanAttack(target) && (m_owner.getFaction() != Faction::Player || target.isTower());
}

qnDamageData qnGameObjectSkillHeal::makeDamageData(const qnDefaultObject* target) const
{
    qnDamageData data = qnGameObjectSkillMelee::makeDamageData(target);
    // The row's damage is read as a percentage of maximum health: 20 on a target with 500 gives
    // 100. Without a target, the owner's own maximum is used.
    data.damage = (target ? *target : m_owner).getMaxHealth() * data.damage / HUNDRED_PERCENT;
    data.damageType = DAMAGE_TYPE_HEAL;
    return data;
}

// The offset is drawn once per skill, so repeated checks put the owner on the same spot instead of
// making it jitter.
qnGameObjectSkillCoil::qnGameObjectSkillCoil(qnDefaultObject& owner)
    : qnGameObjectSkillMelee(owner, false), m_snapOffset(randomSpread(COIL_SNAP_SPREAD))
{}

bool qnGameObjectSkillCoil::isCanAttack(const qnDefaultObject& target) const
{
    if (!target.isTower() || !isWithinX(m_owner, target, COIL_REACH) || !qnGameObjectSkillMelee::isCanAttack(target))
        return false;
    // Reached only after all the tests pass, so a refused target never shifts the owner. Height is
    // kept; only x jumps to the castle.
    m_owner.setPos({target.getPos().x + m_snapOffset, m_owner.getPos().y});
    return true;
}

rt::Vec2 qnGameObjectSkillCoil::getValidAttackPos(const qnDefaultObject& target) const
{
    return target.getPos() + target.getBottomPos();
}

bool qnGameObjectSkillCoil::doSendDamage(qnDefaultObject* target)
{
    qnGameObjectSkillMelee::doSendDamage(target);
    m_owner.setWaitState("attack_wait");
    return true;
}

bool qnGameObjectSkillWhirlwind::doSendDamage(qnDefaultObject* target)
{
    // Without a target, the hit is placed on the owner's own body.
    const qnDefaultObject& centre = target ? *target : m_owner;
    sendDamageToTarget(target, centre.getPos() + centre.getRandomHitPos());
    return true;
}

void qnGameObjectSkillWhirlwind::endAttackAnimation()
{
    // The castle's x less its place on the screen gives the left edge; half a width more gives the
    // middle. With a middle of 600, an owner at 650 runs to between 820 and 860, and one at 500 to
    // between 340 and 380.
    const float middle = qnField::getTowerPos().x - TOWER_SCREEN_X + qnField::getScreenSize().x / 2;
    const float distance = WHIRL_RUN_DISTANCE.drawFloat();
    const rt::Vec2 pos = m_owner.getPos();
    m_owner.getAiBase()->setMovePosition({pos.x >= middle ? middle + distance : middle - distance, pos.y});
}

void qnGameObjectSkillWhirlwind::setSkillState(State state)
{
    qnGameObjectSkillMelee::setSkillState(state);
    // Suspension keeps whatever ratio was in force; any other state than casting puts it back to
    // 1.
    if (state != State::Suspended)
        m_owner.setMoveSpeedRatio(state == State::Casting ? WHIRL_SPEED_RATIO : 1);
}

bool qnGameObjectSkillCenter::isCanAttack(const qnDefaultObject& target) const
{
    return isWithinX(m_owner, target, CENTER_REACH) && qnGameObjectSkillMelee::isCanAttack(target);
}

rt::Vec2 qnGameObjectSkillCenter::getValidAttackPos(const qnDefaultObject& target) const
{
    return target.getPos() + target.getBottomPos();
}

bool qnGameObjectSkillShark::isCanAttack(const qnDefaultObject& target) const
{
    // Unlike melee, this doesn't ask isValidTargetPosition, only for contact, or for height and
    // range.
    return m_owner.isCollidedWith(target) || (isFireHeightOnBody(target, m_owner.getPos()) && isInRange(target));
}

bool qnGameObjectSkillShark::doSendDamage(qnDefaultObject* target)
{
    sendDamageToTarget(target, m_owner.getFirePos());
    return true;
}

void qnGameObjectSkillShark::endAttackAnimation()
{
    const float distance = SHARK_RETURN_DISTANCE.drawFloat();
    const bool left = flipCoin();
    const rt::Vec2 entry = getRandomSpawnPos(m_owner.getGameObjectData(), 0, left ? SpawnSide::Left : SpawnSide::Right);
    // The same distance goes outward and upward, so with 300 a left entry at (0, 100) becomes
    // (-300, 400).
    m_owner.setPos(entry + rt::Vec2{left ? -distance : distance, distance});
    m_owner.setMessage(qnMessage(UnitCommand::Wait));
}

qnGameObjectSkillRect::qnGameObjectSkillRect(qnDefaultObject& owner)
    : qnGameObjectSkill(owner), m_area(parseRect(m_data.skill_1_param1))
{}

bool qnGameObjectSkillRect::doSendDamage(qnDefaultObject* target)
{
    const rt::Vec2 pos = m_owner.getPos();
    const bool right = m_owner.isFacingRight();
    // Facing left mirrors the area and swaps its edges, which keeps the smaller x first. With
    // edges 20 and 100 and the owner at 500, it covers 520 to 600 facing right and 400 to 480
    // facing left.
    const qnRect<float> area{pos.x + (right ? m_area.x1 : -m_area.x2), pos.y + m_area.y1,
                             pos.x + (right ? m_area.x2 : -m_area.x1), pos.y + m_area.y2};
    const qnUnitList victims = qnBattle::getAppObjectManager()->findBasisObjects(area, {.filter = getTargetFaction()});
    // One set of damage data, made for the given target, serves all the victims. An empty area
    // makes the strike report false.
    qnDefaultObject::sendDamageToTarget(nullptr, victims, makeDamageData(target), &m_owner, true);
    return !victims.empty();
}
