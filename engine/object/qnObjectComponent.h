#pragma once

#include <string>
#include <string_view>

namespace rt {
class Renderer;
struct Transform;
} // namespace rt

class qnMessage;
class qnObject;

/// One piece of an object's behaviour. An object has one component of each name; those of lower update-queue id
/// update, draw and hear messages first.
class qnObjectComponent {
public:
    qnObjectComponent(std::string_view name, int updateQueueId) : m_name(name), m_updateQueueId(updateQueueId) {}
    qnObjectComponent(const qnObjectComponent&) = delete;
    qnObjectComponent& operator=(const qnObjectComponent&) = delete;
    virtual ~qnObjectComponent() = default;

    /// Called only while drawing is switched on.
    virtual void onDraw(rt::Renderer& /*renderer*/, const rt::Transform& /*toWorld*/) {}
    virtual void update(float /*dt*/) {}
    virtual void handleMessage(const qnMessage& /*message*/) {}

    const std::string& getName() const { return m_name; }
    int getUpdateQueueId() const { return m_updateQueueId; }

    /// The owner. Null before attaching, and in the destructor of a component that was refused or whose owner is dying.
    qnObject* getParents() const { return m_owner; }
    /// Has the owner drop this component when its update pass next reaches it.
    void removeMeFromParents();
    /// Flags the owner for removal.
    void removeParents();

    /// The user type is a set of bits by which the game recognises kinds of components.
    void addComponentUserType(int bits) { m_userType |= bits; }
    bool isExistComponentUserType(int bits) const { return (m_userType & bits) != 0; }
    int getComponentUserType() const { return m_userType; }

    /// On at the start. While it is off, an owner that lets go of the component leaves its destruction to its maker.
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    bool isUseDraw() const { return m_useDraw; }
    void setUseDraw(bool use) { m_useDraw = use; }

private:
    friend class qnObject;

    std::string m_name;
    qnObject* m_owner = nullptr;
    int m_updateQueueId;
    int m_userType = 0;
    bool m_useDraw = false;
    bool m_removed = false;
    bool m_autoDelete = true;
};
