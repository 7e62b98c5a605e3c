#include "game/battle/stage/qnBattleListener.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/Stages.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectData.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/lobby/base/buildings/Buildings.h"
#include "game/lobby/base/qnMainPostBossAction.h"
#include "game/lobby/base/qnMainUi.h"
#include "tests/play/lobby/HomeBaseTest.h"

namespace {

constexpr rt::Vec2 STARTER{854, 440};
constexpr rt::Vec2 FISHER{141, 340};
constexpr const char* TALK_BOX = "ui/ui_1";
constexpr const char* PORTRAIT = "effect_78";
constexpr const char* CASTLE_PANEL = "uigame/uigame_0"; ///< With the red, blue and yellow bars.
constexpr double READING_STEP = 0.5;                    ///< Seconds between looks at a lesson that is being read.
constexpr float ROUNDING = 0.01f;                       ///< Window points by which a box may cross an edge.
constexpr const char* BOSS = "boss_10"; ///< The first that a player meets; its picture has the unit's name.

/// A lesson, and the pictures of what its text speaks of.
struct Lesson {
    int id;
    std::vector<const char*> named;
    /// They lie on the home base's map, over which its HUD's pictures stand, and are to be clear of those too.
    bool onBase = false;
    /// How long the player reads it, through which what it names stays in view.
    double readSeconds = 0;
    /// Pictures that never show while it is read, such as those of a boss that would run off.
    std::vector<std::string> absent;
};

struct Window {
    rt::Vec2 size;
    desktop::Locale locale;
};

bool isWithin(const rt::Rect& inner, const rt::Rect& outer)
{
    return inner.origin.x >= outer.origin.x - ROUNDING && inner.origin.y >= outer.origin.y - ROUNDING &&
           inner.max().x <= outer.max().x + ROUNDING && inner.max().y <= outer.max().y + ROUNDING;
}

void PrintTo(const Window& window, std::ostream* out)
{
    *out << window.size.x << "x" << window.size.y << " " << window.locale.language;
}

class Lessons : public HomeBaseTest, public testing::WithParamInterface<Window> {
protected:
    Lessons()
    {
        options.size = GetParam().size;
        options.host.locale = GetParam().locale;
    }

    /// Waits for the lesson, checks that its box and portrait leave in view all that it names, and taps it away.
    void check(const Lesson& lesson)
    {
        SCOPED_TRACE(lesson.id);
        const std::string text = getText("tutorial_" + std::to_string(lesson.id));
        ASSERT_TRUE(pilot().waitUntil([&] { return says(text); }, 10)) << "the lesson never showed";
        play("wait 0.6");
        expectInView(lesson);
        for (double read = 0; read < lesson.readSeconds && !HasFailure(); read += READING_STEP) {
            play(formatText("wait %f", READING_STEP));
            SCOPED_TRACE(formatText("after it has been read for %.1f s", read + READING_STEP));
            expectInView(lesson);
        }
        play(std::string("tap-sprite ") + Button::TALK + "\nwait 0.3");
    }

    void expectInView(const Lesson& lesson)
    {
        const pilot::Screen shown = screen();
        std::vector<pilot::Screen::Item> covers;
        for (const char* talk : {TALK_BOX, PORTRAIT}) {
            const pilot::Screen::Item* cover = shown.findSprite(talk);
            ASSERT_TRUE(cover) << talk << " is not on screen";
            covers.push_back(*cover);
        }
        if (lesson.onBase) {
            rt::Node* hud = findBaseHud(*rt::director().runningScene());
            if (!hud)
                throw pilot::Failure("the home base's HUD is not on screen");
            for (const pilot::Screen::Item& picture : pilot::Screen::of(hud, options.size).sprites)
                covers.push_back({"the HUD's " + picture.name, picture.box, picture.whole});
        }
        const rt::Rect window{{0, 0}, options.size};
        for (const char* named : lesson.named) {
            int found = 0;
            for (const pilot::Screen::Item& item : shown.sprites) {
                if (item.name != named)
                    continue;
                ++found;
                EXPECT_TRUE(isWithin(item.whole, window)) << named << " is cut by the window's edge";
                for (const pilot::Screen::Item& cover : covers) {
                    const rt::Rect overlap = cover.box.intersection(item.box);
                    EXPECT_EQ(overlap.size.x * overlap.size.y, 0) << cover.name << " over " << named;
                }
            }
            EXPECT_GT(found, 0) << named << " is not on screen";
        }
        for (const std::string& picture : lesson.absent)
            EXPECT_FALSE(shown.hasSprite(picture)) << picture << " shows";
    }

    static rt::Node* findBaseHud(rt::Node& node)
    {
        if (dynamic_cast<qnMainUi*>(&node))
            return &node;
        for (rt::Node* child : node.getChildren()) {
            if (rt::Node* hud = findBaseHud(*child))
                return hud;
        }
        return nullptr;
    }

