#pragma once

#include "engine/object/qnObjectComponent.h"
#include "game/battle/unit/qnDefaultObject.h"

/// The order in which an object's components update and hear commands.
namespace UpdateQueue {
enum : int {
    Move = 1000,
    Lifetime = 1000, ///< Counted down with the moves, ahead of the unit's AI.
    Behaviour = 2000,
    TowerBuff = 5000,
};
}

/// A component that is only ever attached to a unit.
class qnUnitComponent : public qnObjectComponent {
public:
    using qnObjectComponent::qnObjectComponent;

protected:
    /// Not for constructors and destructors, where there is no unit.
    qnDefaultObject& unit() const { return *static_cast<qnDefaultObject*>(getParents()); }
};
