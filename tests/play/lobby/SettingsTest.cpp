#include "engine/audio/qnBGM.h"
#include "engine/core/qnEngineRoot.h"
#include "runtime/text/Label.h"
#include "tests/play/lobby/HomeBaseTest.h"

namespace {

/// The first shown text block that says exactly that.
const rt::TextBlock* findText(const rt::Node& node, const std::string& text)
{
    if (!node.isVisible())
        return nullptr;
    if (const auto* block = dynamic_cast<const rt::TextBlock*>(&node); block && block->getString() == text)
        return block;
    for (const rt::Ref<rt::Node>& child : node.getChildren()) {
        if (const rt::TextBlock* found = findText(*child, text))
            return found;
    }
    return nullptr;
}

class Settings : public HomeBaseTest {
protected:
    Settings()
    {
        settleIn();
        open();
    }

    void open() { tap("uiworld/wui_4"); }

    void flipEverySwitch()
    {
        play("tap 317 369\ntap 317 284\ntap 479 284\ntap 641 284\ntap 380 473\ntap 580 473\nwait 0.1");
    }

    static auto settings()
    {
        return std::array{save().isUseBgm(),          save().isUseSound(), save().getLanguage() == Language::Korean,
                          save().isHideBloodEffect(), save().isUsePush(),  save().isEnabledIdleTimer()};
    }
};

TEST_F(Settings, EverySwitchActsAtOnceAndIsKept)
{
    const auto usual = settings();
    const std::array flipped{false, false, true, true, false, true};
    const std::string english = getText("msg_connected");
    flipEverySwitch();
    EXPECT_EQ(settings(), flipped);
    EXPECT_FALSE(says(english));
    EXPECT_FALSE(pilot().shell().screenKeptAwake);

    returnAfter(0);
    EXPECT_EQ(settings(), flipped);
    open();
    EXPECT_EQ(screen().countSprites("ui/pobutton_1"), 3);
    EXPECT_TRUE(shows("ui/pobutton_2") && shows("uigame/push_1") && shows("uigame/idle_0"));

    flipEverySwitch();
    EXPECT_TRUE(pilot().shell().screenKeptAwake);
    EXPECT_EQ(qnBGM::getInstance()->getFile(), "sound/bgm_world.mp3");
    returnAfter(0);
    EXPECT_EQ(settings(), usual);
}

TEST_F(Settings, TheGamesServiceIsLeftAndJoined)
{
    EXPECT_TRUE(says(getText("msg_connected")));
    play("tap-sprite ui/pobutton_9\nwait 1.1");
    EXPECT_TRUE(says(getText("msg_not_connected")));
    play("back\nwait 0.1");

    const std::size_t boxes = pilot().shell().messageBoxes.size();
    tap("wmapnpc_0");
    EXPECT_EQ(pilot().shell().messageBoxes.size(), boxes) << "the first tap only signs in";
    tap("wmapnpc_0");
    tap("wmapnpc_1");
    EXPECT_EQ(pilot().shell().messageBoxes.size(), boxes + 2);
}

TEST_F(Settings, TheGamesServicesListsSpeakTheLanguageChosenHere)
{
    tap("ui/pobutton_3");
    play("back\nwait 0.5");
    tap("wmapnpc_1", "wmapnpc_0");
    const std::vector<qnMessageBoxRequest>& boxes = pilot().shell().messageBoxes;
    ASSERT_GE(boxes.size(), 2U);
    EXPECT_EQ(boxes[boxes.size() - 2].title, "업적");
    EXPECT_EQ(boxes.back().title, "최고 기록");
}

TEST_F(Settings, AboutAndHelpTakeTheWindowsPlace)
{
    tap("ui/pobutton_8");
    EXPECT_TRUE(says(qnEngineRoot::getUUID()));
    EXPECT_FALSE(shows("ui/pobutton_8"));
    tap(Button::YES);

    open();
    tap("ui/pobutton_7");
    play("back\nwait 0.5");
    EXPECT_FALSE(shows("ui/pobutton_7") || says(getText("msg_ask_exit_game")));
}

TEST_F(Settings, TheHelpSetsTheCastlesCaptionSmallerInEnglishOnly)
{
    const auto lineHeight = [](const char* textId) {
        std::string text = getText(textId);
        std::ranges::replace(text, '|', '\n');
        const rt::TextBlock* label = findText(*rt::director().runningScene(), text);
        if (!label)
            throw pilot::Failure(std::string("the help does not show ") + textId);
        return label->getTextSize().y / static_cast<float>(label->getLineCount());
    };
    for (const auto& [language, ratio] : {std::pair{Language::English, 22.0f / 26}, {Language::Korean, 1.0f}}) {
        SCOPED_TRACE(language);
        if (save().getLanguage() != language)
            play("tap 479 284\nwait 0.1");
        ASSERT_EQ(save().getLanguage(), language);
        tap("ui/pobutton_7");
        EXPECT_NEAR(lineHeight("help_6") / lineHeight("help_7"), ratio, 0.02f);
        play("back\nwait 0.5");
        open();
    }
}

} // namespace
