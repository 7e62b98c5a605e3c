#include "game/data/hub/BuildingInfo.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/lobby/base/buildings/Buildings.h"
#include "game/lobby/help/qnWindowHelp.h"
#include "game/scenes/story/qnCinemaSteps.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "tests/play/lobby/HomeBaseTest.h"

#include <array>

namespace {

/// The pictures of the lobby's HUD: the status bars along the top and the corner buttons.
constexpr std::array HUD_SPRITES{
    "uigame/guigold_0.png", "uigame/guigold_1.png", "uigame/guigold_2.png", "uigame/guigold_3.png", "uiworld/wuihp_0",
    "uiworld/itemnum_0",    "uiworld/itemnum_1",    "uiworld/itemnum_2",    "uiworld/wui_0",        "uiworld/wui_1",
    "uiworld/wui_2",        "uiworld/wui_3",        "uiworld/wui_4",        "uiworld/wui_5",
};
constexpr const char* GAUGE = "uiworld/timeguage_0";
constexpr const char* BUILD = "ui/button_6";
constexpr const char* MARKER = "wmap/marker";
constexpr const char* SETTINGS = "uiworld/wui_4";
constexpr rt::Vec2 FIRST_FIELD{194, 680};

struct Window {
    rt::Vec2 size;
    const char* language;
};

std::string nameOf(const testing::TestParamInfo<Window>& info)
{
    return formatText("%dx%d_%s", static_cast<int>(info.param.size.x), static_cast<int>(info.param.size.y),
                      info.param.language);
}

bool overlap(const rt::Rect& a, const rt::Rect& b)
{
    const rt::Rect both = a.intersection(b);
    return both.size.x > 0 && both.size.y > 0;
}

class ClearOfHud : public HomeBaseTest, public testing::WithParamInterface<Window> {
protected:
    ClearOfHud()
    {
        options.size = GetParam().size;
        options.host.locale = {GetParam().language, ""};
    }

