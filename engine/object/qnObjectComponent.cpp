#include "engine/object/qnObjectComponent.h"

#include "engine/object/qnObject.h"

void qnObjectComponent::removeMeFromParents()
{
    // A component that has been replaced must not take its successor of the same name with it.
    const qnObjectComponent* holder = m_owner ? m_owner->getGameComponent(m_name) : nullptr;
    if (holder == this)
        m_owner->removeGameComponent(m_name);
    else
        m_removed = true;
}

void qnObjectComponent::removeParents()
{
    if (m_owner)
        m_owner->flagForRemoval();
}
