/*
 * Checks the short-lived messages and layers that the game shows over a scene: notice lines, the
 * resource strip, gain tags and fades. Notices are advanced directly with update(), the layers by
 * running the scene. Behind an open window notices are hidden and wait; once it has closed, their
 * conditions and duplicates decide which of them show. The tests read the labels found in the
 * scene, in the order of the tree.
 */
#include "game/ui/feedback/qnLayerFadeIn.h"
#include "game/ui/feedback/qnLayerGameResource.h"
#include "game/ui/feedback/qnLayerShowGetAsset.h"
#include "game/ui/feedback/qnLayerShowGetItem.h"
#include "game/ui/windows/qnWindowCommon.h"
#include "tests/game/ui/UiTest.h"

namespace {

using testing::ElementsAre;

class Feedback : public UiTest {
protected:
    /// The texts of the notice lines that are not hidden, oldest first.
    std::vector<std::string> shownNotices()
    {
        std::vector<std::string> texts;
        for (const rt::Label* label : findAll<rt::Label>(scene())) {
            // A waiting line keeps its label in the tree and is hidden through the parent, so the
            // label's own visibility would not tell.
            if (label->getParent()->isVisible())
                texts.push_back(label->getString());
        }
        return texts;
    }
};

TEST_F(Feedback, NoticesStackUpwardFadeAndGo)
{
    notices.addNotification(scene(), "old");
    notices.update(4);
    notices.addNotification(scene(), "new");
    const std::vector<rt::Label*> labels = findAll<rt::Label>(scene());
    // The older line is pushed up by 30 when the new one comes.
    EXPECT_EQ(labels[0]->convertToWorldSpace({}) - labels[1]->convertToWorldSpace({}), rt::Vec2(0, 30));

    // A line stands for 4 seconds and fades for 1.5. After 4.75 seconds it is half faded, 127 of
    // 255; after 5.5 it is gone, while the new one is only 1.5 seconds old.
    notices.update(0.75f);
    EXPECT_EQ(labels[0]->getOpacity(), 127);
    notices.update(0.75f);
    EXPECT_THAT(textsOf(scene()), ElementsAre("new"));

    // The lines are destroyed without the notices being told, which must survive it.
    scene().removeAllChildren();
    step();
    notices.addNotification(scene(), "after the others were destroyed");
    notices.update(1);
    EXPECT_EQ(textsOf(scene()).size(), 1U);
}

TEST_F(Feedback, NoticesBehindAWindowShowWhatStillHoldsAndEachOnce)
{
    constexpr float FADING = 4;  ///< It has stood its time and begun to fade.
    constexpr float GONE = 5.6f; ///< Standing and fading.
    struct Case {
        const char* what;
        bool stillHolds;    ///< Of the first line, once the window has gone.
        float firstSeconds; ///< How long the first has been out, before the window came.
        const char* second; ///< A line added behind the window after the first, if any.
        qnColorF secondColor;
        std::vector<std::string> shown;
    };
    // A second line is dropped only if text and colour match one that is waiting or still
    // standing. Once the first has begun to fade, the new one shows beside it.
    const Case cases[] = {
        {"a condition that stopped holding drops its line", false, 0, nullptr, COLOR_WHITE, {}},
        {"a condition that still holds shows", true, 0, nullptr, COLOR_WHITE, {"repair"}},
        {"the same line twice shows once", true, 0, "repair", COLOR_WHITE, {"repair"}},
        {"the same line shown already and waiting again", true, 1, "repair", COLOR_WHITE, {"repair"}},
        {"the same line while the first fades", true, FADING, "repair", COLOR_WHITE, {"repair", "repair"}},
        {"the same line after the first has faded", true, GONE, "repair", COLOR_WHITE, {"repair"}},
        {"the same text in another colour", true, 0, "repair", COLOR_RED, {"repair", "repair"}},
        {"different texts", true, 0, "plot", COLOR_WHITE, {"repair", "plot"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        bool holds = true;
        notices.addNotification(scene(), "repair", COLOR_WHITE, [&holds] { return holds; });
        constexpr float FRAME = 0.5f;
        // Runs in steps of half a second: FADING gives exactly 4 seconds, GONE is rounded up to 6.
        for (float out = 0; out < each.firstSeconds; out += FRAME)
            notices.update(FRAME);
        const rt::WeakRef window = qnWindowCommon::open<qnWindowCommon>(scene(), ZOrder::WINDOW);
        // Time must stand still for the lines behind the window. In the FADING case the first line
        // would otherwise be at 7 seconds at the end instead of 5, and gone.
        notices.update(1);
        if (each.second)
            notices.addNotification(scene(), each.second, each.secondColor);
        holds = each.stillHolds;
        notices.update(1);
        EXPECT_THAT(shownNotices(), testing::IsEmpty()) << "shown over the window";

        window->closeWindow();
        step();
        notices.update(1);
        EXPECT_EQ(shownNotices(), each.shown);
        scene().removeAllChildren();
        // The condition refers to the local variable of this round, so the notices must be emptied
        // before the next.
        notices.clearNotification();
        step();
    }
}

TEST_F(Feedback, ADroppedNoticeLeavesNoGap)
{
    bool holds = true;
    notices.addNotification(scene(), "oldest");
    notices.addNotification(scene(), "dropped", COLOR_WHITE, [&holds] { return holds; });
    notices.addNotification(scene(), "newest");
    const rt::WeakRef window = qnWindowCommon::open<qnWindowCommon>(scene(), ZOrder::WINDOW);
    notices.update(1);
    // Changed while the line is waiting, because the condition is asked again when the window has
    // gone.
    holds = false;
    window->closeWindow();
    step();
    notices.update(1);
    const std::vector<rt::Label*> labels = findAll<rt::Label>(scene());
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0]->convertToWorldSpace({}) - labels[1]->convertToWorldSpace({}), rt::Vec2(0, 30));
}

TEST_F(Feedback, TheStripShowsItsPanelsAndRollsToTheSave)
{
    progress().playerAsset = qnGameResourceData(100, 1, 2, 3);
    scene().addChild(qnLayerGameResource::make(ResourcePanel::Gold | ResourcePanel::Lifestone));
    const std::vector<qnSprite*> panels = findAll<qnSprite>(scene());
    // The gold panel comes first and stands to the right of the other.
    EXPECT_EQ(panels[0]->getPosition().x - panels[1]->getPosition().x, 231);

    save().addAsset(Resource::Gold, 8);
    // Four frames in, the number is still on its way from 100 to 108; it must then stop at the
    // saved amount.
    step(4);
    EXPECT_THAT(textsOf(scene()), ElementsAre("105", "2"));
    runFor(1);
    EXPECT_THAT(textsOf(scene()), ElementsAre("108", "2"));
}

TEST_F(Feedback, PassingLayersRemoveThemselves)
{
    // The tag shows one resource only: the 5 stones, not the 7 lifestones.
    const rt::WeakRef tag = place(scene(), qnLayerShowGetAsset::make({}, qnGameResourceData(0, 0, 7, 5)), {});
    const rt::WeakRef waited = place(scene(), qnLayerShowGetItem::make(5, nullptr), {});
    const rt::WeakRef tapped = place(scene(), qnLayerShowGetItem::make(1, nullptr), {});
    const rt::WeakRef fade = place(scene(), rt::make<qnLayerFadeIn>(), {});
    fade->initLayer(3, false);
    EXPECT_THAT(textsOf(*tag), ElementsAre("/5")) << "stones come before lifestones";

    // Half of the three seconds of the fade.
    runFor(1.5f);
    EXPECT_NEAR(fade->getOpacity(), 127, 1);
    // One tap removes one item layer, the one added last. The other must go by itself.
    tap({5, 5});
    EXPECT_TRUE(waited && !tapped);
    runFor(1.6f);
    // The weak references turn empty once their layers have been destroyed, here 3.1 seconds after
    // the start.
    EXPECT_FALSE(tag || waited || fade);
    EXPECT_THAT(missingAssets, testing::IsEmpty());
}

} // namespace
