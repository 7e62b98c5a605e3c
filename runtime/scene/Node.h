#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Action;
class Listener;
class Renderer;
struct KeyListener;
struct MultiTouchListener;
struct NodeTasks;
struct TouchListener;

constexpr Vec2 ANCHOR_BOTTOM_LEFT{0, 0};
constexpr Vec2 ANCHOR_BOTTOM{0.5f, 0};
constexpr Vec2 ANCHOR_BOTTOM_RIGHT{1, 0};
constexpr Vec2 ANCHOR_LEFT{0, 0.5f};
constexpr Vec2 ANCHOR_CENTRE{0.5f, 0.5f};
constexpr Vec2 ANCHOR_RIGHT{1, 0.5f};
constexpr Vec2 ANCHOR_TOP_LEFT{0, 1};
constexpr Vec2 ANCHOR_TOP{0.5f, 1};
constexpr Vec2 ANCHOR_TOP_RIGHT{1, 1};

/// An element of the scene graph, made with make<T>() and owned by its parent.
///
/// Its anchor lies at its position; its children are placed from the bottom-left corner of its content box. Children
/// with z < 0 are drawn before it and the rest after, equal z in the order of adding. Colour and opacity do not
/// cascade. Actions, the update and timers run only while it is in the running scene and not paused.
class Node : public Object {
public:
    static constexpr int NO_TAG = -1;

    Node();
    ~Node() override;

    // The tree

    /// A null child is ignored. One that has a parent leaves it first, and keeps its actions.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Ends the actions, updates and timers of this node and its descendants. They live to the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return m_parent; }
    /// In the order of adding. Copy it to add or remove while walking it.
    const std::vector<Ref<Node>>& getChildren() const
    {
        closeChildGaps();
        return m_children;
    }
    /// From back to front.
    const std::vector<Node*>& getChildrenInDrawOrder();
    /// Whether this is drawn after another node of the same tree.
    bool isInFrontOf(const Node& other) const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// Whether it is part of the running scene.
    bool isRunning() const { return m_running; }

    int getLocalZOrder() const { return m_zOrder; }
    void setLocalZOrder(int zOrder);
    /// Orders only the custom commands that the node queues; see Renderer::addCommand.
    float getGlobalZOrder() const { return m_globalZOrder; }
    void setGlobalZOrder(float zOrder) { m_globalZOrder = zOrder; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Place. Angles are in clockwise degrees. Only setScale() and setScaleXY() set both scales, and no setter calls
    // another, so a class that overrides one to pass it on overrides them all.

    Vec2 getPosition() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    /// As a share of the content size.
    virtual Vec2 getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    /// When set, the position places the bottom-left corner; scaling and turning are still about the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    virtual Vec2 getContentSize() const { return m_contentSize; }
    void setContentSize(Vec2 size) { m_contentSize = size; }
    float getScale() const { return m_scale.x; }
    Vec2 getScaleXY() const { return m_scale; }
    virtual void setScale(float scale) { m_scale = {scale, scale}; }
    virtual void setScaleXY(Vec2 scale) { m_scale = scale; }
    virtual void setScaleX(float scale) { m_scale.x = scale; }
    virtual void setScaleY(float scale) { m_scale.y = scale; }
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    virtual void setSkew(Vec2 degrees) { m_skew = degrees; }

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getTransformToWorld().inverse().apply(world); }
    /// The content box in the parent's space.
    Rect getBoundingBox() const { return getTransformToParent().apply(Rect{{}, getContentSize()}); }
    /// The content box in window points.
    Rect getWorldBoundingBox() const { return getTransformToWorld().apply(Rect{{}, getContentSize()}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, getContentSize()}.contains(convertToNodeSpace(world)); }

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether it and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// The tint, with the opacity as its alpha.
    Color getColor() const { return m_color; }
    /// Sets red, green and blue, and leaves the opacity.
    void setColor(Color color) { m_color = {color.r, color.g, color.b, m_color.a}; }
    int getOpacity() const { return m_color.a; }
    /// Held to 0..255.
    virtual void setOpacity(int opacity);

    // Time

    /// See action/Actions.h.
    void runAction(std::unique_ptr<Action> action);
    /// Also wakes the actions.
    void stopAllActions();
    /// Those that have not been stopped.
    std::size_t countRunningActions() const;
    /// For actions that would change nothing until something else changes the node: the scheduler passes over them
    /// until `wakeActions`, or until an action is run or stopped. An action may put its own node to rest in its step.
    void restActions();
    void wakeActions();
    bool areActionsResting() const;
    /// Has update() called every frame, after that of every node that asked earlier.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// Calls back every `interval` seconds, with the seconds since the last call. Replaces a timer of the same key.
    void schedule(std::string key, float interval, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    /// This node only, not its children. A paused node still hears input.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// Runs the function with this frame's posted functions, unless the node is destroyed by then.
    void post(std::function<void()> function);

    // Input. See input/Listeners.h. A listener hears while its node is in the running scene, hidden or not, and ends
    // with it; the node may keep the pointer to switch it off and on.

    Listener* addTouchListener(TouchListener listener);
    Listener* addMultiTouchListener(MultiTouchListener listener);
    Listener* addKeyListener(KeyListener listener);
    /// Adds a listener that claims every touch, so that nothing behind this node gets one.
    Listener* swallowTouches();

    // Drawing

    /// Draws the node and its descendants, if it is visible.
    void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Called when it has ceased to be part of the running scene, after its children have.
    virtual void onExit() {}
    /// Draws the node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// Draws the node and its children in order.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld);

private:
    friend class Director;
    friend class Scheduler;

    void enter();
    void exit();
    void detach();
    /// Leaves a gap where the child was, so that a removal costs the same however many children there are.
    void dropChild(std::size_t index);
    void closeChildGaps() const;
    void endTasks();
    NodeTasks& tasks();
    Listener* addListener(std::unique_ptr<Listener> listener);

    // What the scheduler reads of every node that it steps comes first, beside the table of virtual functions.
    std::unique_ptr<NodeTasks> m_tasks; ///< Most nodes have none.
    bool m_running = false;
    bool m_paused = false;
    bool m_visible = true;

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_contentSize;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    float m_rotation = 0;
    Color m_color;
    bool m_ignoreAnchor = false;
    bool m_drawOrderStale = false;
    int m_zOrder = 0;
    int m_tag = NO_TAG;
    float m_globalZOrder = 0;
    std::uint64_t m_arrival = 0; ///< Rises with every adding; orders siblings of equal z.

    Node* m_parent = nullptr;
    std::size_t m_childIndex = 0; ///< Its place among its parent's children, gaps included.
    // In the order of adding, with gaps where children have left. Whatever reads them closes the gaps first, or skips
    // them; the last one is never a gap.
    mutable std::vector<Ref<Node>> m_children;
    mutable std::size_t m_childGaps = 0;
    std::vector<Node*> m_drawOrder;
    std::string m_name;
};

} // namespace rt
