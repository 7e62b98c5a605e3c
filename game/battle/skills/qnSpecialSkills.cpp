/*
 * Carries out skills that do more than hit: flying bombs, ladders, screen blots, rescues, spawning
 * and building. Bomb and ladder only choose a position or test reach, while the others create
 * sprites or units on the current map. Spawning and building stretch over time: spawn releases
 * waiting troops from update, and build counts up in updateSkillCast before it creates its unit.
 * Screen blots share one global object, which limits them to one at a time.
 */
#include "game/battle/skills/qnSpecialSkills.h"

#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/battle/effects/qnFillScreenObject.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/battle/unit/qnField.h"
#include "game/data/Saturate.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "runtime/action/Actions.h"

namespace {

// The shares of the target's height between which a flying bomb hits it.
constexpr float BOMB_LOWEST_SHARE = 0.3f;
constexpr float BOMB_HIGHEST_SHARE = 0.8f;

constexpr float LADDER_REACH = 38;

constexpr float BLOT_SPREAD_X = 150;
constexpr IntRange BLOT_HEIGHT{100, 300};

constexpr rt::Vec2 RESCUE_EFFECT_POS{0, 128};
constexpr int RESCUE_EFFECT_Z = 100;
constexpr const char* FUGITIVE_SPRITE = "npc_36";
constexpr int FUGITIVE_Z = 10000;
constexpr IntRange FUGITIVE_SPEED{80, 90};
constexpr float FUGITIVE_SECONDS = 3.5f;
constexpr float FUGITIVE_FADE_SECONDS = 1;

/// The transport that lets its troops out one by one.
constexpr std::string_view SINGLE_FILE_ID = "npc_108_1";
constexpr float SINGLE_FILE_INTERVAL = 0.3f;
constexpr int SCATTER_TRIES = 100;
constexpr int SPAWN_PRIORITY_LIFT = 1000;
constexpr int SPAWN_PRIORITY_STEP = 1025;

struct BuildStage {
    float progress;
    const char* state;
};
// Must run from the highest threshold down, because the first one reached wins: 0.45 passes over
// 0.6 and shows building_1. With 0 in front, the later stages would never appear.
constexpr BuildStage BUILD_STAGES[] = {{0.6f, "building_2"}, {0.3f, "building_1"}, {0, "building_0"}};

void showBuildProgress(qnSprite* building, float progress)
{
    const auto* stage = std::ranges::find_if(BUILD_STAGES, [=](const BuildStage& s) { return progress >= s.progress; });
    if (building && stage != std::end(BUILD_STAGES))
        building->setSpriteState(stage->state);
}

void showFugitive(rt::Vec2 from)
{
    using namespace rt::act;
    qnSprite* fugitive = qnSpriteManager::makeResourceSprite(FUGITIVE_SPRITE);
    if (!fugitive)
        return;
    // Speed times duration gives a run of 280 to 315 units, to a random side.
    const float run = withRandomSign(FUGITIVE_SPEED.drawFloat() * FUGITIVE_SECONDS);
    fugitive->setPosition(from);
    fugitive->setFlipX(run < 0);
    qnBattle::getCurrentGameMap()->addChild(fugitive, FUGITIVE_Z);
    fugitive->runAction(sequence(moveTo(FUGITIVE_SECONDS, from + rt::Vec2{run, 0}), removeSelf()));
    // Runs alongside the move: 2.5 seconds of waiting and 1 of fading end just as the sprite
    // removes itself at 3.5.
    fugitive->runAction(sequence(delay(FUGITIVE_SECONDS - FUGITIVE_FADE_SECONDS), fadeOut(FUGITIVE_FADE_SECONDS)));
}

/// From "count;strength in percent;scatter radius", of which the count is not used.
struct CloneSettings {
    float strength = 1;
    float scatter = 0;
};

// "2;50;120" gives strength 0.5 and scatter 120. Any other number of fields gives full strength
// and no scatter.
CloneSettings parseCloneSettings(const std::string& text)
{
    const std::vector<std::string> fields = qnLib::Tokenize(text, ";");
    if (fields.size() != 3)
        return {};
    return {static_cast<float>(qnStringHelper::parseInt(fields[1])) / HUNDRED_PERCENT,
            static_cast<float>(qnStringHelper::parseInt(fields[2]))};
}

rt::Vec2 scatterAboveGround(rt::Vec2 pos, float radius)
{
    for (int tries = 0; tries < SCATTER_TRIES; ++tries) {
        // Steps add up from one try to the next, so a position that starts low can wander further
        // than one radius.
        pos += rt::Vec2{randomSpread(radius), randomSpread(radius)};
        if (pos.y > GROUND_Y_MIN)
            return pos;
    }
    // Ends the search one unit above the ground's lower limit, which still meets the strict test
    // above.
    return {pos.x, GROUND_Y_MIN + 1};
}

} // namespace

