// Choosing targets, hiding from the radar, taunting and sheltering.

#include "engine/sprite/qnSprite.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"
#include "game/battle/effects/qnActionSendMessage.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"

namespace {

// Decides whom a unit goes for and how open it is itself to being seen and hit. Target choice
// filters a list from the object manager and returns the first match, with a skill narrowing the
// filter when one is given. Hiding from the radar and sheltering in a bunker work through flags on
// the unit, while a taunt goes out as a delayed message to the opposing faction.
constexpr float TAUNT_DELAY = 0.1f;
constexpr float BUNKER_SLOT_SPACING = 2;

} // namespace

qnDefaultObject* qnDefaultObject::getCloseEnemy(float radius, const qnGameObjectSkill* skill, int sides) const
{
    const auto suitsSkill = [&](const qnDefaultObject& candidate) {
        // A target beyond reach still counts if the unit can move towards it; a unit with no speed
        // takes only what it can attack from where it stands.
        return skill->isValidTargetPosition(candidate) && (skill->isCanAttack(candidate) || getMoveSpeed() > 0) &&
               skill->isValidAttackTarget(candidate);
    };
    const qnUnitSearch search{.filter = skill ? skill->getTargetFaction() : qnFactionForSearch{m_faction, true},
                              .sides = sides};
    for (qnDefaultObject* candidate :
         qnBattle::getAppObjectManager()->findCloseBaseObjectList(getPos(), radius, search)) {
        if (candidate != this && isAttackableTarget(*candidate) && (!skill || suitsSkill(*candidate)))
            return candidate;
    }
    return nullptr;
}

qnDefaultObject* qnDefaultObject::getCloseEnemy(const qnGameObjectSkill* skill, int sides) const
{
    return getCloseEnemy(getEyeSight(), skill, sides);
}

float qnDefaultObject::getDistanceFromEdge(const qnDefaultObject& other) const
{
    if (isCollidedWith(other))
        return -1;
    const float halfWidths = (m_body.size.x + other.m_body.size.x) / 2;
    // Widths of 40 and 60 with centres 100 apart give 50. The outer abs keeps the result from
    // going negative, so -1 only means contact.
    return std::abs(std::abs(other.getPos().x - getPos().x) - halfWidths);
}

bool qnDefaultObject::isCollidedWith(const qnDefaultObject& other) const
{
    return isCollidedWithRect(other.getSprite()->getCollisionRect(other.getPos(), getScale()));
}

void qnDefaultObject::setTargetMe(const qnDefaultObject& attacker)
{
    m_targetMe.push_back(attacker.getUniqueId());
}

void qnDefaultObject::removeTargetMe(const qnDefaultObject& attacker)
{
    // Ids are added without a check for duplicates, and this clears every copy at once.
    std::erase(m_targetMe, attacker.getUniqueId());
}

void qnDefaultObject::updateNpcByRadarState()
{
    if (m_faction == Faction::Player || !m_row.invisible)
        return;
    const qnDefaultObject* tower = qnBattle::getTower();
    const bool hidden = tower && tower->isRadarDisabled();
    // One flag is the reverse of the other, so equality means the state has changed.
    if (hidden == m_visibleToEnemy)
        setHiddenFromRadar(hidden);
}

void qnDefaultObject::setHiddenFromRadar(bool hidden)
{
    m_visibleToEnemy = !hidden;
    getSprite()->setAlpha(hidden ? 0 : 1);
    m_row.skill.attack_id = hidden ? "hide_attack" : "attack";
}

void qnDefaultObject::doSeeMe()
{
    if (!isTaunter())
        return;
    std::vector<std::string> chances = qnLib::Tokenize(m_row.ai_param2, ";");
    // Makes sure both reads below find an entry, even when the parameter holds fewer.
    chances.resize(2);
    const qnMessage taunt(UnitCommand::Taunt, getUniqueId(), qnStringHelper::parseFloat(chances[0]),
                          qnStringHelper::parseFloat(chances[1]));
    auto* sender = rt::make<qnActionSendMessage>();
    sender->initSendMessage(NO_OBJECT_ID, getOpponentFaction(m_faction), TAUNT_DELAY, taunt);
    qnBattle::getCurrentGameMap()->addChild(sender);
}

void qnDefaultObject::setInBunker(bool inside, const qnDefaultObject& bunker, int slot)
{
    m_inBunker = inside;
    m_receiveDamage = !inside;
    // Leaving only switches the flags; position and draw priority stay as they were inside.
    if (!inside)
        return;
    // Slot 0 sits at the firing point, one draw step under the bunker; slot 2 is 4 units back and
    // three steps under.
    setDrawPriority(bunker.getDrawPriority() - slot - 1);
    const float back = BUNKER_SLOT_SPACING * static_cast<float>(slot);
    setPos(bunker.getFirePos() + rt::Vec2{bunker.isFacingRight() ? -back : back, 0});
}
