#include "engine/sprite/qnSprite.h"
#include "engine/util/qnDateData.h"
#include "game/data/hub/BuildingInfo.h"
#include "game/data/hub/qnGame.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/lobby/base/buildings/Buildings.h"
#include "game/lobby/help/qnWindowHelp.h"
#include "game/scenes/story/qnCinemaSteps.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "tests/play/lobby/HomeBaseTest.h"

#include <array>
#include <set>

namespace {

/// The pictures of the lobby's HUD: the status bars along the top and the corner buttons.
constexpr std::array HUD_SPRITES{
    "uigame/guigold_0.png", "uigame/guigold_1.png", "uigame/guigold_2.png", "uigame/guigold_3.png", "uiworld/wuihp_0",
    "uiworld/itemnum_0",    "uiworld/itemnum_1",    "uiworld/itemnum_2",    "uiworld/wui_0",        "uiworld/wui_1",
    "uiworld/wui_2",        "uiworld/wui_3",        "uiworld/wui_4",        "uiworld/wui_5",
};
/// What labels the base's buildings and mini-games: the timers, and the balloons of the fisher and of the race.
constexpr const char* TIMER = "uiworld/timeguage_0";
constexpr const char* FISHING_BALLOON = "effect_85";
constexpr std::array BASE_LABELS{TIMER, FISHING_BALLOON, "effect_86"};
/// Beside the region banners: the mini regions' timers and balloons.
constexpr std::array MAP_LABELS{TIMER, "effect_90", "effect_92"};
/// The banners of the regions, the cleared ones' too.
constexpr std::array BANNERS{"wmap/marker", "wmap/marker_boss", "wmapnpc_8"};
/// The plate with a region's number, painted under its banner, in map points from the banner's place.
constexpr rt::Rect PLATE{{-21, -33}, {42, 20}};
constexpr const char* SETTINGS = "uiworld/wui_4";
/// The first building field, on the base; the others follow to its right.
constexpr qnRect<float> FIRST_FIELD{123, 608, 268, 768};

constexpr int DRAG_STEPS = 8;

/// A view of a map: dragged from the last by so many windows.
struct View {
    const char* name;
    rt::Vec2 drag;
};
constexpr std::array BASE_VIEWS{View{"the first view", {}}, View{"the top", {0, -1}}, View{"the bottom", {0, 2}}};
constexpr std::array MAP_VIEWS{View{"the first view", {}}, View{"the top", {0, -2}}, View{"the bottom", {0, 4}},
                               View{"the left", {2, 0}}, View{"the right", {-4, 0}}};

struct Window {
    rt::Vec2 size;
    const char* language;
};

std::string nameOf(const testing::TestParamInfo<Window>& info)
{
    return formatText("%dx%d_%s", static_cast<int>(info.param.size.x), static_cast<int>(info.param.size.y),
                      info.param.language);
}

/// Less than this, in window points, hides nothing: what is placed against an edge may cross it by a rounding.
constexpr float SLIVER = 0.5f;

/// The share of a banner's height or width out of the window that plainly shows it is scrolled partly out.
constexpr float PLAINLY_CUT = 0.2f;

bool overlap(const rt::Rect& a, const rt::Rect& b)
{
    const rt::Rect both = a.intersection(b);
    return both.size.x > SLIVER && both.size.y > SLIVER;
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

    /// A banner, with the plate of its number that the map's picture paints under it, may be scrolled partly out of
    /// the window, plainly cut by its edge, but not lie under the HUD.
    void expectBannersClearOfHud()
    {
        const qnWindowMap& map = *g_windowForcinemaMoveMap;
        const rt::Rect window{{}, options.size};
        int checked = 0;
        for (const rt::Ref<rt::Node>& child : map.getChildren()) {
            const auto* banner = dynamic_cast<const qnSprite*>(child.get());
            if (!banner || std::ranges::find(BANNERS, banner->getSpriteName()) == BANNERS.end())
                continue;
            const rt::Vec2 plateLow = map.getScreenPosByMapPos(banner->getPosition() + PLATE.origin);
            const rt::Vec2 plateHigh = map.getScreenPosByMapPos(banner->getPosition() + PLATE.max());
            const rt::Rect sprite = banner->getWorldBoundingBox();
            const rt::Vec2 low = glm::min(sprite.origin, plateLow);
            const rt::Rect whole{low, glm::max(sprite.max(), plateHigh) - low};
            const rt::Rect shown = whole.intersection(window);
            const rt::Vec2 share = shown.size / whole.size;
            if (std::min(share.x, share.y) < 1 - PLAINLY_CUT)
                continue;
            ++checked;
            EXPECT_THAT(hudOver(shown), testing::IsEmpty())
                << banner->getSpriteName() << " at " << shown.centre().x << ", " << shown.centre().y;
        }
        EXPECT_GT(checked, 0) << "no banner is in view";
    }

    rt::Rect fieldOnScreen(int field) const
    {
        const rt::Vec2 shift{FIRST_FIELD.width() * static_cast<float>(field), 0};
        const rt::Vec2 low = g_mainPost->getScreenPosByMapPos(rt::Vec2(FIRST_FIELD.x1, FIRST_FIELD.y1) + shift);
        const rt::Vec2 high = g_mainPost->getScreenPosByMapPos(rt::Vec2(FIRST_FIELD.x2, FIRST_FIELD.y2) + shift);
        return {low, high - low};
    }

    /// Drags the map by so many windows, in strokes of half a window at most.
    void scrollBy(rt::Vec2 windows)
    {
        const rt::Vec2 middle = options.size / 2.0f;
        const int strokes = static_cast<int>(std::max(std::abs(windows.x), std::abs(windows.y)) * 2);
        const rt::Vec2 stroke = windows * options.size / static_cast<float>(std::max(strokes, 1));
        for (int each = 0; each < strokes; ++each) {
            std::string moves = formatText("down %f %f\n", middle.x, middle.y);
            for (int step = 1; step <= DRAG_STEPS; ++step) {
                const rt::Vec2 at = middle + stroke * static_cast<float>(step) / static_cast<float>(DRAG_STEPS);
                moves += formatText("move %f %f\n", at.x, at.y);
            }
            play(moves + formatText("up %f %f", middle.x + stroke.x, middle.y + stroke.y));
        }
        play("wait 0.5");
    }
};

TEST_P(ClearOfHud, TheBasesTimersAndBalloonsStayClearOfTheHudAtEveryScroll)
{
    settleIn();
    qnGame::getInstance()->startConstructBuilding(0, BuildingKind::Mine);
    setCurrentDateData(progress().racingDate);
    revisit();
    std::set<std::string> seen;
    int mostTimers = 0;
    for (const View& view : BASE_VIEWS) {
        SCOPED_TRACE(view.name);
        scrollBy(view.drag);
        const pilot::Screen shown = screen();
        mostTimers = std::max(mostTimers, shown.countSprites(TIMER));
        for (const pilot::Screen::Item& item : shown.sprites) {
            if (std::ranges::find(BASE_LABELS, item.name) == BASE_LABELS.end())
                continue;
            seen.insert(item.name);
            EXPECT_THAT(hudOver(item.box), testing::IsEmpty()) << item.name;
        }
        // Painted on the base: they can at least be scrolled clear.
        if (view.drag.y < 0) {
            for (int field = 0; field < BUILDING_FIELD_COUNT; ++field)
                EXPECT_THAT(hudOver(fieldOnScreen(field)), testing::IsEmpty()) << "field " << field;
        }
    }
    EXPECT_EQ(mostTimers, 2) << "the building's and the race's";
    EXPECT_TRUE(seen.contains(FISHING_BALLOON));
}

TEST_P(ClearOfHud, TheWorldMapOpensOnTheCurrentBannerAndKeepsItsBalloonsClearOfTheHud)
{
    bootAtRegion(1);
    for (const int region : {8, 45, 100, 150}) {
        for (int cleared = 1; cleared < region; ++cleared)
            progress().setClearRegion(cleared);
        progress().progressRegion = region;
        switchState(StateName::MAIN_MAP);
        play("wait 0.5");
        const qnWindowMap& map = *g_windowForcinemaMoveMap;
        const qnRegionData& data = qnRegionManager::getInstance()->getRegionData(region);
        const rt::Vec2 place = map.getScreenPosByMapPos({data.pos_x, map.getContentSize().y - data.pos_y});
        for (const View& view : MAP_VIEWS) {
            SCOPED_TRACE(formatText("region %d, %s", region, view.name));
            scrollBy(view.drag);
            for (const pilot::Screen::Item& item : screen().sprites) {
                const bool current =
                    view.drag == rt::Vec2{} && item.name == data.stage_icon && item.box.contains(place);
                if (current || std::ranges::find(MAP_LABELS, item.name) != MAP_LABELS.end()) {
                    EXPECT_THAT(hudOver(item.box), testing::IsEmpty()) << item.name;
                }
            }
        }
    }
}

TEST_P(ClearOfHud, TheOpeningSceneLeavesEveryBannerInViewClearOfTheHud)
{
    // A new player's first visit, after the first win.
    bootAtRegion(2);
    progress().cinemaSeen.fill(0);
    switchState(StateName::MAIN_MAP);
    ASSERT_TRUE(pilot().waitUntil([] { return isCutScenePlaying(); }, 1));
    constexpr int MOST_TURNS = 120;
    for (int turn = 0; turn < MOST_TURNS && isCutScenePlaying(); ++turn) {
        play("wait 0.5");
        if (isCutScenePlaying() && screen().hasSprite(Button::TALK))
            play(std::string("tap-sprite ") + Button::TALK);
    }
    ASSERT_FALSE(isCutScenePlaying());
    play("wait 0.5");
    expectBannersClearOfHud();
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
        const char* opens; ///< A button, or THE_DAILY_BOARD.
        bool raisedBefore;
    };
    constexpr const char* THE_DAILY_BOARD = "the daily board";
    for (const Case& each : {Case{SETTINGS, false}, Case{SETTINGS, true}, Case{Button::UPGRADES, false},
                             Case{THE_DAILY_BOARD, false}, Case{THE_DAILY_BOARD, true}}) {
        SCOPED_TRACE(formatText("%s, raised %s", each.opens, each.raisedBefore ? "before" : "after"));
        if (each.raisedBefore)
            qnScreenNotificationManager::getInstance()->addNotification(scene, notice, COLOR_RED);
        if (each.opens == THE_DAILY_BOARD) {
            qnGame::getInstance()->getScreenFlow().openDailyReward(scene, 1);
            play("wait 0.5");
        } else {
            tap(each.opens);
        }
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
                                         Window{{1280, 720}, "ko"}, Window{{1920, 1080}, "en"},
                                         Window{{1920, 1080}, "ko"}, Window{{2340, 1080}, "en"},
                                         Window{{2340, 1080}, "ko"}),
                         nameOf);

} // namespace
