/*
 * Turns the words of a command into numbers, and throws a Failure that quotes the word when it
 * does not fit.
 */
#include "tools/pilot/Arguments.h"

#include "tools/pilot/Pilot.h"

#include <charconv>
#include <cmath>

namespace pilot {
namespace {

/// Some three centuries of seconds, and far from overflowing anything that a number is turned into.
constexpr double LARGEST_NUMBER = 1e10;

template <class Number>
Number parse(const std::string& word, const char* expected)
{
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be a number, so "12x" fails, and so does "+5", since from_chars takes no
    // plus sign. The comparison is negated so that "nan", which compares false with everything,
    // fails too.
    if (error != std::errc() || stop != end || !(std::fabs(value) <= LARGEST_NUMBER))
        throw Failure("\"" + word + "\" is not " + expected);
    return value;
}

} // namespace

int Arguments::integer(std::size_t index) const
{
    return parse<int>(word(index), "a whole number");
}

double Arguments::number(std::size_t index) const
{
    return parse<double>(word(index), "a usable number");
}

double Arguments::amount(std::size_t index) const
{
    const double value = number(index);
    if (value < 0)
        throw Failure("\"" + word(index) + "\" is negative");
    return value;
}

} // namespace pilot
