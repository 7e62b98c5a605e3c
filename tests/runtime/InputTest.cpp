/*
 * Feeds touches to the director's input and compares who hears them, and in what order, with the
 * names written to m_trace. The touch helper queues one event and steps one frame to deliver it,
 * so a change made between two calls falls between two frames. Menus and scroll views are driven
 * the same way and judged by clicks, selection and scroll position.
 */
#include "runtime/input/Input.h"

#include "runtime/widgets/Menu.h"
#include "runtime/widgets/ScrollView.h"
#include "tests/runtime/RuntimeTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class Touches : public RuntimeTest {
protected:
    void touch(TouchPhase phase, Vec2 location, int id = 0)
    {
        m_director.input().queueTouch(phase, location, id);
        step();
    }
    std::vector<std::string> tap(Vec2 location)
    {
        touch(Began, location);
        touch(Ended, location);
        return std::exchange(m_trace, {});
    }
    // claims is what the began callback returns; swallows keeps a claimed touch from listeners
    // further back. The end and cancel names are expected only from a listener that claimed.
    Listener* listen(Node* node, const std::string& name, bool claims, bool swallows)
    {
        const auto began = [this, name, claims](const Touch&) {
            m_trace.push_back(name);
            return claims;
        };
        return node->addTouchListener(
            {.began = began, .ended = note(name + " end"), .cancelled = note(name + " cancel"), .swallows = swallows});
    }
};

// overlay comes before window because it was added later at the same z, and declines before window
// because a child lies in front of its parent. declines would swallow but does not claim, so the
// touch goes on. The multi-touch listener comes last despite its z of 9.
TEST_F(Touches, GoFromFrontToBackUntilSwallowed)
{
    add(m_scene, 9)->addMultiTouchListener({.began = note("all")});
    Node* window = add(m_scene, 2);
    listen(add(m_scene, 1), "map", true, false);
    Listener* modal = listen(window, "window", true, true);
    listen(add(window, 0), "declines", false, true);
    listen(add(m_scene, 2), "overlay", true, false);

    EXPECT_THAT(tap({}), ElementsAre("overlay", "declines", "window", "overlay end", "window end"));
    modal->setEnabled(false);
    EXPECT_THAT(tap({}), ElementsAre("overlay", "declines", "map", "all", "overlay end", "map end"));
}

TEST_F(Touches, StaySwallowedWhenTheirClaimerGoesAndAreCancelledWithTheScreen)
{
    m_scene->addMultiTouchListener({.ended = note("all end")});
    Node* window = add(m_scene, 0);
    listen(window, "window", true, true);
    touch(Began, {}, 1);
    m_director.input().queueCancelAll();
    touch(Began, {}, 2);
    window->removeFromParent();
    step();
    // Neither end is heard: touch 1 was cancelled, and touch 2 stays swallowed, so not even the
    // multi-touch listener gets it.
    touch(Ended, {}, 1);
    touch(Ended, {}, 2);
    EXPECT_THAT(m_trace, ElementsAre("window", "window cancel", "window"));
}

TEST_F(Touches, AreCancelledForAClaimerThatHasStoppedListening)
{
    Listener* listener = listen(m_scene, "hud", true, false);
    touch(Began, {});
    listener->setEnabled(false);
    touch(Ended, {});
    EXPECT_THAT(m_trace, ElementsAre("hud", "hud cancel"));

    // The Ref keeps the view alive while it has no parent.
    const Ref view(add<ScrollView>(m_scene, 0, Vec2{100, 100}, ScrollView::Direction::Horizontal));
    view->setInnerContainerSize({200, 50});
    touch(Began, {90, 50});
    view->removeFromParent();
    touch(Ended, {90, 50});
    m_scene->addChild(view);
    touch(Began, {90, 50});
    touch(Moved, {60, 50});
    EXPECT_EQ(view->getScrollOffset(), 30) << "the view must not still be held by the first finger";
}

TEST_F(Touches, ThatFollowAChangeOfSceneInOneFrameGoToTheNewScene)
{
    m_scene->addTouchListener({.began = [this](const Touch&) {
        m_trace.emplace_back("old");
        auto* next = make<Scene>();
        listen(next, "new", false, false);
        m_director.replaceScene(next);
        return false;
    }});
    // Queued without a step between them, so the first touch changes the scene while the second is
    // still waiting.
    for (const TouchPhase phase : {Began, Ended, Began, Ended})
        m_director.input().queueTouch(phase, {});
    step(2);
    EXPECT_THAT(m_trace, ElementsAre("old", "new"));
}

TEST_F(Touches, PressAMenuItemOnlyWhenTheyEndOnOneThatIsShownAndEnabled)
{
    listen(m_scene, "behind", false, false);
    auto* menu = add<Menu>(m_scene, 0);
    Node* image = make<Node>();
    image->setContentSize({20, 20});
    auto* item = add<MenuItem>(menu, 0, image, image, image, note("click"));
    const Vec2 centre{100, 50};

    EXPECT_THAT(tap(centre), ElementsAre("click"));
    // The item is 20 wide around x = 100 and ends at 110, so 111 misses it.
    EXPECT_THAT(tap({111, 50}), ElementsAre("behind"));

    touch(Began, centre);
    EXPECT_TRUE(item->isSelected());
    // One node serves as all three images, so switching between them must not hide it.
    EXPECT_TRUE(image->isVisible());
    touch(Moved, {});
    EXPECT_FALSE(item->isSelected());
    touch(Ended, {});
    EXPECT_TRUE(m_trace.empty());

    item->setEnabled(false);
    EXPECT_THAT(tap(centre), ElementsAre("behind"));
    item->setEnabled(true);
    menu->setVisible(false);
    EXPECT_THAT(tap(centre), ElementsAre("behind"));
}

TEST_F(Touches, DragAScrollViewWhichGlidesOnToItsEnd)
{
    auto* view = add<ScrollView>(m_scene, 0, Vec2{100, 100}, ScrollView::Direction::Horizontal);
    view->setInnerContainerSize({200, 50});
    touch(Began, {90, 50});
    for (const float x : {70.0f, 50.0f, 30.0f})
        touch(Moved, {x, 60});
    // The finger went from 90 to 30, hence -60; its change in y does not count in a horizontal
    // view.
    EXPECT_THAT(view->getInnerContainer()->getPosition(), IsAt(-60, 0));
    touch(Ended, {30, 60});
    // One second of frames brings the content to 100 - 200 = -100, its far end.
    step(60);
    EXPECT_THAT(view->getInnerContainer()->getPosition(), IsAt(-100, 0));
}

} // namespace
} // namespace rt
