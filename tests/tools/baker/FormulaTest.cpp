/*
 * Checks the formulas that are written in braces inside source texts, by comparing the filled text
 * with the expected one, and the curves that run through an animation's keyed values.
 */
#include "tools/baker/support/Formula.h"

#include "tools/baker/art/paint/Tracks.h"
#include "tools/baker/support/Fault.h"

#include <gtest/gtest.h>

namespace {

std::string fill(std::string_view text)
{
    // Two names are known, w as a number and hat as a word; an empty optional marks any other as
    // unknown.
    return baker::fillFormulas(text, [](std::string_view name) -> std::optional<std::string> {
        if (name == "w")
            return "40";
        return name == "hat" ? std::optional("helm") : std::nullopt;
    });
}

TEST(Formula, Computes)
{
    // Power binds tighter than the minus sign, so -2^2 is -4, and the remainder of -1 by 3 is 2.
    // The branch that if does not take may hold 1/0 without a fault. At 4, halfway between 30 at 3
    // and 0 at 5, ramp gives 15; grow multiplies instead, so halfway from 10 to 1000 is 100.
    constexpr std::pair<const char*, const char*> CASES[] = {
        {"M{w/2} {w - 4 - 6}", "M20 30"},
        {"{2+3*4^2} {-2^2} {-1%3} {1/3}", "50 -4 2 0.3333"},
        {"{w>=40 and w<40} {w<40 or w!=3}", "0 1"},
        {"#{hat} {if(hat=='helm',1,1/0)} {pick(-1,'a','b','c')}", "#helm 1 c"},
        {"{ramp(0,1,10,3,30)} {ramp(4,1,10,3,30,5,0)} {ramp(9,1,10,3,30)}", "10 15 30"},
        {"{grow(2,1,10,3,1000)} {round(123,5)}", "100 125"},
    };
    for (const auto& [text, result] : CASES)
        EXPECT_EQ(fill(text), result);
    for (const char* malformed : {"{w", "{w+}", "{(w}", "{w w}", "{hat+1}", "{1/0}", "{lerp(1)}", "{}"})
        EXPECT_THROW(fill(malformed), baker::Fault) << malformed;
}

TEST(Tracks, PassThroughPinnedValuesWithoutOvershoot)
{
    const baker::Timeline timeline{.frames = 9};
    baker::Tracks tracks;
    // Nine frames run from 0 to 8. Values without a frame spread between their pinned neighbours,
    // so 10 falls on frame 1. Frame 4 lies on the flat stretch between the two 40s, where a curve
    // that carried on the steep rise from -100 would pass 40.
    tracks.read("arm.rotate: 0 10 2=-100 3=40 40 0", timeline);
    const auto at = [&](const char* name, double frame) { return tracks.at(timeline.timeOf(frame)).at(name); };
    EXPECT_DOUBLE_EQ(at("arm.rotate", 1), 10);
    EXPECT_DOUBLE_EQ(at("arm.rotate", 2), -100);
    EXPECT_DOUBLE_EQ(at("arm.rotate", 4), 40);
    EXPECT_DOUBLE_EQ(at("arm.rotate", 8), 0);
}

} // namespace
