/*
 * Puts a stage's first boss on the base map at half size and lets it wander there. initBossAction
 * picks the haunt by the stage's field, builds the sprite and starts the updates. From then on
 * setBossState enters a state and sets up what it needs, while updateBossState runs it and picks
 * the next one by chance. The updates are scheduled only once a sprite exists, so the state code
 * uses m_sprite without a null test.
 */
#include "game/lobby/base/qnMainPostBossAction.h"

#include "engine/sprite/qnSpriteList.h"
#include "game/battle/unit/UnitRandom.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/lobby/base/Stroll.h"
#include "game/ui/Layout.h"

namespace {

/// On the base picture.
struct Haunt {
    qnRect<int> area;
    rt::Vec2 start;
};
constexpr Haunt POND{{287, 270, 337, 300}, {294, 297}};
constexpr Haunt RACE_TRACK{{257, 445, 721, 523}, {467, 488}};
constexpr int FLYING_HEIGHT = 30;

constexpr float SCALE = 0.5f;
constexpr float SPEED_SHARE = 0.3f; ///< Of its speed in battle.
constexpr float TAP_MARGIN = 30;

constexpr IntRange WAIT_TENTHS{30, 50};
// The other 20 percent try an attack, which becomes one more wait for a boss that cannot attack.
constexpr int RUN_AFTER_WAIT_PERCENT = 80;
constexpr int WAIT_AFTER_ATTACK_PERCENT = 80;

const qnStageData& getStage(int stageNumber)
{
    return qnStageManager::getInstance()->getStageData(std::to_string(stageNumber));
}

} // namespace

const qnGameObjectData* findFirstBoss(int stageNumber)
{
    const auto& bosses = getStage(stageNumber).bossList;
    return bosses.empty() ? nullptr : &qnGameObjectManager::getInstance()->getGameObjectData(bosses.front().npcId);
}

rt::Vec2 qnMainPostBossAction::initBossAction(int stageNumber)
{
    const Haunt& haunt = getStage(stageNumber).field_type == FieldType::Water ? POND : RACE_TRACK;
    const qnGameObjectData* boss = findFirstBoss(stageNumber);
    // With no sprite and no updates scheduled the node stays idle, and no tap hits it. The caller
    // still gets a place.
    if (!boss)
        return haunt.start;

    m_area = haunt.area;
    if (boss->move_type & MoveType::Fly) {
        // The whole range moves up: over the pond, 270 to 300 becomes 300 to 330. The start is not
        // raised, so a flyer begins there at 297 and enters its range on its first run.
        m_area.y1 += FLYING_HEIGHT;
        m_area.y2 += FLYING_HEIGHT;
    }
    // A boss with a move speed of 100 covers 30 points a second here.
    m_speed = boss->move_speed * SPEED_SHARE;
    m_sprite = addSprite(*this, boss->sprite_id, {.scale = SCALE});
    markSight(m_sprite.get(), Sight::Boss);
    setPosition(haunt.start);
    setBossState(State::Wait);
    scheduleUpdate();
    return haunt.start;
}

bool qnMainPostBossAction::isClickedBossAction(rt::Vec2 mapPosition) const
{
    if (!m_sprite)
        return false;
    // The rectangle is taken at the scale at which the sprite is drawn, then widened on each side:
    // a body of 40 by 50 takes taps over 100 by 110.
    const qnRect<float> body = m_sprite->getCollisionRect(getPosition(), SCALE);
    return qnRect<float>{body.x1 - TAP_MARGIN, body.y1 - TAP_MARGIN, body.x2 + TAP_MARGIN, body.y2 + TAP_MARGIN}
        .contains(mapPosition);
}

void qnMainPostBossAction::setHeld(bool held)
{
    m_held = held;
    // Without this a boss held in mid-run would keep its running animation on the spot. The wait
    // drawn here starts to count only when the boss is let go.
    if (held && m_sprite)
        setBossState(State::Wait);
}

void qnMainPostBossAction::update(float dt)
{
    if (!m_held)
        updateBossState(dt);
}

bool qnMainPostBossAction::canAttack() const
{
    // A sprite of another class gives null here and counts as unable to attack.
    const auto* states = dynamic_cast<const qnSpriteList*>(m_sprite.get());
    return states && states->isExistSpriteState("attack");
}

void qnMainPostBossAction::setBossState(State state)
{
    // The switch below goes by m_state and not by the argument, so a refused attack also gets its
    // wait time and animation.
    m_state = state == State::Attack && !canAttack() ? State::Wait : state;
    switch (m_state) {
    case State::Wait:
        m_waitTime = WAIT_TENTHS.drawTenths();
        m_sprite->setSpriteState("wait");
        break;
    case State::Run:
        m_target = getRandomPlace(m_area);
        m_sprite->setSpriteState("run");
        break;
    case State::Attack:
        m_sprite->setSpriteState("attack");
        break;
    }
}

void qnMainPostBossAction::updateBossState(float dt)
{
    switch (m_state) {
    case State::Wait:
        m_waitTime -= dt;
        if (m_waitTime <= 0)
            setBossState(qnLib::isMatchProbability(RUN_AFTER_WAIT_PERCENT) ? State::Run : State::Attack);
        break;
    case State::Run: {
        rt::Vec2 position = getPosition();
        if (strollToward(position, m_target, m_speed * dt, *m_sprite))
            setBossState(State::Wait);
        // Set after the state change too, so that the last step of a run is kept.
        setPosition(position);
        break;
    }
    case State::Attack:
        if (m_sprite->isEndAnimation())
            setBossState(qnLib::isMatchProbability(WAIT_AFTER_ATTACK_PERCENT) ? State::Wait : State::Run);
        break;
    }
}
