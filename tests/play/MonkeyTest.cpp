/*
 * Sends the pilot's seeded monkey command through the real game, from a new save to a far advanced
 * one. A script that fails throws, so reaching the end of a run is itself the main check. The
 * other tests show that a seed repeats its run and that a screen which can't be left is reported.
 */
#include "game/data/ids/States.h"
#include "game/ui/ZOrder.h"
#include "game/ui/windows/qnModalLayer.h"
#include "tests/play/PlayTest.h"

#include <nlohmann/json.hpp>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Outing {
    const char* name;
    const char* prepare;
    rt::Vec2 size;
    desktop::Locale locale;
};

const Outing OUTINGS[] = {
    {"New", "", {1280, 720}, {"en", "US"}},
    {"Middle", "veteran 55", {960, 640}, {"ko", "KR"}},
    {"Finished", "veteran 190", {1024, 768}, {"en", "US"}},
};

class MonkeyOutingTest : public PlayTest, public testing::WithParamInterface<Outing> {};

TEST_P(MonkeyOutingTest, TheGameSurvivesTenMinutes)
{
    options.size = GetParam().size;
    options.host.locale = GetParam().locale;
    // Options count only until the first play launches the game, which for the new save is this
    // empty script.
    play(GetParam().prepare);
    play("monkey 600");

    // All the output is parsed as one JSON document, so nothing but the monkey's report may be
    // printed before this.
    const nlohmann::json states = nlohmann::json::parse(output.str())["states"];
    EXPECT_TRUE(states.contains(StateName::GAME)) << states;
    EXPECT_TRUE(states.contains(StateName::MAIN_MAP)) << states;
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyOutingTest, testing::ValuesIn(OUTINGS),
                         [](const auto& outing) { return outing.param.name; });

using MonkeyTest = PlayTest;

TEST_F(MonkeyTest, ASeedGivesTheSameRun)
{
    const auto run = [](std::uint32_t seed) {
        std::ostringstream printed;
        pilot::Pilot({.seed = seed}, printed).run("veteran 20\nmonkey 60\ndump");
        return printed.str();
    };
    const std::string first = run(1);
    EXPECT_EQ(run(1), first);
    EXPECT_NE(run(2), first);
}

/// Takes every touch and the back key, and never closes.
class Trap : public qnModalLayer {
public:
    Trap() { listenToTouches(); }
    void clickBackbutton() override {}
};

TEST_F(MonkeyTest, NoticesAWindowThatNothingCloses)
{
    play("veteran 20\nwait 0.1");
    progress().cinemaSeen.fill(1);
    play("until st_main");
    // The trap goes in only after st_main has come, as the failure must name that state.
    rt::director().runningScene()->addChild(rt::make<Trap>(), ZOrder::COVER);

    EXPECT_THAT([&] { play("monkey 200"); }, ThrowsMessage<pilot::Failure>(HasSubstr("stuck in \"st_main\"")));
}

} // namespace
