#include "engine/object/qnObjectManager.h"

#include "engine/object/qnObject.h"

#include <utility>

qnObjectManager::~qnObjectManager()
{
    for (qnObject* object : m_objects)
        qnObjectManager::removeObject(object);
}

void qnObjectManager::update(float dt)
{
    m_inUpdate = true;
    for (auto next = m_objects.begin(); next != m_objects.end();) {
        (*next)->update(dt);
        if (!(*next)->isFlaggedForRemoval()) {
            ++next;
            continue;
        }
        const rt::Ref<qnObject> leaving = *next;
        next = m_objects.erase(next);
        m_objectsById.erase(leaving->getUniqueId());
        removeObject(leaving);
    }
    m_inUpdate = false;

    for (qnObject* object : std::exchange(m_pendingObjects, {}))
        realAddObject(object);
}

void qnObjectManager::addObject(qnObject* object)
{
    if (m_inUpdate)
        m_pendingObjects.emplace_back(object);
    else
        realAddObject(object);
}

void qnObjectManager::realAddObject(qnObject* object)
{
    m_objects.emplace_back(object);
    m_objectsById.try_emplace(object->getUniqueId(), object);
}

void qnObjectManager::removeObject(qnObject* object)
{
    if (object)
        object->removeFromParent();
}

qnObject* qnObjectManager::getObject(std::int64_t id) const
{
    const auto found = m_objectsById.find(id);
    return found != m_objectsById.end() ? found->second : nullptr;
}
