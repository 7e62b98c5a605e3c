/*
 * Picks random places for figures and moves them toward a target one step at a time.
 */
#include "game/lobby/base/Stroll.h"

#include "engine/sprite/qnSprite.h"
#include "engine/util/qnLib.h"

CVector2<float> getRandomPlace(const qnRect<int>& area)
{
    const int x = area.x1 + qnLib::nextRandom(0, area.width());
    const int y = area.y1 + qnLib::nextRandom(0, area.height());
    return {x, y};
}

bool strollToward(CVector2<float>& position, CVector2<float> target, float distance, qnSprite& sprite)
{
    // Normalizing a zero vector would give NaN, so a figure already there gets no step.
    const CVector2<float> step = position == target ? CVector2<float>(0) : glm::normalize(target - position) * distance;
    position += step;
    sprite.setFlipX(step.x < 0);
    // Passing the target counts as arriving, since a step may overshoot.
    return step.x == 0 || (step.x > 0 ? position.x >= target.x : position.x <= target.x);
}