    void forget(std::initializer_list<int> lessons)
    {
        for (const int lesson : lessons)
            save().setCompleteTutorial(lesson, false);
    }
};

TEST_P(Lessons, LeaveWhatTheyNameInView)
{
    settleIn(3);
    save().setContinuationConnectDay(1);
    forget({Tutorial::BattleWelcome, Tutorial::AfterHelp, Tutorial::AimDemonstration, Tutorial::MagicButton,
            Tutorial::BattleHint, Tutorial::BattleBegins});
    enterRegion(1);
    check({Tutorial::BattleWelcome, {}});
    waitForSprite("help/help_0");
    play("wait 0.6");
    pilot().tap(options.size / 2.0f);
    check({Tutorial::AfterHelp, {}});
    check({Tutorial::AimDemonstration, {}});
    play("wait 0.5\ntap-sprite effect_87");
    check({Tutorial::MagicButton, {"uigame/magic_0", CASTLE_PANEL}});
    check({Tutorial::BattleHint, {"uigame/hero_skill_0", "uigame/troop_0", "uigame/item_0", "uigame/item_2"}});
    check({Tutorial::BattleBegins, {CASTLE_PANEL}});
    forget({Tutorial::FirstResult});
    progress().tutorialDone[Tutorial::FirstResult] = 0;
    decideBattle(true);
    check({Tutorial::FirstResult, {Button::HOME}});

    forget({Tutorial::Warp});
    qnStageData row = qnStageManager::getInstance()->getStageData("3");
    row.warp_time = 3;
    qnGame::getInstance()->getScreenFlow().startStage(row);
    play("until st_game");
    check({Tutorial::Warp, {CASTLE_PANEL}});

    forget({Tutorial::BossAppears, Tutorial::BossAdvice});
    enterRegion(3);
    const qnDefaultObject* boss = stage().createNpc(BOSS, Faction::Enemy, 1e6f, {800, GROUND_LINE_Y}, true);
    qnBattle::getListener().showBossTutorial(boss->getUniqueId());
    check({Tutorial::BossAppears, {BOSS}});
    // Drawn over the talk box, the hand would hide the advice's words.
    EXPECT_FALSE(screen().hasSprite(HAND_ARROW_SPRITE)) << "the hand that pointed at the boss stays";
    check({Tutorial::BossAdvice, {"uigame/bhpbar_0", "uigame/magic_0"}});

    forget({Tutorial::AutoAttack, Tutorial::SecondResult});
    enterRegion(2);
    check({Tutorial::AutoAttack, {"uigame/auto_1"}});
    decideBattle(true);
    waitForSprite(Button::HOME);
    if (screen().hasSprite("ui/cparts_0"))
        play("tap-sprite ui/cparts_0");
    check({Tutorial::SecondResult, {Button::UPGRADES}});

    // It waits for the stones to build with.
    forget({Tutorial::HomeBase});
    save().addAsset(Resource::Stone, getCheapestBuildingPrice());
    revisit();
    check({Tutorial::HomeBase, {"effect_38", Button::WORLD_MAP, Button::UPGRADES}});

    forget({Tutorial::CastleWindow, Tutorial::MainWeaponWindow});
    tap(Button::UPGRADES);
    check({Tutorial::CastleWindow,
           {"ui/cbutton_0", "ui/cbutton_1", "ui/cbutton_2", "ui/cbutton_3", "ui/cbutton_4", Button::REPAIR,
            Button::UPGRADE}});
    tap(Button::WEAPON_TAB);
    check({Tutorial::MainWeaponWindow,
           {"ui/wbutton_0", "ui/wbutton_1", "ui/wbutton_2", "ui/wbutton_3", "ui/wbutton_4", "ui/wbutton_5",
            Button::UPGRADE}});
    play("back\nwait 0.5");

    forget({Tutorial::Racing});
    tapBase(STARTER);
    check({Tutorial::Racing,
           {"uiworld/racingicon_0", "uiworld/racingicon_1", "uiworld/racingicon_2", "uiworld/racingicon_3",
            "uiworld/racingicon_4"}});

    // A touch away from the boards leaves the race, and the fisher takes the tap. The drag that brings him clear of
    // the HUD begins at his height, below the boards: one that began on a board would pick its horse.
    forget({Tutorial::Fishing});
    const rt::Vec2 fisher = g_mainPost->getScreenPosByMapPos(FISHER);
    const rt::Vec2 grab{options.size.x / 2, fisher.y};
    const rt::Vec2 to = grab + options.size / 2.0f - fisher;
    play(formatText("down %f %f\nmove %f %f\nup %f %f", grab.x, grab.y, to.x, to.y, to.x, to.y));
    pilot().tap(g_mainPost->getScreenPosByMapPos(FISHER));
    check({Tutorial::Fishing, {}});
}

TEST_P(Lessons, OnTheBaseLeaveTheInvadingBossInViewHoweverThePlayerCameHome)
{
    // Long enough for the boss to have run about the base, and to have run again by the time it has been read.
    constexpr double BOARD_SECONDS = 8;
    constexpr double READ_SECONDS = 8;
    constexpr double PROWL_SECONDS = 30;
    const auto invader = [] { return std::string(findFirstBoss(-progress().bossInvadeState)->sprite_id); };
    const auto checkBoss = [&] {
        ASSERT_LT(progress().bossInvadeState, 0) << "no boss invaded";
        const std::string boss = invader();
        check({.id = Tutorial::BossInvasion,
               .named = {boss.c_str()},
               .onBase = true,
               .readSeconds = READ_SECONDS,
               .absent = {boss + ".run", boss + ".attack"}});
        EXPECT_TRUE(awaitSprite(boss + ".run", PROWL_SECONDS)) << "the boss stands still after its lesson";
    };
    settleIn(FIRST_BOSS_REGION + 1);

    {
        SCOPED_TRACE("home from a result a day later, with the daily board up for a while");
        enterRegion(FIRST_BOSS_REGION);
        finishBattle(true);
        play(formatText("clock %d", BOSS_INVADE_TIME));
        tap(Button::HOME);
        play("until st_main");
        ASSERT_TRUE(awaitSprite(DAILY_BOARD, 5));
        play(formatText("wait %f", BOARD_SECONDS));
        EXPECT_FALSE(says(getText("tutorial_" + std::to_string(Tutorial::BossInvasion))))
            << "the lesson shows with the daily board";
        tap(Button::YES);
        checkBoss();
    }

    {
        SCOPED_TRACE("a launch a day after that boss was driven out");
        play("tap-sprite " + invader() + "\nuntil st_game");
        finishBattle(true);
        ASSERT_GE(progress().bossInvadeState, 0) << "the boss still invades";
        returnAfter(BOSS_INVADE_TIME);
        checkBoss();
    }
}

TEST_P(Lessons, OnTheWorldMapLeaveWhatTheyNameInView)
{
    settleIn(3);
    forget({Tutorial::MiniRegion, Tutorial::WorldMap});
    const auto enterMapAfter = [this](int cleared) {
        for (int region = 1; region <= cleared; ++region)
            progress().setClearRegion(region);
        // The last region of an episode is the one in progress until the next episode is entered.
        progress().progressRegion = cleared == EPISODE_2_LAST_REGION ? cleared : cleared + 1;
        switchState(StateName::MAIN_MAP);
    };
    // The side road opens at the thirtieth region.
    enterMapAfter(30);
    check({Tutorial::MiniRegion, {HAND_ARROW_SPRITE}});
    enterMapAfter(EPISODE_2_LAST_REGION);
    check({Tutorial::WorldMap, {HAND_ARROW_SPRITE}});
}

TEST_P(Lessons, OnTheWorldMapWaitForTheCutSceneAndThenAnswerAtOnce)
{
    // A rich player's first look at the map: the side road has opened, and the episode's opening scene is due.
    play("veteran 40\nuntil st_mainmap");
    const std::string text = getText("tutorial_" + std::to_string(Tutorial::MiniRegion));
    constexpr int MOST_TURNS = 120;
    int sceneTalks = 0;
    for (int turn = 0; turn < MOST_TURNS && isCutScenePlaying(); ++turn) {
        play("wait 0.5");
        ASSERT_FALSE(says(text)) << "the lesson shows under the cut-scene, after " << sceneTalks << " of its talks";
        if (isCutScenePlaying() && screen().hasSprite(Button::TALK)) {
            play(std::string("tap-sprite ") + Button::TALK);
            ++sceneTalks;
        }
    }
    ASSERT_FALSE(isCutScenePlaying());
    EXPECT_GT(sceneTalks, 0);
    // Brought back into view from wherever the scene left the map, and then one tap turns it.
    check({Tutorial::MiniRegion, {HAND_ARROW_SPRITE}});
    EXPECT_FALSE(says(text)) << "the tap on its button was not heard";
}

const rt::Vec2 SIZES[] = {{960, 640}, {1280, 720}, {1920, 1080}, {2340, 1080}};
const desktop::Locale LANGUAGES[] = {{"en", "US"}, {"ko", "KR"}};

std::vector<Window> windows()
{
    std::vector<Window> all;
    for (const rt::Vec2& size : SIZES) {
        for (const desktop::Locale& locale : LANGUAGES)
            all.push_back({size, locale});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, Lessons, testing::ValuesIn(windows()), [](const auto& instance) {
    return formatText("%.0fx%.0f_%s", instance.param.size.x, instance.param.size.y,
                      instance.param.locale.language.c_str());
});

} // namespace
