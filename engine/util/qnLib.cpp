/*
 * Turns the values of one shared generator into ranges, chances and signs, and splits text into
 * fields. Ranges and chances all come down to drawBelow, so an added or dropped draw shifts the
 * results of the later ones.
 */
#include "engine/util/qnLib.h"

#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"

#include <algorithm>

namespace {

constexpr int STEPS_PER_PERCENT = 1000;
constexpr int EVEN_CHANCE = 50;

/// From 0 to `count`; only the very largest draw reaches `count` itself.
std::int64_t drawBelow(std::int64_t count)
{
    return static_cast<std::int64_t>(rt::Random::next() / static_cast<double>(rt::Random::MAX) * count);
}

/// In 64 bits, because amounts are drawn in hundredths.
std::int64_t drawBetween(std::int64_t first, std::int64_t second)
{
    if (first == second)
        return first;
    // Bounds of -5 and 3 draw from 0 to 3; two different negative bounds give 0.
    const std::int64_t low = std::max<std::int64_t>(std::min(first, second), 0);
    const std::int64_t high = std::max<std::int64_t>(std::max(first, second), 0);
    // The largest draw makes drawBelow return its whole count, one past the upper bound, so it is
    // cut back here.
    return std::min(low + drawBelow(high - low + 1), high);
}

} // namespace

qnLib::qnLib()
{
    rt::Random::seed(static_cast<std::uint32_t>(rt::Clock::nowSeconds()));
}

int qnLib::nextRandom(int min, int max)
{
    return static_cast<int>(drawBetween(min, max));
}

int qnLib::nextRandom(int min, int max, float ratio)
{
    // In hundredths, 2 to 3 at a ratio of 1.5 is 300 to 450. A draw of 437 splits into 4 and 37,
    // and so gives 5 in 37 % of the cases.
    const std::int64_t factor = truncateToInt(ratio * HUNDRED_PERCENT);
    const std::int64_t hundredths = drawBetween(min * factor, max * factor);
    if (hundredths <= 0)
        return truncateToInt(hundredths);
    const std::int64_t whole = hundredths / HUNDRED_PERCENT;
    const std::int64_t fraction = hundredths % HUNDRED_PERCENT;
    const bool roundUp = fraction != 0 && isMatchProbabilityFloat(fraction);
    return truncateToInt(roundUp ? whole + 1 : whole);
}

bool qnLib::isMatchProbability(int percent)
{
    return percent > 0 && drawBelow(HUNDRED_PERCENT) < percent;
}

bool qnLib::isMatchProbabilityFloat(float percent)
{
    // A chance of 0.5 % is met by the steps 0 to 499 out of 100,000. A value is drawn even for 0
    // %, unlike in isMatchProbability.
    return percent * STEPS_PER_PERCENT >
           static_cast<float>(drawBelow(std::int64_t{HUNDRED_PERCENT} * STEPS_PER_PERCENT));
}

int qnLib::getRandomSign()
{
    return isMatchProbability(EVEN_CHANCE) ? 1 : -1;
}

std::int64_t qnLib::getTimeMilliSec()
{
    return rt::Clock::nowMilliseconds();
}

std::vector<std::string> qnLib::Tokenize(std::string_view text, std::string_view delimiters, bool trim)
{
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    while (true) {
        const std::size_t end = text.find_first_of(delimiters);
        const std::string_view field = text.substr(0, end);
        // The parameter hides the method of the same name, hence the qualified call.
        fields.push_back(trim ? qnLib::trim(field) : std::string(field));
        // The field is stored before this check, so "a," gives "a" and an empty field.
        if (end == std::string_view::npos)
            return fields;
        text.remove_prefix(end + 1);
    }
}

std::string qnLib::trim(std::string_view text)
{
    return qnStringHelper::trim(text, " ");
}
