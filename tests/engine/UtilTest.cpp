/*
 * Checks the helpers for chance, strings, formatting, dates, counters and geometry. Chance is made
 * repeatable by scriptDraws, which fixes the random values, and drawCount shows whether a call
 * used one at all. Dates depend on a clock that the tests move by hand.
 */
#include "engine/util/qnDateData.h"
#include "engine/util/qnFormat.h"
#include "engine/util/qnGeometry.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnShowNumber.h"
#include "engine/util/qnStringHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"
#include "tests/engine/EngineTest.h"

#include <climits>
#include <numbers>

namespace {

using Chance = EngineTest;
using Dates = EngineTest;
using Counters = EngineTest;

constexpr int drawAt(double share)
{
    return static_cast<int>(share * rt::Random::MAX);
}

TEST_F(Chance, MapsADrawOntoTheRange)
{
    struct Case {
        double share;
        int min, max, result;
        std::size_t draws;
    };
    // The draw is scaled by the number of values: 0.55 * 10 = 5.5 gives 5. Bounds in the wrong
    // order still work: 0.3 * 4 = 1.2 gives 2 + 1 = 3. With a negative lower bound the results
    // here are 0, but equal bounds are returned as they are, without a draw. The last case would
    // overflow if the count of values were held in an int.
    const Case cases[] = {{0, 0, 9, 0, 1},    {1, 0, 9, 9, 1},     {0.55, 0, 9, 5, 1},   {0.3, 5, 2, 3, 1},
                          {0.1, -5, 2, 0, 1}, {0.9, -5, -1, 0, 1}, {0.5, -4, -4, -4, 0}, {1, 0, INT_MAX, INT_MAX, 1}};
    for (const Case& each : cases) {
        scriptDraws({drawAt(each.share)});
        EXPECT_EQ(qnLib::nextRandom(each.min, each.max), each.result) << each.min << ".." << each.max;
        EXPECT_EQ(drawCount, each.draws);
    }
}

TEST_F(Chance, RoundsAScaledAmountUpByItsFraction)
{
    // 1 * 2.25 leaves a fraction of 0.25: a draw of 0.24 lies below it and rounds up to 3, 0.26
    // gives 2. A whole product needs no draw.
    scriptDraws({drawAt(0.24), drawAt(0.26)});
    EXPECT_EQ(qnLib::nextRandom(1, 1, 2.25f), 3);
    EXPECT_EQ(qnLib::nextRandom(1, 1, 2.25f), 2);
    EXPECT_EQ(qnLib::nextRandom(30'000'000, 30'000'000, 2), 60'000'000);
    EXPECT_EQ(drawCount, 2u);
}

TEST_F(Chance, ComparesPercentages)
{
    // The two draws are used in turn, over and over: 49.5 and 50.5 percent fall on either side of
    // 50, and between the limits of 49.6 and 50.4 below.
    scriptDraws({drawAt(0.495), drawAt(0.505)});
    EXPECT_FALSE(qnLib::isMatchProbability(0));
    EXPECT_EQ(drawCount, 0u);
    EXPECT_TRUE(qnLib::isMatchProbability(50));
    EXPECT_FALSE(qnLib::isMatchProbability(50));
    EXPECT_EQ(qnLib::getRandomSign(), 1);
    EXPECT_EQ(qnLib::getRandomSign(), -1);
    EXPECT_TRUE(qnLib::isMatchProbabilityFloat(49.6f));
    EXPECT_FALSE(qnLib::isMatchProbabilityFloat(50.4f));
}

TEST(Strings, TokenizerKeepsEmptyFields)
{
    EXPECT_EQ(qnLib::Tokenize("", ","), Texts{});
    EXPECT_EQ(qnLib::Tokenize("a,,b;", ",;"), (Texts{"a", "", "b", ""}));
    // Trimming removes spaces but leaves the tab.
    EXPECT_EQ(qnLib::Tokenize(" a , \tb ", ",", true), (Texts{"a", "\tb"}));
    EXPECT_EQ(qnLib::Tokenize(" a , b ", "", false), Texts{" a , b "});
}

TEST(Strings, NumbersAreRecognisedAndParsed)
{
    for (const char* text : {"12", " -12.7", "1e3", ".5"})
        EXPECT_TRUE(qnStringHelper::isNumber(text)) << text;
    for (const char* text : {"", " ", "12 ", "1,2", "nan", "0x10", "-", "e"})
        EXPECT_FALSE(qnStringHelper::isNumber(text)) << text;
    EXPECT_EQ(qnStringHelper::parseInt(" -12.7x"), -12);
    EXPECT_EQ(qnStringHelper::parseInt("99999999999"), INT_MAX);
}

TEST(Format, FillsEachKindOfPlaceholderFromItsOwnArguments)
{
    // A placeholder takes the next argument of its own kind, so the string may come last. 1.25 is
    // exactly halfway and rounds to the even digit.
    EXPECT_EQ(formatText("%s: %d of %02ld, %.1f%%", 3, 1.25f, 7, std::string("Bow")), "Bow: 3 of 07, 1.2%");
    EXPECT_EQ(formatText("%5s|%-4d|%+.0f|%x", "ab", 1, 2.0, 255), "   ab|1   |+2|ff");
}

TEST(Format, SurvivesAnyPattern)
{
    EXPECT_EQ(formatText("[%s|%n|%f|%d|%d]", 1), "[|||1|]");
    // The percent sign before "damage" is kept as text and does not use up the 4, which goes to
    // the later placeholder.
    EXPECT_EQ(formatText("50% damage, %*d, %1$s, %d%", 4), "50% damage, %*d, %1$s, 4%");
    EXPECT_EQ(formatText("%99999999999d", 1).size(), MAX_FORMATTED_BYTES);
}

TEST(Format, CutsBetweenCharacters)
{
    // Four bytes are left and each of these characters takes three in UTF-8, so the second is
    // dropped whole and one byte stays unused.
    const std::string padding(MAX_FORMATTED_BYTES - 4, 'a');
    EXPECT_EQ(formatText(padding + "성문"), padding + "성");
    EXPECT_EQ(formatText("%s", padding + "성문"), padding + "성");
}

TEST_F(Dates, MeasureUpToNow)
{
    qnDateData date;
    EXPECT_EQ(getPassSecondsAfterDate(date), -1);
    EXPECT_EQ(getPassSecondsAfterUTC0(date), -1);

    setCurrentDateData(date);
    // The year counts from 1900, and month and day of the year from 0: 15 June 2021 is month 5 and
    // day 151 + 14 = 165.
    EXPECT_EQ(date, (qnDateData{121, 5, 165, 15, 12, 0, 0}));
    rt::Clock::advance(90);
    EXPECT_EQ(getPassSecondsAfterDate(date), 90);
    EXPECT_EQ(getPassSecondsAfterUTC0(date), 12 * SECONDS_PER_HOUR + 90);
    rt::Clock::advance(-100);
    EXPECT_EQ(getPassSecondsAfterDate(date), -10);
}

TEST_F(Dates, CountLeapDaysAndEverySecondOfLongSpans)
{
    const qnDateData endOfLeapYear{124, 11, 365, 31, 23, 30, 0};
    EXPECT_EQ(getPassSeconds(endOfLeapYear, {125, 0, 0, 1, 0, 30, 0}), SECONDS_PER_HOUR);
    EXPECT_EQ(getPassSeconds({124, 0, 0, 1, 0, 0, 0}, {126, 0, 0, 1, 0, 0, 1}), 731 * SECONDS_PER_DAY + 1);
    // A span too long for an int stops at the limit instead of wrapping round.
    EXPECT_EQ(getPassSecondsAfterDate({INT_MAX, 0, INT_MAX, 0, INT_MAX, INT_MAX, 0}), INT_MIN);
}

TEST_F(Counters, RollInShrinkingStepsOntoTheTarget)
{
    std::vector<int> steps;
    for (int shown = 123'456; shown != 0;) {
        const int before = shown;
        updateShowNumber(shown, 0);
        steps.push_back(before - shown);
    }
    EXPECT_THAT(steps, testing::ElementsAre(100000, 10000, 10000, 1000, 1000, 1000, 100, 100, 100, 100, 50, 5, 1));

    EXPECT_FALSE(isUpdateShowNumber(0.04f));
    EXPECT_TRUE(isUpdateShowNumber(0.04f));
    // 0.03 is less than the 0.04 that was not enough above, so this holds only because time left
    // over from the last call still counts.
    EXPECT_TRUE(isUpdateShowNumber(0.03f));
}

TEST(Geometry, AnglesRunClockwiseFromTheRight)
{
    // Up is negative and the jump lies straight down, so down-left is -1.25 rather than 0.75. Two
    // equal points give 0.
    const std::pair<rt::Vec2, float> halfTurns[] = {{{3, 0}, 0},   {{0, 3}, -0.5f},    {{0, -3}, 0.5f},
                                                    {{-3, 0}, -1}, {{-3, -3}, -1.25f}, {{0, 0}, 0}};
    for (const auto& [way, angle] : halfTurns)
        EXPECT_NEAR(getAngleRad({1, 1}, way + 1.0f), angle * std::numbers::pi, 1e-5);
}

TEST(Geometry, SegmentsCrossOnlyWithinBoth)
{
    // The lines meet at (2.5, 2.5), and the result is cut to whole numbers.
    EXPECT_THAT(lineOverlapPoint({0, 0}, {5, 5}, {0, 5}, {5, 0}), testing::Optional(isAt(2, 2)));
    EXPECT_FALSE(lineOverlapPoint({0, 0}, {2, 2}, {0, 5}, {5, 0}));
    EXPECT_FALSE(lineOverlapPoint({0, 0}, {5, 5}, {0, 5}, {1, 4}));
    EXPECT_FALSE(lineOverlapPoint({0, 0}, {5, 5}, {1, 0}, {6, 5}));
}

} // namespace
