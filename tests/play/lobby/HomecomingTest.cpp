#include "game/lobby/base/buildings/Buildings.h"
#include "game/ui/Layout.h"
#include "tests/play/lobby/HomeBaseTest.h"

namespace {

constexpr const char* BUILD = "ui/button_6";
constexpr const char* FIRST_STAGE_OF_CONSTRUCTION = "building/building_4";

/// A window size, and whether the first battle is lost once before it is won.
struct Road {
    rt::Vec2 size;
    bool lostFirst;
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.size.x << " x " << road.size.y << (road.lostFirst ? ", lost first" : "");
}

/// A new player's first win, and the first visit home that its result leads to.
class Homecoming : public HomeBaseTest, public testing::WithParamInterface<Road> {
protected:
    Homecoming() { options.size = GetParam().size; }

    /// From a new save. The battle's own lessons and the scenes are taken as seen: what the player holds is the
    /// new player's, and the lessons of the win are still to come.
    void startAsANewPlayer()
    {
        play("wait 0.1");
        progress().cinemaSeen.fill(1);
        for (int lesson = Tutorial::BattleWelcome; lesson < Tutorial::FirstResult; ++lesson)
            save().setCompleteTutorial(lesson, true);
        play("until st_mainmap");
    }

    void fightTheFirstBattle(bool won)
    {
        enterRegion(FIRST_RESULT_REGION);
        finishBattle(won);
    }

    void goHome()
    {
        tap(Button::HOME);
        play("until st_main");
        closeDailyBoard();
        play("wait 1");
    }

    /// The building kinds that the player can pay for now.
    static std::vector<int> affordableKinds()
    {
        std::vector<int> kinds;
        for (int kind = 0; kind < BuildingKind::Count; ++kind) {
            if (save().isCanUseAsset(Resource::Stone, getRequireStoneForBuild(kind)))
                kinds.push_back(kind);
        }
        return kinds;
    }
};

TEST_P(Homecoming, TheFirstWinPaysForABuildingOnThePlotThatTheLessonPointsAt)
{
    startAsANewPlayer();
    if (GetParam().lostFirst) {
        // The lost battle opens the home base, but brings nothing to build with.
        fightTheFirstBattle(false);
        readLesson(Tutorial::FirstResult);
        goHome();
        ASSERT_FALSE(showsLesson(Tutorial::HomeBase)) << "asked to build with nothing to pay";
        EXPECT_FALSE(save().isCompleteTutorial(Tutorial::HomeBase));
        tap(Button::WORLD_MAP);
        play("until st_mainmap");
        fightTheFirstBattle(true);
    } else {
        fightTheFirstBattle(true);
        readLesson(Tutorial::FirstResult);
    }
    goHome();
    ASSERT_TRUE(showsLesson(Tutorial::HomeBase));
    const pilot::Screen shown = screen();
    const pilot::Screen::Item* arrow = shown.findSprite(HAND_ARROW_SPRITE);
    ASSERT_TRUE(arrow);
    const rt::Vec2 fingertip{arrow->box.centre().x, arrow->box.origin.y};
    play(std::string("tap-sprite ") + Button::TALK + "\nwait 0.5");
    pilot().tap(fingertip);
    play("wait 0.5");
    ASSERT_TRUE(shows(getBuildingType(BuildingKind::Bank).buttonSprite)) << "the construction window is not open";

    const std::vector<int> kinds = affordableKinds();
    const int stones = save().getAsset(Resource::Stone);
    ASSERT_FALSE(kinds.empty()) << "nothing can be built with " << stones << " stones";
    const int kind = kinds.front();
    tap(getBuildingType(kind).buttonSprite, BUILD);
    EXPECT_EQ(save().getRegionBuilding(BuildingField::First), kind);
    EXPECT_FALSE(save().isRegionBuildingConstructed(BuildingField::First));
    EXPECT_TRUE(shows(FIRST_STAGE_OF_CONSTRUCTION));
    EXPECT_EQ(save().getAsset(Resource::Stone), stones - getRequireStoneForBuild(kind));
}

INSTANTIATE_TEST_SUITE_P(Roads, Homecoming,
                         testing::Values(Road{{960, 640}, false}, Road{{1920, 1080}, false}, Road{{960, 640}, true}),
                         [](const auto& instance) {
                             return formatText("%.0fx%.0f%s", instance.param.size.x, instance.param.size.y,
                                               instance.param.lostFirst ? "_AfterADefeat" : "");
                         });

} // namespace