    /// Names what of the HUD the box lies under.
    std::vector<std::string> hudOver(const rt::Rect& box)
    {
        std::vector<std::string> over;
        for (const pilot::Screen::Item& item : screen().sprites) {
            if (std::ranges::find(HUD_SPRITES, item.name) != HUD_SPRITES.end() && overlap(item.box, box))
                over.push_back(item.name);
        }
        return over;
    }
};

TEST_P(ClearOfHud, TheTimerOfANewBuildingIsClearOfTheHud)
{
    settleIn();
    save().setCompleteTutorial(Tutorial::HomeBase, false);
    save().saveGame();
    play("restart\nuntil st_main\nwait 1");
    ASSERT_TRUE(says(getText("tutorial_8")));
    play(std::string("tap-sprite ") + Button::TALK + "\nwait 0.5");

    setPurse(qnGameResourceData(0, 0, 0, getRequireStoneForBuild(BuildingKind::Mine)));
    pilot().tap(g_mainPost->getScreenPosByMapPos(FIRST_FIELD));
    play("wait 0.5");
    tap(getBuildingType(BuildingKind::Mine).buttonSprite);
    tap(BUILD);
    const pilot::Screen shown = screen();
    const pilot::Screen::Item* gauge = shown.findSprite(GAUGE);
    ASSERT_TRUE(gauge);
    EXPECT_THAT(hudOver(gauge->box), testing::IsEmpty());
}

TEST_P(ClearOfHud, TheCurrentRegionOpensClearOfTheHud)
{
    bootAtRegion(1);
    for (const int region : {8, 45, 100, 150}) {
        SCOPED_TRACE(region);
        for (int cleared = 1; cleared < region; ++cleared)
            progress().setClearRegion(cleared);
        progress().progressRegion = region;
        switchState(StateName::MAIN_MAP);
        play("wait 0.5");
        const qnWindowMap& map = *g_windowForcinemaMoveMap;
        const qnRegionData& data = qnRegionManager::getInstance()->getRegionData(region);
        const rt::Vec2 place = map.getScreenPosByMapPos({data.pos_x, map.getContentSize().y - data.pos_y});
        const pilot::Screen shown = screen();
        const auto banner = std::ranges::min_element(shown.sprites, {}, [&](const pilot::Screen::Item& item) {
            return item.name.starts_with(MARKER) ? glm::distance(item.box.centre(), place) : 1e9f;
        });
        ASSERT_NE(banner, shown.sprites.end());
        EXPECT_THAT(hudOver(banner->box), testing::IsEmpty());
    }
}

TEST_P(ClearOfHud, TheControlsPictureLeavesNothingOfTheBattleInView)
{
    bootIntoRegion(2);
    qnWindowHelp* help = qnWindowHelp::make(*rt::director().runningScene(), ZOrder::POPUP);
    play("wait 1");
    const pilot::Screen shown = screen();
    const pilot::Screen::Item* picture = shown.findSprite("help/help_0");
    ASSERT_TRUE(picture);
    const rt::Rect window{{}, options.size};
    // The backdrop is the window itself: opaque, and over all of the window.
    EXPECT_EQ(help->getOpacity(), rt::FULL_OPACITY);
    EXPECT_EQ(help->getWorldBoundingBox().intersection(window), window);
    EXPECT_EQ(picture->box.intersection(window), picture->box);
}

TEST_P(ClearOfHud, ANoticeWaitsForTheWindowOrBoardInFrontOfIt)
{
    settleIn();
    const std::string notice = getText("msg_cap_boss_invade");
    rt::Node& scene = *g_mainPost->getParent();
    struct Case {
        const char* opens;
        bool raisedBefore;
    };
    for (const Case& each : {Case{SETTINGS, false}, Case{SETTINGS, true}, Case{Button::UPGRADES, false}}) {
        SCOPED_TRACE(formatText("%s, raised %s", each.opens, each.raisedBefore ? "before" : "after"));
        if (each.raisedBefore)
            qnScreenNotificationManager::getInstance()->addNotification(scene, notice, COLOR_RED);
        tap(each.opens);
        if (!each.raisedBefore)
            qnScreenNotificationManager::getInstance()->addNotification(scene, notice, COLOR_RED);
        play("wait 6");
        EXPECT_FALSE(screen().hasLabel(notice));
        play("back\nwait 1");
        EXPECT_TRUE(screen().hasLabel(notice)) << "it has waited, not aged";
        play("wait 6");
        EXPECT_FALSE(screen().hasLabel(notice));
    }
}

TEST_P(ClearOfHud, TalksOnTheWorldMapComeOneAtATime)
{
    bootAtRegion(1);
    for (int cleared = 1; cleared <= EPISODE_2_LAST_REGION; ++cleared)
        progress().setClearRegion(cleared);
    progress().progressRegion = EPISODE_2_LAST_REGION;
    progress().cinemaSeen.fill(0);
    progress().cinemaSeen[0] = 1;
    save().setCompleteTutorial(Tutorial::WorldMap, false);
    switchState(StateName::MAIN_MAP);
    bool lessonRead = false;
    int talks = 0;
    for (int turn = 0; turn < 120 && state() == StateName::MAIN_MAP; ++turn) {
        play("wait 0.5");
        const int shown = screen().countSprites(Button::TALK);
        ASSERT_LE(shown, 1) << "after " << talks << " talks";
        if (shown == 0)
            continue;
        lessonRead = lessonRead || showsLesson(Tutorial::WorldMap);
        play(std::string("tap-sprite ") + Button::TALK);
        ++talks;
    }
    EXPECT_TRUE(lessonRead);
    EXPECT_GT(talks, 1) << "the cut-scene has talked too";
}

INSTANTIATE_TEST_SUITE_P(Windows, ClearOfHud,
                         testing::Values(Window{{960, 640}, "en"}, Window{{960, 640}, "ko"}, Window{{1280, 720}, "en"},
                                         Window{{1920, 1080}, "en"}, Window{{1920, 1080}, "ko"},
                                         Window{{2340, 1080}, "ko"}),
                         nameOf);

} // namespace
