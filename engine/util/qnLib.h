#pragma once

#include "engine/core/qnSingleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The source of every chance in the game, and the tokenizer of every table line.
class qnLib : public qnSingleton<qnLib> {
public:
    /// Seeds the generator from the clock.
    qnLib();

    /// Uniform between the bounds, both included, in either order. Equal bounds are returned without a draw;
    /// otherwise a negative bound counts as 0.
    static int nextRandom(int min, int max);

    /// Between min x ratio and max x ratio. The fraction is rounded up by chance: 2.37 gives 3 in 37 % of the calls.
    static int nextRandom(int min, int max, float ratio);

    /// Makes no draw when the percentage is 0 or less.
    static bool isMatchProbability(int percent);

    /// Honours three decimals of a percent.
    static bool isMatchProbabilityFloat(float percent);

    /// 1 or -1.
    static int getRandomSign();

    static int getSign(float value) { return (value > 0) - (value < 0); }

    /// Wall-clock time.
    static std::int64_t getTimeMilliSec();

    /// Splits at any of the delimiter characters and keeps empty fields. The empty text has no fields.
    static std::vector<std::string> Tokenize(std::string_view text, std::string_view delimiters, bool trim = true);

    /// Drops leading and trailing spaces, but no other white space.
    static std::string trim(std::string_view text);
};
