#include "game/ui/feedback/qnLayerFadeIn.h"
#include "game/ui/feedback/qnLayerGameResource.h"
#include "game/ui/feedback/qnLayerShowGetAsset.h"
#include "game/ui/feedback/qnLayerShowGetItem.h"
#include "tests/game/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using Feedback = UiTest;

TEST_F(Feedback, NoticesStackUpwardFadeAndGo)
{
    notices.addNotification(scene(), "old");
    notices.update(4);
    notices.addNotification(scene(), "new");
    const std::vector<rt::Label*> labels = findAll<rt::Label>(scene());
    EXPECT_EQ(labels[0]->convertToWorldSpace({}) - labels[1]->convertToWorldSpace({}), rt::Vec2(0, 30));

    notices.update(0.75f);
    EXPECT_EQ(labels[0]->getOpacity(), 127);
    notices.update(0.75f);
    EXPECT_THAT(textsOf(scene()), ElementsAre("new"));

    scene().removeAllChildren();
    step();
    notices.addNotification(scene(), "after the others were destroyed");
    notices.update(1);
    EXPECT_EQ(textsOf(scene()).size(), 1U);
}

TEST_F(Feedback, TheStripShowsItsPanelsAndRollsToTheSave)
{
    progress().playerAsset = qnGameResourceData(100, 1, 2, 3);
    scene().addChild(qnLayerGameResource::make(ResourcePanel::Gold | ResourcePanel::Lifestone));
    const std::vector<qnSprite*> panels = findAll<qnSprite>(scene());
    EXPECT_EQ(panels[0]->getPosition().x - panels[1]->getPosition().x, 231);

    save().addAsset(Resource::Gold, 8);
    step(4);
    EXPECT_THAT(textsOf(scene()), ElementsAre("105", "2"));
    runFor(1);
    EXPECT_THAT(textsOf(scene()), ElementsAre("108", "2"));
}

TEST_F(Feedback, PassingLayersRemoveThemselves)
{
    const rt::WeakRef tag = place(scene(), qnLayerShowGetAsset::make({}, qnGameResourceData(0, 0, 7, 5)), {});
    const rt::WeakRef waited = place(scene(), qnLayerShowGetItem::make(5, nullptr), {});
    const rt::WeakRef tapped = place(scene(), qnLayerShowGetItem::make(1, nullptr), {});
    const rt::WeakRef fade = place(scene(), rt::make<qnLayerFadeIn>(), {});
    fade->initLayer(3, false);
    EXPECT_THAT(textsOf(*tag), ElementsAre("/5")) << "stones come before lifestones";

    runFor(1.5f);
    EXPECT_NEAR(fade->getOpacity(), 127, 1);
    tap({5, 5});
    EXPECT_TRUE(waited && !tapped);
    runFor(1.6f);
    EXPECT_FALSE(tag || waited || fade);
    EXPECT_THAT(missingAssets, testing::IsEmpty());
}

} // namespace
