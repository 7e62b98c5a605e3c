/*
 * Fills the front of a building site with workers that each run a small state machine. initWorker
 * scatters them and gives each a random pace and first state, then update hands every worker to
 * updateWorker once a frame. Hammering leads to a walk or a rest, and both lead back to hammering.
 * Changes of state go through setWorkerState, which picks the animation and draws the counter,
 * target or time that updateWorker then uses up.
 */
#include "game/lobby/base/buildings/qnUnderConstructionBuilding.h"

#include "game/battle/unit/UnitRandom.h"
#include "game/lobby/base/Stroll.h"
#include "game/ui/Layout.h"

namespace {

constexpr qnRect<int> YARD{40, -32, 80, -28};
// A worker beyond either of these turns toward the middle to hammer.
constexpr float LEFT_SIDE_X = 50;
constexpr float RIGHT_SIDE_X = 70;
constexpr float SCALE = 0.7f;

constexpr IntRange HEAD_START_HUNDREDTHS{0, 100};
constexpr IntRange SPEED{14, 18};
constexpr IntRange REST_SECONDS{3, 5};
constexpr IntRange STROKES{10, 15};
constexpr int WALK_PERCENT = 60;

} // namespace

void qnUnderConstructionBuilding::initWorker(int count)
{
    // The reference from emplace_back holds only until the next one, which may move the vector's
    // contents.
    for (int made = 0; made < count; ++made) {
        qnWorkerData& worker = m_workers.emplace_back();
        const bool facesLeft = flipCoin();
        worker.position = getRandomPlace(YARD);
        worker.sprite = addSprite(*this, "wmapnpc_3", {.at = worker.position, .scale = SCALE});
        worker.sprite->setSpriteState("attack");
        worker.sprite->setFlipX(facesLeft);
        worker.sprite->update(HEAD_START_HUNDREDTHS.drawHundredths());
        worker.speed = SPEED.drawFloat();
        setWorkerState(worker, flipCoin() ? State::Hammer : State::Walk);
    }
    scheduleUpdate();
}

void qnUnderConstructionBuilding::update(float dt)
{
    for (qnWorkerData& worker : m_workers)
        updateWorker(worker, dt);
}

void qnUnderConstructionBuilding::setWorkerState(qnWorkerData& worker, State state)
{
    worker.state = state;
    switch (state) {
    case State::Hammer:
        worker.sprite->setSpriteState("attack");
        worker.strokesLeft = STROKES.draw();
        // From 50 to 70 the facing stays as it was; at 75 the sprite is flipped, at 45 it is not.
        if (worker.position.x > RIGHT_SIDE_X || worker.position.x < LEFT_SIDE_X)
            worker.sprite->setFlipX(worker.position.x > RIGHT_SIDE_X);
        break;
    case State::Walk:
        worker.sprite->setSpriteState("run");
        do
            worker.target = getRandomPlace(YARD);
        while (worker.target.x == worker.position.x);
        break;
    case State::Rest:
        worker.sprite->setSpriteState("wait");
        worker.restTime = REST_SECONDS.drawFloat();
        break;
    }
}

void qnUnderConstructionBuilding::updateWorker(qnWorkerData& worker, float dt)
{
    switch (worker.state) {
    case State::Hammer:
        if (!worker.sprite->isEndAnimation())
            break;
        // One stroke is one run of the animation: a draw of 10 gives the first run and nine
        // restarts.
        if (--worker.strokesLeft > 0)
            worker.sprite->resetAnimation();
        else
            setWorkerState(worker, qnLib::isMatchProbability(WALK_PERCENT) ? State::Walk : State::Rest);
        break;
    case State::Walk:
        if (strollToward(worker.position, worker.target, worker.speed * dt, *worker.sprite))
            setWorkerState(worker, State::Hammer);
        // Set on arrival too, so that the last step is shown.
        worker.sprite->setPosition(worker.position);
        break;
    case State::Rest:
        worker.restTime -= dt;
        if (worker.restTime <= 0)
            setWorkerState(worker, State::Hammer);
        break;
    }
}
