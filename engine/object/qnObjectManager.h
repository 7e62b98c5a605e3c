#pragma once

#include "runtime/core/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class qnObject;

/// The objects of one world. It updates them in the order they were added, and removes the flagged.
/// It holds each object until then, so one that loses its parent early is still safe to update.
class qnObjectManager {
public:
    qnObjectManager() = default;
    qnObjectManager(const qnObjectManager&) = delete;
    qnObjectManager& operator=(const qnObjectManager&) = delete;
    /// Takes the remaining objects off their parents.
    virtual ~qnObjectManager();

    virtual void update(float dt);

    /// An object added during an update pass enters at the end of that pass.
    virtual void addObject(qnObject* object);

    /// Null for an id that is unknown, has been removed or has not entered yet.
    qnObject* getObject(std::int64_t id) const;

    /// In the order of adding. Not to be walked during update(), which closes the gaps that removals leave.
    const std::vector<rt::Ref<qnObject>>& getObjects() const { return m_objects; }

protected:
    /// Called for a flagged object once it has left the list: takes it off its parent.
    virtual void removeObject(qnObject* object);
    /// Enters the object in the list.
    virtual void realAddObject(qnObject* object);

private:
    std::vector<rt::Ref<qnObject>> m_objects;
    std::vector<rt::Ref<qnObject>> m_pendingObjects;
    std::unordered_map<std::int64_t, qnObject*> m_objectsById;
    bool m_inUpdate = false;
};
