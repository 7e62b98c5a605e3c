/*
 * Exercises windows, queued popups and talks through the input a player would give. Weak
 * references show when a window has really gone, the texts on the screen show which popup or page
 * is open, and a recording listener shows what was reported and in which order. Closing is often
 * put off to the next step, so the tests step or run for a while between an action and its check.
 */
#include "engine/util/qnFormat.h"
#include "game/ui/windows/qnLayerTalkWindow.h"
#include "game/ui/windows/qnWindowCommon.h"
#include "tests/game/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Windows = UiTest;

// Turns each callback into a line of text, so one comparison covers the sender, the button and the
// order. A popup answer reads as id:button, such as 1:1 for the second button of popup 1.
struct Listener : qnPopupWindowListener, qnLayerTalkWindowListener {
    void clickPopupWindow(int id, int button, void*) override { heard.push_back(formatText("%d:%d", id, button)); }
    void endTalk(int step) override { heard.push_back(formatText("talk %d", step)); }
    void endTalkForTutorial() override { heard.emplace_back("tutorial"); }

    std::vector<std::string> heard;
};

TEST_F(Windows, EachBackPressClosesOnlyTheFrontOne)
{
    // The front window is opened first on purpose: the layer decides which one back closes, not
    // the order of opening.
    const rt::WeakRef front = qnWindowCommon::open<qnWindowCommon>(scene(), ZOrder::WINDOW + 1);
    const rt::WeakRef behind = qnWindowCommon::open<qnWindowCommon>(scene(), ZOrder::WINDOW);
    popups.addPopupWindow(&scene(), "on top");

    pressBack();
    EXPECT_THAT(textsOf(scene()), IsEmpty());
    EXPECT_TRUE(front && behind);
    pressBack();
    EXPECT_TRUE(!front && behind);
    pressBack();
    EXPECT_FALSE(behind);
    EXPECT_EQ(screenBackPresses, 0);
    pressBack();
    EXPECT_EQ(screenBackPresses, 1);
}

TEST_F(Windows, AWindowTakesEveryTouchUntilItsDeferredClose)
{
    int touchesBehind = 0;
    // Claims each touch it gets, as the count is already above zero when compared.
    scene().addTouchListener({.began = [&](const rt::Touch&) { return ++touchesBehind > 0; }});
    const rt::WeakRef window = qnWindowCommon::open<qnWindowCommon>(scene(), ZOrder::WINDOW);
    window->addCommonBg("ui/popup_0");
    window->addOkButtton();
    tap({5, 5});
    EXPECT_EQ(touchesBehind, 0);

    window->menuCallback(3);
    runFor(POP_IN_SECONDS);
    // An assertion, because the lines below reach through the reference. Choosing a menu entry
    // must not close the window by itself.
    ASSERT_TRUE(window);
    window->closeWindow();
    // Closing twice before the step must do no harm; the window stays in the scene until that step
    // removes it.
    window->closeWindow();
    EXPECT_TRUE(window->isRunning());
    step();
    EXPECT_FALSE(window);
    tap({5, 5});
    EXPECT_EQ(touchesBehind, 1);
}

TEST_F(Windows, PopupsComeInOrderAndOnlyButtonsAnswer)
{
    Listener listener;
    // A popup without a scene is refused and uses up no number: the first one accepted is still 1
    // in the answers below.
    EXPECT_EQ(popups.addPopupWindow(nullptr, "never"), qnPopupWindowManager::NO_POPUP);
    for (const char* text : {"one", "two", "three"})
        popups.addPopupWindow(&scene(), text, PopupButton::Ok, PopupButton::Cancel, &listener);

    runFor(POP_IN_SECONDS);
    EXPECT_THAT(textsOf(scene()), ElementsAre("one"));
    tapButton(1);
    EXPECT_THAT(textsOf(scene()), ElementsAre("two"));
    // Back dismisses popup 2 without an answer, which is why nothing with that number is heard.
    pressBack();
    runFor(POP_IN_SECONDS);
    tapButton(0);
    EXPECT_THAT(textsOf(scene()), IsEmpty());
    EXPECT_THAT(listener.heard, ElementsAre("1:1", "3:0"));
}

TEST_F(Windows, PopupsThatGoWithTheirSceneFreeTheQueue)
{
    popups.addPopupWindow(&scene(), "open");
    popups.addPopupWindow(&scene(), "waiting");
    auto* next = rt::make<rt::Scene>();
    auto listener = std::make_unique<Listener>();
    // Queued for a scene that is not shown yet, behind two popups of the current scene. When that
    // scene goes, both must leave the queue or this one would never open.
    popups.addPopupWindow(next, "later", PopupButton::Ok, PopupButton::None, listener.get());
    director.replaceScene(next);
    runFor(2 * POP_IN_SECONDS);
    EXPECT_THAT(textsOf(scene()), ElementsAre("later"));

    // The popup outlives its listener here, so the tap has to close it without calling the dead
    // object.
    listener.reset();
    tapButton(0);
    EXPECT_THAT(textsOf(scene()), IsEmpty());
}

TEST_F(Windows, ATalkTurnsOnePageATapAndThenTellsItsListeners)
{
    Listener listener;
    const rt::WeakRef talk = place(scene(), rt::make<qnLayerTalkWindow>(), {.z = ZOrder::TALK});
    talk->setListener(&listener, 4);
    talk->setListenerForTutorial(&listener);
    talk->createMessage("", std::vector<std::string>{"one", "two|lines", "three"}, TalkMode::Bottom, false);

    runFor(0.2f);
    tapButton(0);
    // Follows the first tap at once and must be ignored, or the talk would already stand at page
    // three.
    tapButton(0);
    EXPECT_THAT(textsOf(scene()), ElementsAre("two\nlines")) << "a double tap counts once";
    pressBack();
    EXPECT_THAT(listener.heard, IsEmpty());
    // The back press before this one left the talk open; this one ends it, and the listeners hear
    // of it only now.
    pressBack();
    step();
    EXPECT_FALSE(talk);
    EXPECT_THAT(listener.heard, ElementsAre("talk 4", "tutorial"));
}

} // namespace
