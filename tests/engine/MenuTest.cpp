/*
 * Drives menu buttons with simulated touches and time, and checks their clicks, their images and
 * the popup scaling. Each click is recorded as the item's z order, so clicks shows both which
 * button was hit and how often.
 */
#include "engine/sprite/qnSprite.h"
#include "engine/ui/qnMenu.h"
#include "runtime/render/Shader.h"
#include "runtime/scene/Scheduler.h"
#include "tests/engine/EngineTest.h"

namespace {

constexpr rt::Vec2 ON_BUTTON{150, 30};

class Buttons : public EngineTest {
protected:
    Buttons()
    {
        addPicture("button.png", 100, 40);
        addResources(R"(<sprite id="button" texturename="button.png"/>)");
        scene().addChild(menu);
    }

    qnMenuItemSprite* addButton(std::string_view spriteId = "button")
    {
        return makeMenu(menu, spriteId, 7, {100, 50},
                        [this](rt::MenuItem* item) { clicks.push_back(item->getLocalZOrder()); });
    }

    rt::Menu* menu = rt::make<rt::Menu>();
    std::vector<int> clicks;
};

TEST_F(Buttons, HangFromTheirTopLeftCornerAndShrinkWhilePressed)
{
    const qnMenuItemSprite* button = addButton();
    // The item's position is its top-left corner: hung from y 50 and 40 high, the button spans y
    // 10 to 50.
    EXPECT_EQ(button->getWorldBoundingBox(), (rt::Rect{{100, 10}, {100, 40}}));

    press(ON_BUTTON);
    const rt::Node* image = button->getSelectedImage();
    // At scale 0.85 the image loses 15 of its 100 and 6 of its 40. Half of that on each side keeps
    // it centred: 7.5 and 3.
    EXPECT_THAT(image->getPosition(), isAt(7.5f, 3));
    EXPECT_FLOAT_EQ(image->getScale(), 0.85f);

    release(ON_BUTTON);
    EXPECT_EQ(image->getBoundingBox(), (rt::Rect{{0, 0}, {100, 40}}));
    EXPECT_THAT(clicks, testing::ElementsAre(7));
}

TEST_F(Buttons, RepeatWhileHeldAndOnceMoreOnRelease)
{
    addButton()->setAutoClick(0.5f, 0.15f);
    runFor(1);
    press(ON_BUTTON);
    runFor(0.45f);
    EXPECT_EQ(clicks.size(), 0u);
    runFor(0.3f);
    // It has been held for 0.75 s: clicks fell due at 0.5 and 0.65, and the next would come at
    // 0.8. The release adds the third.
    EXPECT_EQ(clicks.size(), 2u);
    release(ON_BUTTON);
    runFor(1);
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(Buttons, StopRepeatingWhenLeftOrDisarmed)
{
    qnMenuItemSprite* button = addButton();
    button->setAutoClick(0.1f, 0.1f);
    press(ON_BUTTON);
    moveTo({500, 500});
    runFor(1);
    moveTo(ON_BUTTON);
    // A negative delay disarms the repeat, yet the release still clicks once.
    button->setAutoClick(-1, 0);
    runFor(1);
    EXPECT_EQ(clicks.size(), 0u);
    release(ON_BUTTON);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Buttons, GreyOnlyTheirDisabledImageAndSurviveAnUnknownSprite)
{
    auto* grey = rt::make<rt::Shader>("grey", "");
    setDisabledMenuShader(grey);
    const qnMenuItemSprite* button = addButton();
    EXPECT_EQ(static_cast<qnSprite*>(button->getDisabledImage())->getShader(), grey);
    EXPECT_EQ(static_cast<qnSprite*>(button->getNormalImage())->getShader(), nullptr);

    addButton("absent");
    EXPECT_EQ(missingAssets, Texts{"sprite absent"});
}

TEST_F(Buttons, WithoutTheirPictureCanStillBePressedWhereTheyStand)
{
    makeMenu(menu, "absent", 3, {300, 400}, [this](rt::MenuItem* item) { clicks.push_back(item->getLocalZOrder()); });
    // The first two points lie right of and below the position and count; the others lie left of
    // it or above it.
    for (const rt::Vec2& place : {rt::Vec2(310, 390), rt::Vec2(370, 330), rt::Vec2(290, 390), rt::Vec2(310, 410)})
        tap(place);
    EXPECT_THAT(clicks, testing::ElementsAre(3, 3));
}

TEST_F(Buttons, PopupOvershootsSettlesAndCallsBackInRealTime)
{
    // The popup must ignore this scale: at double speed it would have settled by the second check.
    // It goes from 0.6 through about 1 and 2.2 to 2, which is 0.3, 0.5, 1.1 and 1 times the
    // target.
    director.scheduler().setTimeScale(2);
    bool settled = false;
    createPopupScaleAction(menu, 2, [&settled] { settled = true; });
    EXPECT_FLOAT_EQ(menu->getScale(), 0.6f);
    runFor(0.15f);
    EXPECT_NEAR(menu->getScale(), 1, 0.1);
    runFor(0.15f);
    EXPECT_NEAR(menu->getScale(), 2.2, 0.2);
    EXPECT_FALSE(settled);
    runFor(0.15f);
    EXPECT_FLOAT_EQ(menu->getScale(), 2);
    EXPECT_TRUE(settled);
}

} // namespace
