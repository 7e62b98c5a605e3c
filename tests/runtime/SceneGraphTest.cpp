/*
 * Checks how the runtime's node tree behaves: where children land, in what order they are drawn
 * and updated, what one frame does, and how actions share out time. The tests build nodes under
 * m_scene, step the director by hand, then read positions, counters or the lines that note() left
 * in m_trace. Ticker turns a lambda into a node's update, so a test can act from inside a frame. A
 * WeakRef shows whether a removed node or scene has really gone.
 */
#include "runtime/action/Actions.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Post.h"
#include "runtime/input/Input.h"
#include "tests/runtime/RuntimeTest.h"

#include <climits>

namespace rt {
namespace {

using namespace act;
using testing::ElementsAre;

struct Ticker : Node {
    // Schedules itself before it has a parent, so the order of making decides the order of
    // updating.
    explicit Ticker(std::function<void(float)> callback) : tick(std::move(callback)) { scheduleUpdate(); }
    void update(float dt) override { tick(dt); }
    std::function<void(float)> tick;
};

using SceneGraph = RuntimeTest;

TEST_F(SceneGraph, PlacesChildrenFromTheCornerOfTheParentsBox)
{
    Node* parent = add(m_scene, 0);
    parent->setContentSize({40, 20});
    parent->setAnchorPoint(ANCHOR_CENTRE);
    parent->setPosition(100, 50);
    Node* child = add(parent, 0);
    child->setPosition(40, 10);
    // The parent's box starts at (80, 40), half its size left of and below its position, and the
    // child's (40, 10) counts from there.
    EXPECT_THAT(child->convertToWorldSpace({}), IsAt(120, 50));

    parent->setScale(2);
    parent->setRotation(90);
    // The child is 20 right of the anchor; doubled that is 40, and the turn points it down, from
    // (100, 50) to (100, 10).
    EXPECT_THAT(child->convertToWorldSpace({}), IsAt(100, 10)) << "a clockwise quarter turn takes right to down";
    EXPECT_THAT(parent->convertToNodeSpace({100, 10}), IsAt(40, 10));
    EXPECT_THAT(parent->getBoundingBox().origin, IsAt(80, 10));
    EXPECT_THAT(parent->getBoundingBox().size, IsAt(40, 80));

    // A scale of zero has no inverse, so not even the anchor's own place counts as inside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 50}));
}

TEST_F(SceneGraph, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre)
{
    auto* layer = add<Layer>(m_scene, 0);
    layer->setPosition(10, 0);
    layer->setScale(0.5f);
    // Halving about the centre moves the corner in by a quarter of the size: (50, 25) on top of
    // (10, 0), for a layer of 200 by 100.
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(60, 25));
}

TEST_F(SceneGraph, OrdersChildrenOverTheWholeIntRangeAndThenByAdding)
{
    // Comparing these extremes by subtraction would overflow.
    Node* top = add(m_scene, INT_MAX);
    Node* first = add(m_scene, 5);
    Node* bottom = add(m_scene, INT_MIN);
    Node* second = add(m_scene, 0);
    second->setLocalZOrder(5);
    EXPECT_THAT(m_scene->getChildrenInDrawOrder(), ElementsAre(bottom, first, second, top));
    EXPECT_TRUE(m_scene->isInFrontOf(*bottom));
    // The branches decide, not the orders inside them: second is above first, so its child at -1
    // beats first's child at 1.
    EXPECT_TRUE(add(second, -1)->isInFrontOf(*add(first, 1)));
}

// Removals leave gaps among the children and among the nodes that the scheduler steps, which are closed later.
TEST_F(SceneGraph, RemovalsAnywhereKeepTheOrderOfTheRest)
{
    constexpr int COUNT = 12;
    std::vector<Node*> nodes;
    std::string updated;
    for (int i = 0; i < COUNT; ++i) {
        // Each is drawn before the one added before it.
        nodes.push_back(add<Ticker>(m_scene, COUNT - i, [&updated, i](float) { updated += std::to_string(i) + " "; }));
        nodes.back()->setTag(i);
    }
    const auto listChildren = [this] {
        std::string tags;
        for (const Node* child : m_scene->getChildren())
            tags += std::to_string(child->getTag()) + " ";
        return tags;
    };
    const auto listDrawn = [this] {
        std::string tags;
        for (const Node* child : m_scene->getChildrenInDrawOrder())
            tags += std::to_string(child->getTag()) + " ";
        return tags;
    };

    for (int i : {5, 0, 11, 6})
        nodes[i]->removeFromParent();
    // Node 5 returns at the end of the child list, and its 0 draws it before the rest, whose
    // orders run from 2 to 11.
    m_scene->addChild(nodes[5], 0);
    // Removal took the node off the scheduler, so it has to sign up again, and then updates last.
    nodes[5]->scheduleUpdate();
    step();
    EXPECT_EQ(updated, "1 2 3 4 7 8 9 10 5 ");
    EXPECT_EQ(listChildren(), "1 2 3 4 7 8 9 10 5 ");
    EXPECT_EQ(listDrawn(), "5 10 9 8 7 4 3 2 1 ");
    EXPECT_EQ(m_scene->getChildByTag(7), nodes[7]);
    EXPECT_EQ(m_scene->getChildByTag(6), nullptr);

    for (int i : {1, 3, 8, 9, 10})
        nodes[i]->removeFromParent();
    updated.clear();
    step();
    EXPECT_EQ(updated, "2 4 7 5 ");
    EXPECT_EQ(listChildren(), "2 4 7 5 ");
    EXPECT_EQ(listDrawn(), "5 7 4 2 ");

    nodes[4]->removeFromParent();
    // Stopping the updates leaves node 7 among the children.
    nodes[7]->unscheduleUpdate();
    updated.clear();
    step();
    EXPECT_EQ(updated, "2 5 ");
    EXPECT_EQ(listChildren(), "2 7 5 ");

    m_scene->removeAllChildren();
    EXPECT_TRUE(m_scene->getChildren().empty());
}

TEST_F(SceneGraph, RunsAFrameInOrder)
{
    post(note("posted"));
    m_scene->schedule("timer", 0, note("timer"));
    Node* early = make<Ticker>(note("early update"));
    // The -1 draws this one first, yet it updates second: updates go by scheduling and not by draw
    // order.
    add<Ticker>(m_scene, -1, note("late update"));
    m_scene->addChild(early);
    m_scene->runAction(call(note("action")));
    m_scene->addKeyListener({note("input")});
    m_director.input().queueKeyRelease(Key::Back);

    auto* next = make<Scene>();
    add<Ticker>(next, 0, note("next scene"));
    // The old scene still gets the whole of the next frame and is then released; the new one first
    // updates in the step after.
    m_director.replaceScene(next);
    const WeakRef old(m_scene);
    step();
    EXPECT_FALSE(old);
    step();
    EXPECT_THAT(m_trace,
                ElementsAre("input", "action", "early update", "late update", "timer", "posted", "next scene"));
}

TEST_F(SceneGraph, CapsTheFrameTimeButNotTheClock)
{
    Clock::useVirtual(1000);
    float seen = 0;
    auto* ticker = add<Ticker>(m_scene, 0, [&](float dt) { seen += dt; });
    // Only this step reaches the ticker, cut to MAX_FRAME_SECONDS: the next finds it paused, the
    // last finds the director stopped. The clock takes all three, 1000 + 5 + 1 + 1 = 1007.
    m_director.step(5);
    ticker->pause();
    m_director.step(1);
    ticker->resume();
    m_director.stopAnimation();
    m_director.step(1);
    EXPECT_FLOAT_EQ(seen, Director::MAX_FRAME_SECONDS);
    EXPECT_EQ(Clock::nowSeconds(), 1007);
    Clock::useSystem();
}

TEST_F(SceneGraph, ANodeMayRemoveItselfInsideAnyOfItsCallbacks)
{
    using Arm = std::function<void(Ticker*, std::function<void()>)>;
    const std::map<std::string, Arm> ways{
        {"update", [](Ticker* node, auto leave) { node->tick = [leave](float) { leave(); }; }},
        {"action", [](Ticker* node, auto leave) { node->runAction(repeatForever(call(leave))); }},
        {"timer", [](Ticker* node, auto leave) { node->schedule("", 0, [leave](float) { leave(); }); }},
        {"posted", [](Ticker* node, auto leave) { node->post(leave); }},
        {"key", [](Ticker* node, auto leave) { node->addKeyListener({[leave](Key) { leave(); }}); }},
    };
    for (const auto& [way, arm] : ways) {
        SCOPED_TRACE(way);
        auto* node = add<Ticker>(m_scene, 0, [](float) {});
        step();
        const WeakRef watched(node);
        int calls = 0;
        arm(node, [&] {
            node->removeFromParent();
            // Uses the node after its removal, so it has to stay alive until the callback returns.
            node->setName("still here");
            ++calls;
        });
        // Two releases and two frames offer a second call, which the count of 1 rules out.
        m_director.input().queueKeyRelease(Key::Back);
        m_director.input().queueKeyRelease(Key::Back);
        step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(watched);
    }
}

TEST_F(SceneGraph, WhatWasPostedForANodeIsDroppedWithIt)
{
    Node* node = add(m_scene, 0);
    node->post([this, node] {
        node->removeFromParent();
        // The node is out of the tree by now, so this must be dropped although the node still
        // exists.
        node->post(note("too late"));
    });
    step(2);
    EXPECT_TRUE(m_scene->getChildren().empty());
    EXPECT_TRUE(m_trace.empty());
}

TEST_F(SceneGraph, ActionsComposeAndHandOnUnusedTime)
{
    Node* node = add(m_scene, 0);
    node->runAction(sequence(delay(0.05f), spawn(easeIn(scaleTo(0.1f, 5), 2), fadeOut(0.2f)),
                             repeat(moveTo(0.1f, {20, 0}), 2), moveTo(0, {7, 8}), call(note("done")), removeSelf()));
    const Ref held(node);

    m_director.step(0.1f);
    // The delay hands on 0.05, half of the scaling: eased, 0.5 squared is 0.25, and 1 + 4 * 0.25 =
    // 2. The fade is a quarter through, 255 * 0.75 = 191.
    EXPECT_NEAR(node->getScale(), 2, 0.001f);
    EXPECT_NEAR(node->getOpacity(), 191, 1);
    for (int i = 0; i < 3; ++i)
        m_director.step(0.1f);
    EXPECT_EQ(node->getScale(), 5);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_THAT(node->getPosition(), IsAt(20, 0));
    // The repeat ends at 0.45, and the instant actions after it all run within this step.
    m_director.step(0.1f);
    EXPECT_THAT(node->getPosition(), IsAt(7, 8));
    EXPECT_THAT(m_trace, ElementsAre("done"));
    EXPECT_FALSE(node->getParent());
}

TEST_F(SceneGraph, ActionsAtRestArePassedOverUntilTheNodeIsWoken)
{
    /// Counts its steps, and puts its node to rest at the third.
    struct Dozer : Action {
        explicit Dozer(int& counter) : steps(counter) {}
        std::optional<float> step(Node& target, float /*dt*/) override
        {
            // Equality, not a minimum, so the action does not rest again once woken.
            if (++steps == 3)
                target.restActions();
            // No value means not finished, so the action stays on the node.
            return std::nullopt;
        }
        int& steps;
    };
    Node* node = add(m_scene, 0);
    int steps = 0;
    node->runAction(std::make_unique<Dozer>(steps));
    step(5);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(node->areActionsResting());

    node->wakeActions();
    step(2);
    EXPECT_EQ(steps, 5);

    node->restActions();
    node->runAction(moveTo(2 * FRAME, {10, 0}));
    EXPECT_FALSE(node->areActionsResting()) << "a new action wakes the others";
    step(2);
    EXPECT_EQ(steps, 7);
    EXPECT_THAT(node->getPosition(), IsAt(10, 0));

    node->restActions();
    node->stopAllActions();
    step();
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(node->countRunningActions(), 0u);
    EXPECT_FALSE(node->areActionsResting()) << "the stopped actions are dropped, and the node leaves the roster";
}

} // namespace
} // namespace rt
