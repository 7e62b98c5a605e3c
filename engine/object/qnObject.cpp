/*
 * Runs an actor's components through a list of slots sorted by update-queue id. Updates, messages
 * and drawing walk that list, and a component may be removed during a walk, so removal has two
 * steps: detach marks the slot and lets go of the component, and sweep erases the slot once no
 * walk is under way. Components added during an update pass wait in a second list.
 */
#include "engine/object/qnObject.h"

#include "engine/sprite/qnSprite.h"
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int64_t LAST_UNIQUE_ID = 999'999'999'998;

/// Components of a higher update-queue id draw in front of the object's global z.
constexpr int LAST_QUEUE_ID_DRAWN_IN_PLACE = 3000;

} // namespace

qnObject::qnObject() : m_uniqueId(m_commonObjectUniqueIdx)
{
    // Ids run from 1 to LAST_UNIQUE_ID and then start again: 5 is followed by 6, while
    // LAST_UNIQUE_ID leaves a remainder of 0 and is followed by 1.
    m_commonObjectUniqueIdx = m_uniqueId % LAST_UNIQUE_ID + 1;
}

qnObject::~qnObject()
{
    // The derived parts of this object are gone by now, so no component's destructor may reach it.
    forEachGameComponent([](qnObjectComponent& component) { component.m_owner = nullptr; });
    for (const auto& component : m_pendingComponents)
        component->m_owner = nullptr;
    for (Slot& slot : m_components)
        slot.component.reset();
}

void qnObject::update(float dt)
{
    m_inUpdate = true;
    walk([this, dt](Slot& slot) {
        if (slot.component->m_removed)
            detach(slot);
        else
            call(slot, [dt](qnObjectComponent& component) { component.update(dt); });
    });
    m_inUpdate = false;

    if (m_pendingComponents.empty())
        return;
    for (auto& component : std::exchange(m_pendingComponents, {}))
        attach(std::move(component));
}

void qnObject::setMessage(const qnMessage& message)
{
    forEachGameComponent([&message](qnObjectComponent& component) { component.handleMessage(message); });
}

void qnObject::draw(rt::Renderer& renderer, const rt::Transform& toWorld)
{
    forEachGameComponent([&](qnObjectComponent& component) {
        if (!component.isUseDraw())
            return;
        // At global z 5, a component with id 3000 draws at 5 and one with id 3001 at 6.
        const bool inFront = component.getUpdateQueueId() > LAST_QUEUE_ID_DRAWN_IN_PLACE;
        renderer.addCommand(getGlobalZOrder() + (inFront ? 1.0f : 0.0f),
                            [&component, &renderer, toWorld] { component.onDraw(renderer, toWorld); });
    });
}

bool qnObject::isCollidedWithRect(const qnRect<float>& rect) const
{
    return m_sprite && m_sprite->getCollisionRect(m_pos, getScale()).overlaps(rect);
}

std::optional<rt::Vec2> qnObject::getCollisionReach() const
{
    // Without a sprite nothing collides, so the reach is a known zero and not an unknown one.
    return m_sprite ? m_sprite->getCollisionReach() : rt::Vec2{0, 0};
}

void qnObject::setPos(CVector2<float> position)
{
    setPosition(position);
    m_pos = position;
}

void qnObject::setSprite(qnSprite* sprite)
{
    if (sprite == m_sprite)
        return;
    if (m_sprite)
        m_sprite->removeFromParent();
    m_sprite = sprite;
    addChild(sprite, 0);
}

void qnObject::setDrawPriority(int priority)
{
    m_drawPriority = priority;
    setLocalZOrder(priority);
}

qnObjectComponent* qnObject::addGameComponent(std::unique_ptr<qnObjectComponent> component, bool replace)
{
    // Must come before attaching, which refuses a name that is still held. During an update pass
    // the old component leaves now, but the new one enters only after the pass.
    if (replace)
        removeGameComponent(component->getName(), true);
    component->m_owner = this;
    HeldComponent held(component.release());
    if (m_inUpdate)
        return m_pendingComponents.emplace_back(std::move(held)).get();
    return attach(std::move(held));
}

void qnObject::removeGameComponent(std::string_view name, bool now)
{
    const auto slot = std::ranges::find_if(m_components, [name](const Slot& each) { return each.holds(name); });
    if (slot == m_components.end())
        return;
    slot->component->m_removed = true;
    if (!now)
        return;
    detach(*slot);
    // A walk keeps its place in the list, so while one is under way the erasing is left to its
    // end.
    if (m_walks == 0)
        sweep();
}

qnObjectComponent* qnObject::getGameComponent(std::string_view name) const
{
    const auto slot = std::ranges::find_if(m_components, [name](const Slot& each) { return each.holds(name); });
    return slot != m_components.end() ? slot->component.get() : nullptr;
}

qnObjectComponent* qnObject::attach(HeldComponent component)
{
    if (getGameComponent(component->getName())) {
        // The refused component is let go on return, so its owner is cleared first.
        component->m_owner = nullptr;
        return nullptr;
    }
    const int id = component->getUpdateQueueId();
    // Inserting before the first higher id keeps equal ids in order of attaching: a new 20 in 10,
    // 20, 30 lands just before 30.
    const auto later = std::ranges::find_if(m_components, [id](const Slot& slot) { return slot.updateQueueId > id; });
    return m_components.insert(later, {std::move(component), id})->component.get();
}

void qnObject::detach(Slot& slot)
{
    slot.detached = true;
    m_hasDetached = true;
    // A component that is inside a call stays alive here; call() lets go of it when the outermost
    // call returns.
    if (slot.calls == 0) {
        // Out of the slot first: the destructor may send messages, and the walk that delivers them sweeps.
        const auto leaving = std::move(slot.component);
    }
}

void qnObject::sweep()
{
    m_components.remove_if([](const Slot& slot) { return slot.detached; });
    m_hasDetached = false;
}

void qnObject::Disposer::operator()(qnObjectComponent* component) const
{
    if (component->m_autoDelete) {
        delete component;
    } else {
        // The component lives on with its maker, so it is reset to a state in which it can be
        // added again.
        component->m_owner = nullptr;
        component->m_removed = false;
    }
}
