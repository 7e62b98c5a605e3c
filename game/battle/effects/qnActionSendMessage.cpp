/*
 * Waits out a delay, then hands its message to a whole faction or to one unit and leaves the
 * scene.
 */
#include "game/battle/effects/qnActionSendMessage.h"

#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"

void qnActionSendMessage::initSendMessage(std::int64_t targetId, Faction faction, float delay, qnMessage message)
{
    m_targetId = targetId;
    m_faction = faction;
    m_delay = delay;
    m_message = std::move(message);
    scheduleUpdate();
}

void qnActionSendMessage::update(float dt)
{
    m_delay -= dt;
    if (m_delay > 0)
        return;
    qnAppObjectManager& objects = *qnBattle::getAppObjectManager();
    // The unit is looked up only after the delay; if it is gone by then, the message is dropped.
    if (m_targetId == NO_OBJECT_ID)
        objects.sendMessage(m_message, m_faction);
    else if (qnDefaultObject* unit = objects.getUnit(m_targetId))
        unit->setMessage(m_message);
    removeFromParent();
}
