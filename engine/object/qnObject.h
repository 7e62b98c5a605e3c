#pragma once

#include "engine/core/qnTypes.h"
#include "engine/object/qnMessage.h"
#include "engine/object/qnObjectComponent.h"
#include "runtime/scene/Node.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class qnSprite;

/// An actor of a world: a node with a main sprite, a unique id and named components that give it behaviour.
/// Components may be attached and removed at any time, also from inside their own update or message handler.
class qnObject : public rt::Node {
public:
    qnObject();
    ~qnObject() override;

    /// Updates the components in update-queue order. The object manager calls it, not the scheduler.
    void update(float dt) override;

    /// Hands the message to every attached component, in update-queue order.
    virtual void setMessage(const qnMessage& message);

    /// Whether the main sprite's collision rectangle overlaps the rectangle. Touching edges do not collide.
    virtual bool isCollidedWithRect(const qnRect<float>& rect) const;
    /// How far from the position, along each axis, any rectangle that isCollidedWithRect tests can reach, at scale 1.
    /// Empty when no bound is known.
    virtual std::optional<rt::Vec2> getCollisionReach() const;

    /// Sets the logical position and moves the node there.
    virtual void setPos(CVector2<float> position);
    CVector2<float> getPos() const { return m_pos; }

    /// Attaches a component and gives it back, or destroys it and gives null when its name is taken; `replace` first
    /// removes the holder of the name at once. One added during this object's update pass waits for the end of the
    /// pass, and is attached or refused only then.
    virtual qnObjectComponent* addGameComponent(std::unique_ptr<qnObjectComponent> component, bool replace = false);

    /// Makes a component and adds it without replacing.
    template <typename Component, typename... Arguments>
    Component* makeGameComponent(Arguments&&... arguments)
    {
        return static_cast<Component*>(
            addGameComponent(std::make_unique<Component>(std::forward<Arguments>(arguments)...)));
    }

    /// Unless `now` is set, the component stays attached until the update pass next reaches it. One that is removed
    /// at once from inside its own call is destroyed when that call has returned.
    virtual void removeGameComponent(std::string_view name, bool now = false);

    /// Finds one that is flagged for removal too, but none that waits for the end of the pass.
    qnObjectComponent* getGameComponent(std::string_view name) const;

    /// Visits the attached components in update-queue order. The visitor may attach and remove components.
    template <typename Visitor>
    void forEachGameComponent(Visitor&& visit)
    {
        walk([&](Slot& slot) { call(slot, visit); });
    }

    qnSprite* getSprite() const { return m_sprite; }
    /// Takes the old main sprite off the node, and adds the new one, which may be null, at z 0.
    virtual void setSprite(qnSprite* sprite);

    int getObjectType() const { return m_objectType; }
    void setObjectType(int type) { m_objectType = type; }

    int getDrawPriority() const { return m_drawPriority; }
    /// Also the node's local z-order.
    void setDrawPriority(int priority);

    std::int64_t getUniqueId() const { return m_uniqueId; }

    /// The object manager removes a flagged object right after its update.
    bool isFlaggedForRemoval() const { return m_flaggedForRemoval; }
    void flagForRemoval() { m_flaggedForRemoval = true; }
    /// Whether the object manager has removed it. Until the end of its update pass the object may still stand in the
    /// manager's lists, which skip it.
    bool hasLeft() const { return m_left; }

protected:
    friend class qnObjectManager;

    void draw(rt::Renderer& renderer, const rt::Transform& toWorld) override;

    /// The id of the next object.
    static inline std::int64_t m_commonObjectUniqueIdx = 1;

private:
    /// Destroys a component, unless its auto-delete flag is off.
    struct Disposer {
        void operator()(qnObjectComponent* component) const;
    };
    using HeldComponent = std::unique_ptr<qnObjectComponent, Disposer>;

    /// A place in the list. It outlasts a removal until no walk of the list is under way.
    struct Slot {
        HeldComponent component;
        int updateQueueId = 0;
        int calls = 0; ///< How many walks are inside the component now.
        bool detached = false;

        bool holds(std::string_view name) const { return !detached && component->getName() == name; }
    };

    template <typename SlotVisitor>
    void walk(SlotVisitor&& visit)
    {
        ++m_walks;
        for (Slot& slot : m_components) {
            if (!slot.detached)
                visit(slot);
        }
        if (--m_walks == 0 && m_hasDetached)
            sweep();
    }

    /// Keeps the component alive for as long as the visitor is inside it.
    template <typename Visitor>
    void call(Slot& slot, Visitor&& visit)
    {
        ++slot.calls;
        visit(*slot.component);
        if (--slot.calls == 0 && slot.detached)
            slot.component.reset();
    }

    qnObjectComponent* attach(HeldComponent component);
    void detach(Slot& slot);
    void sweep();

    std::list<Slot> m_components;
    std::vector<HeldComponent> m_pendingComponents;
    int m_walks = 0;
    bool m_hasDetached = false;
    bool m_inUpdate = false;
    bool m_flaggedForRemoval = false;
    bool m_left = false;

    rt::Ref<qnSprite> m_sprite;
    std::int64_t m_uniqueId;
    CVector2<float> m_pos{0, 0};
    int m_objectType = 0;
    int m_drawPriority = -1;
};
