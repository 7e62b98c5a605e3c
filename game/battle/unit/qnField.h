#pragma once

#include "runtime/core/Geometry.h"

#include <cstdint>

class qnDefaultObject;
struct qnStageData;

/// What units ask of the running battle again and again.
namespace qnField {

const qnStageData& getStage();
bool isLand();
/// The visible area in map units.
rt::Vec2 getScreenSize();
/// On a stage with no castle, where it would have started.
rt::Vec2 getTowerPos();
/// Null for a unit that is gone, dead or out of everyone's reach.
qnDefaultObject* getAliveUnit(std::int64_t id);

} // namespace qnField

/// The unit vector, or zero for a vector of no length.
inline rt::Vec2 normalizeOrZero(rt::Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 0 ? vector / length : rt::Vec2{};
}
