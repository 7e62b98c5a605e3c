/*
 * Pins down how numbers become text, from single figures through coloured changes and gaps up to
 * the stat lines of a part. The tables compare whole strings, colour tags included, so a changed
 * tag, arrow or rounding fails a row. The first tests call the formatters directly; the later ones
 * run on the UiTest fixture, which starts a game before the part texts are asked for.
 */
#include "game/ui/NumberTexts.h"

#include "game/ui/parts/PartsTexts.h"
#include "tests/game/ui/UiTest.h"

#include <cmath>

namespace {

constexpr const char* GAIN = "<color=0x00ff00ff>";
constexpr const char* LOSS = "<color=0xff0000ff>";
constexpr const char* NEXT = "<color=0x93ff64ff>";
constexpr const char* END = "</color>";

/// A float a step below 0.2, as sums and products of stats give.
const float JUST_BELOW_0_2 = std::nextafter(0.2f, 0.0f);

TEST(NumberTexts, ANumberThatIsNotZeroNeverReadsAsZeroAndZeroHasNoSign)
{
    // Decimals are added beyond the least number while the text would read as zero: 0.04f at 0
    // decimals becomes 0.04. At two decimals 0.001 is still zero, so it falls back to the least
    // number and reads 0. As a float, 1.05f lies slightly below 1.05, hence 1.0 at one decimal.
    const struct {
        double value;
        int leastDecimals;
        const char* shown;
    } cases[] = {
        {0.2f, 0, "0.2"},    {0.2f, 1, "0.2"},       {JUST_BELOW_0_2, 1, "0.2"},
        {0.04f, 0, "0.04"},  {-0.04f, 1, "-0.04"},   {1.05f, 1, "1.0"},
        {58.74f, 1, "58.7"}, {2, 1, "2.0"},          {2, 0, "2"},
        {1.0 / 3, 0, "0.3"}, {0.001, 0, "0"},        {-0.001, 1, "0.0"},
        {-0.0, 2, "0.00"},   {5171.4f, 1, "5171.4"}, {0.5, 0, "0.5"},
        {-0.5, 0, "-0.5"},
    };
    for (const auto& number : cases)
        EXPECT_EQ(formatNumber(number.value, number.leastDecimals), number.shown) << number.value;
}

TEST(NumberTexts, AChangeIsWrittenAtOnePrecisionAndColouredOnlyWhenItShows)
{
    // Both sides share one precision, raised when they would read the same: 1 and 1.05f are both
    // 1.0 at one decimal, so two are used. The fall from 2.60 to 2.58 takes the same colour as a
    // rise.
    const struct {
        double from;
        double to;
        int leastDecimals;
        std::string shown;
    } cases[] = {
        {1, 1.05f, 1, std::string("1.00→") + NEXT + "1.05" + END},
        {4.2f, 4.4f, 0, std::string("4.2→") + NEXT + "4.4" + END},
        {0, 0.2f, 0, std::string("0.0→") + NEXT + "0.2" + END},
        {6.5, 6.5, 1, "6.5→6.5"},
        {3, 3, 0, "3→3"},
        {0.2f, JUST_BELOW_0_2, 1, "0.2→0.2"},
        {2.6, 2.58, 2, std::string("2.60→") + NEXT + "2.58" + END},
        {-0.5, 0.5, 0, std::string("-0.5→") + NEXT + "0.5" + END},
    };
    for (const auto& change : cases)
        EXPECT_EQ(formatChange(change.from, change.to, change.leastDecimals), change.shown) << change.from;
    EXPECT_EQ(formatLevels(3, 5, true, 0), "3");
}

TEST(NumberTexts, AGapIsSignedAndColouredAndNothingWhenItReadsAsZero)
{
    const struct {
        double gap;
        std::string shown;
        // Rows that give only two values are formatted with one decimal.
        int leastDecimals = 1;
    } cases[] = {
        {0, ""},
        {JUST_BELOW_0_2 - 0.2f, ""},
        {-0.001, ""},
        {-0.04f, std::string(LOSS) + "-0.04" + END},
        {0.2f, std::string(GAIN) + "+0.2" + END},
        {-2, std::string(LOSS) + "-2.0" + END},
        {-0.5, std::string(LOSS) + "-0.5" + END, 0},
        {0.5, std::string(GAIN) + "+0.5" + END, 0},
    };
    for (const auto& gap : cases)
        EXPECT_EQ(formatGap(gap.gap, gap.leastDecimals), gap.shown) << gap.gap;
}

using PartsNumbers = UiTest;

TEST_F(PartsNumbers, AStatThatAddsNothingIsLeftOutAndAChangeShowsItsDigits)
{
    // The mana gap is far below a hundredth, so its line is dropped instead of reading as zero.
    EXPECT_EQ(getUpgradePartsStatGapString({0, JUST_BELOW_0_2 - 0.2f, 0, 0.05f}, true),
              std::string("Critical : ") + GAIN + "+0.05" + END);
    EXPECT_EQ(getUpgradePartsStatLevelUpString({0, 0.2f, 0, 1}, {0, 0.2f, 0, 1.05f}, true), "Critical : 1.00→1.05");
    EXPECT_EQ(getUpgradePartsStatLevelUpString({0, 0.2f}, {0, 0.21f}, true), "Mana gain : 0.20→0.21");
    EXPECT_EQ(getUpgradePartsStatLevelUpString({0, 0.2f}, true), "Mana gain : 0.20");
    EXPECT_EQ(getUpgradePartsStatLevelUpString({0, 0.21f}, true), "Mana gain : 0.21");
    EXPECT_EQ(formatStat(Stat::Critical, 1.05f, false), "1.05");
    EXPECT_EQ(formatStat(Stat::Mana, 15.75f, false), "15");
}

TEST_F(PartsNumbers, ACastleStatThatChangesByLessThanOneShowsTheChange)
{
    // Whole numbers are cut, not rounded, so 15.75 to 16.5 reads 15→16. From 15 to 15.75 both
    // would read 15, so one decimal is used and gives 15.0→15.8. A step too small even for that
    // leaves the line out.
    const struct {
        qnUpgradePartsStat from;
        qnUpgradePartsStat to;
        const char* shown;
    } cases[] = {
        {{600, 15}, {630, 15.75f}, "Health : 600→630\nMana : 15.0→15.8"},
        {{600, 15.75f}, {630, 16.5f}, "Health : 600→630\nMana : 15→16"},
        {{100.2f, 50.9f}, {100.7f, 50.1f}, "Health : 100.2→100.7\nMana : 50.9→50.1"},
        {{600, 15.75f}, {600, 15.75f}, ""},
        {{600, 15}, {600, std::nextafter(15.0f, 16.0f)}, ""},
    };
    for (const auto& change : cases)
        EXPECT_EQ(getUpgradePartsStatLevelUpString(change.from, change.to, false), change.shown) << change.shown;
}

} // namespace