rt::Vec2 qnGameObjectSkillBomb::getValidAttackPos(const qnDefaultObject& target) const
{
    rt::Vec2 pos = target.getPos();
    const float height = target.getHeadPos().y;
    // A flyer aims between 30 and 80 percent of the head height: 160 to 260 for a target at 100
    // with its head at 200. Others go to the target's own position.
    if (m_owner.hasMoveType(MoveType::Fly))
        pos.y = randomBetween(pos.y + BOMB_LOWEST_SHARE * height, pos.y + BOMB_HIGHEST_SHARE * height);
    return pos;
}

bool qnGameObjectSkillLadderUp::isCanAttack(const qnDefaultObject& target) const
{
    // Measures from the fire position and along x only; the common range check isn't consulted.
    return target.isTower() && std::abs(m_owner.getFirePos().x - target.getPos().x) <= LADDER_REACH;
}

bool qnGameObjectSkillFillScreen::isCanAttack(const qnDefaultObject& target) const
{
    return !g_fillScreenObject && qnGameObjectSkill::isCanAttack(target);
}

bool qnGameObjectSkillFillScreen::doSendDamage(qnDefaultObject*)
{
    // Asked again at the strike, since another caster may have put up its blot after isCanAttack
    // allowed this one.
    if (g_fillScreenObject)
        return false;
    g_fillScreenObject = rt::make<qnFillScreenObject>();
    qnBattle::getCurrentGameMap()->addChild(g_fillScreenObject, DrawPriority::FILL_SCREEN);
    const rt::Vec2 centre{m_owner.getPos().x + randomSpread(BLOT_SPREAD_X), GROUND_Y_MIN + BLOT_HEIGHT.drawFloat()};
    g_fillScreenObject->initFillScreenObject(centre, qnStringHelper::parseFloat(m_data.skill_1_param1));
    return true;
}

bool qnGameObjectSkillRescue::doSendDamage(qnDefaultObject*)
{
    qnSave& save = *qnSave::getInstance();
    qnDefaultObject* tower = qnBattle::getTower();
    // Both conditions come before the payment, so no prisoner is spent when there is no castle to
    // show the rescue on.
    if (!tower || !save.isCanUseAsset(Resource::Prisoner, 1))
        return false;
    save.useAsset(Resource::Prisoner, 1);
    playEffectSprite(tower, m_data.skill_effect, RESCUE_EFFECT_POS, RESCUE_EFFECT_Z);
    showFugitive(tower->getPos());
    return true;
}

bool qnGameObjectSkillSpawn::doSendDamage(qnDefaultObject*)
{
    if (m_owner.isDead())
        return false;
    const qnGameObjectData& row = m_owner.getGameObjectData();
    // Only a transport takes its number from the stage; anything else lets out one unit.
    const int count = row.ai_param1 == "transport" ? limitBatch(qnField::getStage().tranport_count) : 1;
    if (row.id == SINGLE_FILE_ID) {
        // With a count of 4, unit 0 leaves now and update releases 1 to 3. A new batch overwrites
        // what is left of an earlier one.
        spawnUnit(0, false);
        m_spawnTimer = qnIntervalTimer();
        m_pendingCount = count;
        m_nextIndex = 1;
    } else {
        for (int index = 0; index < count; ++index)
            spawnUnit(index, true);
    }
    return true;
}

void qnGameObjectSkillSpawn::update(float dt)
{
    qnGameObjectSkill::update(dt);
    // The index is tested first, so the timer runs only while troops are waiting, and at most one
    // leaves per update.
    if (m_nextIndex < m_pendingCount && m_spawnTimer.tick(dt, SINGLE_FILE_INTERVAL))
        spawnUnit(m_nextIndex++, false);
}

