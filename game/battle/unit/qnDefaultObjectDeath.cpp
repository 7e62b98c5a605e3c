// Dying, dropping loot, being captured, blowing up and running others down.

#include "engine/sprite/qnSprite.h"
#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/battle/drops/qnDropItem.h"
#include "game/battle/effects/qnActionSendMessage.h"
#include "game/battle/effects/qnSpriteEffectObject.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/unit/qnField.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"

namespace {

// Takes a unit out of the fight through ordinary death, capture or blowing itself up. Ordinary
// death runs on commands: a blast or a run-over sends the unit Dead, and the handling zeroes the
// health, rolls the loot, reports the kill and only then starts the death state. Capture goes
// round that path and flags the unit for removal itself. Outside Hero stages a tower leaves a ruin
// and timed messages in place of a death animation.
constexpr IntRange BATTLE_ITEM_TYPES{static_cast<int>(DropItemType::Heal), static_cast<int>(DropItemType::Cooltime)};

constexpr const char* TOWER_RUIN_EFFECT = "effect_82";
constexpr float TOWER_HIDE_DELAY = 0.8333333f;
constexpr float TOWER_SECOND_CRASH_DELAY = 0.6944444f;

constexpr float BERSERK_REACH = 200;
constexpr float BERSERK_FAR_REACH = 960;
/// Area kills reach so many screens up, down and back.
constexpr float KILL_SCREENS = 2;

void leaveDropItem(const qnDefaultObject& unit, DropItemType type, bool flipped)
{
    auto* item = rt::make<qnDropItem>();
    qnBattle::getCurrentGameMap()->addChild(item, unit.getDrawPriority());
    item->initItem(type, flipped, unit.getPos());
}

void dropGold(const qnGameObjectData& row)
{
    const qnStageData& stage = qnField::getStage();
    const bool miniGame = qnGame::getInstance()->getCurrentStageRegionId() < 1 && stage.play_type == PlayType::Endless;
    const int gold = qnLib::nextRandom(truncateToInt(row.drop_gold_min), truncateToInt(row.drop_gold_max),
                                       miniGame ? stage.mini_game_reward : 1);
    if (gold < 1)
        return;
    qnSave::getInstance()->addAsset(Resource::Gold, gold);
    showResourceSparkle(Resource::Gold);
}

// The timer hangs on the map and knows the unit by id, so nothing here holds a pointer to the unit
// while the delay runs.
void sendLater(const qnDefaultObject& unit, float delay, qnMessage message)
{
    auto* sender = rt::make<qnActionSendMessage>();
    sender->initSendMessage(unit.getUniqueId(), Faction::Any, delay, std::move(message));
    qnBattle::getCurrentGameMap()->addChild(sender);
}

} // namespace

void qnDefaultObject::dieWithoutDrop()
{
    // NoDrop goes ahead of Dead because the loot is rolled while the death is handled. On a first
    // play dropItem rolls in spite of it.
    setMessage(qnMessage(UnitCommand::NoDrop));
    setMessage(qnMessage(UnitCommand::Dead));
}

void qnDefaultObject::processCommandDead()
{
    m_health = 0;
    m_dead = true;
    getSprite()->setAnimationRatio(1);
    // Rolled before the kill is reported, so the roll reads the stage progress as it stood before
    // this kill.
    dropItem();
    qnBattle::getCurrentStageProgress()->killObject(this);
    m_receiveDamage = false;
    setDeadState();
    // A spring unit's shadow lies on the map, not on the unit, so it has to be dropped separately.
    m_mapShadow.reset();
}

void qnDefaultObject::dropItem()
{
    const bool firstPlay = qnBattle::getCurrentStageProgress()->isFirstPlay();
    if (m_noDrop && !firstPlay)
        return;
    const float dropRatio = qnGame::getInstance()->getDropRatioByStageProgress();
    // The chance is in percent, and second_item_ratio weighs in only after the first play. A
    // dropRatio of 1, a drop_item_ratio of 10 and a second_item_ratio of 0.5 give 10 on a first
    // play and 5 later.
    const float itemChance = dropRatio * qnField::getStage().drop_item_ratio * (firstPlay ? 1 : second_item_ratio);
    // A death leaves an item or gold, not both, as gold is rolled only when the item roll misses.
    // With a dropRatio of 0.5 that second roll has an even chance.
    if (qnLib::isMatchProbabilityFloat(itemChance))
        leaveDropItem(*this, static_cast<DropItemType>(BATTLE_ITEM_TYPES.draw()), false);
    else if (qnLib::isMatchProbabilityFloat(dropRatio * HUNDRED_PERCENT))
        dropGold(m_row);
}

void qnDefaultObject::setDeadState()
{
    showDeadEffect();
    if (isTower()) {
        setTowerDeadState();
    } else if (m_row.dead_state.empty()) {
        setMessage(qnMessage(UnitCommand::DeadEnd));
    } else {
        // setHiddenFromRadar left a hidden unit at alpha 0, and its death animation would play
        // unseen.
        if (!m_visibleToEnemy)
            getSprite()->setAlpha(1);
        setSpriteState(m_row.dead_state);
        qnGame::getInstance()->playSound(m_row.dead_sound);
    }
}

