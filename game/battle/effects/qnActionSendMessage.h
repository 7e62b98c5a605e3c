#pragma once

#include "engine/object/qnMessage.h"
#include "game/battle/qnBattleTypes.h"
#include "runtime/scene/Node.h"

/// Sends a unit command after a delay, and removes itself. The caller adds it to the map.
class qnActionSendMessage : public rt::Node {
public:
    /// With NO_OBJECT_ID as the target, every unit of the faction gets it.
    void initSendMessage(std::int64_t targetId, Faction faction, float delay, qnMessage message);
    void update(float dt) override;

private:
    std::int64_t m_targetId = NO_OBJECT_ID;
    Faction m_faction = Faction::Any;
    float m_delay = 0;
    qnMessage m_message;
};