void qnGameObjectSkillSpawn::spawnUnit(int index, bool spread)
{
    // A copy, so that weakening a clone below leaves the table's row as it was.
    qnGameObjectData row = qnGameObjectManager::getInstance()->getGameObjectData(m_data.skill_1_param1);
    if (row.id.empty())
        return;
    const bool cloning = getSkillType() == SkillId::SpawnClone;
    const CloneSettings clone = cloning ? parseCloneSettings(m_data.skill_1_param2) : CloneSettings{};
    row.skill.damage *= clone.strength;
    row.health *= clone.strength;

    rt::Vec2 pos = m_owner.getFirePos();
    qnDefaultObject* unit = qnBattle::getCurrentStageProgress()->createNpc(row, m_owner.getFaction(),
                                                                           qnStageSpawner::ROW_HEALTH, pos, false);
    if (index == 0) {
        // Unit 0 has to come first, because falling units and clones of the same batch take their
        // places from this anchor.
        m_anchorPos = pos;
    } else if (spread) {
        pos.x += randomSpread(row.spawn_interval);
        // Falling units hang below one another: an interval of 40 puts unit 2 at 80 under the
        // anchor.
        if (row.move_type & MoveType::Fall)
            pos.y = m_anchorPos.y - row.spawn_interval * static_cast<float>(index);
    }
    unit->setPos(cloning ? scatterAboveGround(m_anchorPos, clone.scatter) : pos);

    unit->updateDrawPriority();
    // Units that wouldn't rank above the owner are shifted by +1000, -25 and -1050 for indices 0,
    // 1 and 2, so later ones rank lower.
    if (m_owner.getDrawPriority() >= unit->getDrawPriority())
        unit->setDrawPriority(unit->getDrawPriority() - SPAWN_PRIORITY_STEP * index + SPAWN_PRIORITY_LIFT);
}

void qnGameObjectSkillBuild::setSkillState(State state)
{
    qnGameObjectSkill::setSkillState(state);
    // A builder that is driven off leaves no half-built house behind.
    m_building.reset();
    if (state != State::Casting)
        return;

    // Fixed when the cast starts, so that the finished unit stands where the half-built house was,
    // even if the builder has been moved.
    m_buildPos = m_owner.getFirePos();
    m_buildSeconds = qnStringHelper::parseFloat(m_data.skill_1_param1);
    m_elapsed = 0;
    m_building.reset(qnSpriteManager::makeResourceSprite(getBuildingId()));
    // Position and times are already set, so the cast still runs to its end without a picture.
    if (!m_building)
        return;
    showBuildProgress(m_building.get(), 0);
    m_building->setPosition(m_buildPos);
    m_building->setFlipX(!m_owner.isFacingRight());
    qnBattle::getCurrentGameMap()->addChild(m_building.get(), m_owner.getLocalZOrder() - 1);
}

void qnGameObjectSkillBuild::updateSkillCast(float dt)
{
    m_elapsed += dt;
    // With 5 seconds to build, 3 elapsed give 0.6 and show building_2. A build time of 0 skips
    // this branch at once, and with it the division.
    if (m_elapsed < m_buildSeconds) {
        showBuildProgress(m_building.get(), m_elapsed / m_buildSeconds);
        return;
    }
    // A unit of no row could not be hit, and would keep the stage from ever being cleared.
    const qnGameObjectData& row = qnGameObjectManager::getInstance()->getGameObjectData(getBuildingId());
    if (!row.id.empty()) {
        qnBattle::getCurrentStageProgress()
            ->createNpc(row, m_owner.getFaction(), qnStageSpawner::ROW_HEALTH, m_buildPos, false)
            ->setSeeDir(m_owner.getSeeDir());
    }
    finishCast();
}

void qnGameObjectSkillBuild::setMessage(const qnMessage& message)
{
    const UnitCommand command = getUnitCommand(message);
    // A builder that dies or is taken prisoner loses its unfinished house at once; other commands
    // leave it standing.
    if (command == UnitCommand::Dead || command == UnitCommand::DeadEnd || command == UnitCommand::ToPrisoner)
        m_building.reset();
}

rt::Vec2 qnGameObjectSkillBuild::getValidAttackPos(const qnDefaultObject& target) const
{
    return getCommonValidAttackPos(target, Lane::Feet);
}
