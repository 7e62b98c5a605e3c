/*
 * Runs each registered target under GoogleTest, without libFuzzer: first over its kept cases, then
 * over an empty input, then over its own seeds, halved and whole.
 */
#include "tests/fuzz/Target.h"

#include <gtest/gtest.h>

namespace {

class Replay : public testing::TestWithParam<fuzz::NamedTarget> {};

/// A kept case fails by crashing, by hanging, or by tripping a sanitizer.
TEST_P(Replay, TakesItsSeedsAndSurvivesItsKeptCases)
{
    const std::unique_ptr<fuzz::Target> target = GetParam().make();
    for (const std::string& input : fuzz::readFiles(std::filesystem::path(KEPT_CASES_DIR) / GetParam().name, ".case"))
        target->feed(input);
    EXPECT_FALSE(target->feed(""));

    const std::vector<std::string> seeds = target->seeds();
    EXPECT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        // Half a seed may load or not, so its result is not looked at; the whole seed must load
        // straight after it.
        target->feed(seed.substr(0, seed.size() / 2));
        EXPECT_TRUE(target->feed(seed)) << seed.substr(0, 80);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(fuzz::TARGETS),
                         [](const auto& test) { return test.param.name; });

} // namespace
