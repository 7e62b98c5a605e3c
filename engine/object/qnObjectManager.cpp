/*
 * Keeps a world's objects in a list for updating and in a map for lookup by id. An update pass
 * closes the list up over the flagged objects, then lets in those that were added meanwhile.
 */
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
    // Those that stay move up over those that left, in one pass, so a removal costs the same however many there are.
    m_inUpdate = true;
    std::size_t kept = 0;
    // With A, B, C and B flagged, A swaps with itself, B's place becomes null and C moves into it;
    // kept ends at 2.
    for (rt::Ref<qnObject>& next : m_objects) {
        next->update(dt);
        if (!next->isFlaggedForRemoval()) {
            std::swap(m_objects[kept++], next);
            continue;
        }
        // This reference keeps the object alive until removeObject has returned.
        const rt::Ref<qnObject> leaving = std::exchange(next, nullptr);
        m_objectsById.erase(leaving->getUniqueId());
        leaving->m_left = true;
        removeObject(leaving);
    }
    m_objects.resize(kept);
    m_inUpdate = false;

    for (qnObject* object : std::exchange(m_pendingObjects, {}))
        realAddObject(object);
}

void qnObjectManager::addObject(qnObject* object)
{
    // Growing m_objects during the pass could invalidate the loop that update() runs over it.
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
