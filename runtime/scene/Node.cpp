/*
 * Keeps the scene tree, places its nodes and draws them. Parents own children through m_children,
 * where a removal leaves a gap that is closed later; m_drawOrder is a sorted copy, rebuilt when
 * next asked for after m_drawOrderStale is set. Joining a running parent spreads m_running
 * downwards through enter(), and leaving takes it back through exit(), which calls the hooks.
 * Drawing passes each node's transform down from visit() to drawTree() and on to the children.
 */
#include "runtime/scene/Node.h"

#include "runtime/scene/Scheduler.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace rt {
namespace {

// Shared by all nodes and raised before use, so the first child added gets 1 and 0 stays free for
// isInFrontOf().
std::uint64_t g_arrivals = 0;

} // namespace

Node::Node() = default;

Node::~Node()
{
    // Gives up the places in the scheduler's rosters first, so that no walk meets a node that is
    // half destroyed.
    m_tasks.reset();
    // Every child is an orphan before the first is destroyed, so that no destructor finds a way back in here.
    const std::vector<Ref<Node>> children = std::move(m_children);
    for (Node* child : children)
        if (child)
            child->m_parent = nullptr;
}

void Node::addChild(Node* child)
{
    if (!child)
        return;
    // Must come before the new place is written, since it uses the old parent and index. It does
    // not end the tasks, which is why a moved child keeps its actions.
    child->detach();
    child->m_parent = this;
    child->m_arrival = ++g_arrivals;
    child->m_childIndex = m_children.size();
    m_children.emplace_back(child);
    m_drawOrderStale = true;
    if (m_running)
        child->enter();
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    addChild(child);
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    detach();
    endTasks();
}

void Node::detach()
{
    if (!m_parent)
        return;
    // The parent's reference, dropped below, may be the last one.
    keepUntilFrameEnd(this);
    // Runs while m_parent is still set, so the exit hook can reach the parent.
    exit();
    // The exit hook may have removed it already.
    if (Node* parent = std::exchange(m_parent, nullptr)) {
        parent->dropChild(m_childIndex);
        parent->m_drawOrderStale = true;
    }
}

void Node::dropChild(std::size_t index)
{
    m_children[index].reset();
    ++m_childGaps;
    // Keeps the last slot filled. With A, B and C, dropping B leaves one gap; dropping C then pops
    // both C and that gap, and the count is back at 0.
    while (!m_children.empty() && !m_children.back()) {
        m_children.pop_back();
        --m_childGaps;
    }
    // Closed once they are the most, so that each removal pays for a bounded share of the closing.
    if (m_childGaps > m_children.size() - m_childGaps)
        closeChildGaps();
}

void Node::closeChildGaps() const
{
    if (m_childGaps == 0)
        return;
    std::erase_if(m_children, [](const Ref<Node>& child) { return !child; });
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->m_childIndex = i;
    m_childGaps = 0;
}

void Node::removeAllChildren()
{
    // The last slot is never a gap, so back() needs no check, and taking children from the end
    // moves no others.
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

const std::vector<Node*>& Node::getChildrenInDrawOrder()
{
    // The pointers are not owning, so each change to the children has to set the flag. Gaps are
    // closed first because the sorting reads every node.
    if (std::exchange(m_drawOrderStale, false)) {
        closeChildGaps();
        m_drawOrder.assign(m_children.begin(), m_children.end());
        std::ranges::sort(m_drawOrder, {},
                          [](const Node* node) { return std::tuple(node->m_zOrder, node->m_arrival); });
    }
    return m_drawOrder;
}

bool Node::isInFrontOf(const Node& other) const
{
    const auto placeInTree = [](const Node* node) {
        // A node stands among its own children at z 0, before all that were added.
        std::vector<std::pair<int, std::uint64_t>> place{{0, 0}};
        for (; node->m_parent; node = node->m_parent)
            place.emplace_back(node->m_zOrder, node->m_arrival);
        std::ranges::reverse(place);
        return place;
    };
    // Compares the paths from the root down. If A is (0, 5) under the root, its place is (0, 5),
    // (0, 0). A child of A with z -1 and arrival 7 has (0, 5), (-1, 7), (0, 0), which is smaller,
    // so it lies behind A.
    return placeInTree(this) > placeInTree(&other);
}

Node* Node::getChildByTag(int tag) const
{
    const std::vector<Ref<Node>>& children = getChildren();
    const auto found = std::ranges::find_if(children, [tag](const Node* child) { return child->m_tag == tag; });
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    const std::vector<Ref<Node>>& children = getChildren();
    const auto found = std::ranges::find_if(children, [name](const Node* child) { return child->m_name == name; });
    return found == children.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int zOrder)
{
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent)
        m_parent->m_drawOrderStale = true;
}

void Node::enter()
{
    m_running = true;
    for (Node* child : m_children)
        if (child)
            child->enter();
}

// Walks by index, since the exit hook may add or remove children.
void Node::exit()
{
    // Cleared before any hook runs, so that a hook which leads back here finds nothing left to do.
    if (!std::exchange(m_running, false))
        return;
    // If 5 children shrink to 3 during the first step, i goes from 5 to min(4, 3) = 3 and stays in
    // range.
    for (std::size_t i = m_children.size(); i > 0; i = std::min(i - 1, m_children.size()))
        if (Node* child = m_children[i - 1])
            child->exit();
    onExit();
}

Transform Node::getTransformToParent() const
{
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, m_position};
    if (m_rotation != 0) {
        const float sine = std::sin(glm::radians(m_rotation));
        const float cosine = std::cos(glm::radians(m_rotation));
        transform.xAxis = Vec2{cosine, -sine} * m_scale.x;
        transform.yAxis = Vec2{sine, cosine} * m_scale.y;
    }
    if (m_skew != Vec2{}) {
        const Vec2 slope = glm::tan(glm::radians(m_skew));
        transform = transform * Transform{{1, slope.y}, {slope.x, 1}, {}};
    }

    // Moves the anchor onto the position. With size 100 x 50, a centred anchor, scale 2 and
    // position (10, 10), the pivot is (50, 25) and the origin (-90, -40). Ignoring the anchor adds
    // the pivot back, giving (-40, -15).
    const Vec2 pivot = m_anchor * getContentSize();
    transform.origin -= transform.applyToVector(pivot);
    if (m_ignoreAnchor)
        transform.origin += pivot;
    return transform;
}

Transform Node::getTransformToWorld() const
{
    return m_parent ? m_parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::setOpacity(int opacity)
{
    // Clamped before the narrowing, which would turn 300 into 44.
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, FULL_OPACITY));
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (m_visible)
        drawTree(renderer, parentToWorld * getTransformToParent());
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld)
{
    const std::vector<Node*>& children = getChildrenInDrawOrder();
    auto child = children.begin();
    // The children are sorted by z, so this loop stops at the first that belongs in front, and the
    // second loop goes on from there.
    for (; child != children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children.end(); ++child)
        (*child)->visit(renderer, toWorld);
}

} // namespace rt