void qnDefaultObject::setTowerDeadState()
{
    if (qnField::getStage().play_type == PlayType::Hero) {
        setSpriteState(m_row.dead_state);
        return;
    }
    qnAppObjectManager& objects = *qnBattle::getAppObjectManager();
    // The ruin belongs to the map and is drawn one step above the tower, so it stays when the
    // tower is hidden.
    objects
        .addSpriteEffectObject(qnBattle::getCurrentGameMap(), TOWER_RUIN_EFFECT, getPos() + getCenterPos(),
                               qnSpriteEffectObject::UNTIL_REMOVED)
        ->setDrawPriority(getDrawPriority() + 1);
    // The crash sounds at once and again after about 0.69 seconds, and the tower vanishes after
    // about 0.83.
    sendLater(*this, TOWER_HIDE_DELAY, qnMessage(UnitCommand::SetVisible, 0));
    sendLater(*this, TOWER_SECOND_CRASH_DELAY, qnMessage(UnitCommand::PlaySound, m_row.dead_sound));
    objects.sendMessage(qnMessage(UnitCommand::TowerDead), Faction::Enemy);
    setMessage(qnMessage(UnitCommand::DeadEnd));
    qnGame::getInstance()->playSound(m_row.dead_sound);
}

void qnDefaultObject::showDeadEffect()
{
    if (!m_row.dead_effect.empty() && !qnSave::getInstance()->isHideBloodEffect())
        showMapEffect(m_row.dead_effect, getPos(), getDrawPriority() + 1)->setScale(1);
}

// Counts as a kill for the stage, but with no Dead command there is no loot roll and no death
// state.
void qnDefaultObject::processCommandToPrisoner()
{
    leaveDropItem(*this, DropItemType::Prisoner, m_moveDir.x < 0);
    m_mapShadow.reset();
    m_dead = m_captured = true;
    flagForRemoval();
    qnBattle::getCurrentStageProgress()->killObject(this);
}

void qnDefaultObject::boom(std::int64_t targetId)
{
    // The target is known by id only and may be gone by now. The unit then dies with no blast,
    // sound or skill effect.
    if (qnDefaultObject* target = qnField::getAliveUnit(targetId))
        boomForce(target, false);
    else
        setMessage(qnMessage(UnitCommand::Dead));
}

void qnDefaultObject::boomForce(qnDefaultObject* target, bool ownFaction)
{
    if (m_skill) {
        qnDamageData data;
        if (m_skill->getSkillType() == SkillId::LightningBomb) {
            // Its damage column belongs to the lightning.
            data.damage = qnStringHelper::parseFloat(m_row.skill.skill_1_param1) * qnField::getStage().npc_power /
                          HUNDRED_PERCENT;
            data.sourcePos = getPos();
        } else {
            data = m_skill->makeDamageData(target);
        }
        // Set after the branch, since the assignment above replaces the whole struct.
        data.hitPos = getPos();
        const qnFactionForSearch filter = ownFaction ? qnFactionForSearch{m_faction} : m_skill->getTargetFaction();
        sendDamageToTarget(target, data, m_row.skill.damage_range, m_row.skill.damage_target_count, this, filter, this,
                           false);
    }
    finishBoom(target ? target->getLocalZOrder() + 1 : DrawPriority::EFFECT);
}

void qnDefaultObject::boom(const qnRect<float>& area)
{
    if (m_skill) {
        qnDamageData data = m_skill->makeDamageData(nullptr);
        data.hitPos = getPos();
        const qnUnitList victims =
            qnBattle::getAppObjectManager()->findBasisObjects(area, {.filter = m_skill->getTargetFaction()});
        sendDamageToTarget(nullptr, victims, data, this, false);
    }
    finishBoom(DrawPriority::EFFECT);
}

// Both blasts end here even when the unit has no skill. Death follows the usual path, so an
// exploding unit can still leave loot.
void qnDefaultObject::finishBoom(int effectPriority)
{
    qnGame::getInstance()->playSound(m_row.skill.attack_sound);
    if (!m_row.skill.skill_effect.empty())
        showMapEffect(m_row.skill.skill_effect, getPos(), effectPriority, isFacingRight());
    setMessage(qnMessage(UnitCommand::Dead));
}

void qnDefaultObject::killFrontEnemiesForBerserk(bool far)
{
    // Ahead means towards larger x, whichever way the unit faces. From x 500 the span is 300 to
    // 700, or 300 to 1460 when far.
    killOpponentsBetween(getPos().x - BERSERK_REACH, getPos().x + (far ? BERSERK_FAR_REACH : BERSERK_REACH));
}

void qnDefaultObject::killBehindMe()
{
    killOpponentsBetween(getPos().x - KILL_SCREENS * qnField::getScreenSize().x, getPos().x);
}

void qnDefaultObject::killOpponentsBetween(float left, float right)
{
    const float reachY = KILL_SCREENS * qnField::getScreenSize().y;
    const qnRect<float> area{left, getPos().y - reachY, right, getPos().y + reachY};
    // Takes in hidden units and ones that currently take no damage, as the kill is a command and
    // not a hit.
    const qnUnitSearch search{.filter = {m_faction, true}, .receiveDamageOnly = false, .visibleOnly = false};
    for (qnDefaultObject* victim : qnBattle::getAppObjectManager()->findBasisObjects(area, search))
        victim->dieWithoutDrop();
}
