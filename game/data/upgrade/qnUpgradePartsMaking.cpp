/*
 * Turns a template into a finished part. The grade is settled first, because the stat factors
 * depend on it. Then the set of attributes is fixed: the defaults plus either drawn or fixed
 * extras. Last, each stat in the set is scaled by its grade factor and, for a random part, by a
 * roll, while the others become zero.
 */
#include "engine/util/qnLib.h"
#include "game/data/Checked.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"

#include <algorithm>
#include <bitset>

namespace {

// What each grade after the first multiplies a stat by.
constexpr float TOWER_MAIN_STAT_STEP = 2.5f;
constexpr float HERO_MAIN_STAT_STEP = 2.2f;
constexpr float ADDITIONAL_STAT_STEP = 1.5f;

// A random part's stats stray from the template's by a factor in thousandths.
constexpr int MIN_ROLL = 850;
constexpr int MAX_ROLL = 1150;
constexpr float ROLL_UNIT = 0.001f;

using StatSet = std::bitset<Stat::Count>;

constexpr unsigned MANA = 1U << Stat::Mana;
constexpr unsigned CRITICAL = 1U << Stat::Critical;
constexpr unsigned PIERCING = 1U << Stat::Piercing;

/// The extra attributes of a part that is not random, by PartsType.
constexpr std::array<StatSet, PartsType::Count> FIXED_EXTRAS{
    CRITICAL,        CRITICAL,       0, PIERCING, PIERCING, CRITICAL | PIERCING, CRITICAL | PIERCING,
    MANA | PIERCING, MANA | CRITICAL};

/// Grades above the highest count as the highest.
float gradeFactor(float step, int grade)
{
    // Grade 1 and anything below it leave the factor at 1. Grade 3 with a step of 2.5 gives 2.5 *
    // 2.5 = 6.25.
    float factor = 1;
    for (int reached = 1; reached < std::min(grade, MAX_PARTS_GRADE); ++reached)
        factor *= step;
    return factor;
}

StatSet defaultAttributes(const qnUpgradePartsData& part)
{
    // A bit's number is the word's position in STAT_WORDS, which must therefore follow the order
    // of Stat. Words that are not in that list are ignored.
    StatSet stats;
    for (std::size_t stat = 0; stat < STAT_WORDS.size(); ++stat)
        stats[stat] = std::ranges::count(part.default_attribute, STAT_WORDS[stat]) > 0;
    return stats;
}

StatSet drawExtraAttributes(const qnUpgradePartsData& part, StatSet defaults)
{
    std::vector<std::size_t> candidates;
    for (std::size_t stat = 0; stat < defaults.size(); ++stat) {
        // A stat that is zero in the template would stay zero after scaling, so drawing it would
        // waste an extra.
        if (!defaults[stat] && part.stats[stat] > 0)
            candidates.push_back(stat);
    }

    StatSet extras;
    for (int drawn = 0; drawn < part.random_attribute_size && !candidates.empty(); ++drawn) {
        const auto choice = candidates.begin() + qnLib::nextRandom(0, static_cast<int>(candidates.size()) - 1);
        extras.set(*choice);
        // Erasing the choice keeps a stat from being drawn twice. When the candidates run out, the
        // part gets fewer extras than its template asks for.
        candidates.erase(choice);
    }
    return extras;
}

float statFactor(const qnUpgradePartsData& part, bool isMain)
{
    if (isUpgradePartsTypeHero(part.parts_type))
        return isMain ? getUpgradeHeroMainStatValueByGrade(part.grade)
                      : getUpgradeHeroAdditionalStatValueByGrade(part.grade);
    return isMain ? getUpgradeTowerMainStatValueByGrade(part.grade)
                  : getUpgradeTowerAdditionalStatValueByGrade(part.grade);
}

} // namespace

qnUpgradePartsData qnUpgradePartsManager::makeUpgradePartsDataAppliedRandom(int index, bool random, int grade) const
{
    qnUpgradePartsData part = getUpgradePartsData(index);
    part.level = 1;
    part.grade = grade >= 1 ? grade : qnLib::nextRandom(part.grade_min, part.grade_max);
    // Overrides the line above, so the grade argument has no effect on a part that is not random.
    if (!random)
        part.grade = part.grade_min;

    const StatSet defaults = defaultAttributes(part);
    // Must come before the loop below, because the draw looks at the template's unscaled stats.
    const StatSet extras = random ? drawExtraAttributes(part, defaults) : elementOr(FIXED_EXTRAS, part.parts_type);
    for (std::size_t stat = 0; stat < defaults.size(); ++stat) {
        float factor = statFactor(part, defaults[stat]);
        // Rolled separately for each stat, so two parts of the same template and grade can differ
        // in balance as well as in strength.
        if (random)
            factor *= static_cast<float>(qnLib::nextRandom(MIN_ROLL, MAX_ROLL)) * ROLL_UNIT;
        // A default stat of 100 on a hero part of grade 2 with a roll of 900 becomes 100 * 2.2 *
        // 0.9 = 198.
        part.stats[stat] = defaults[stat] || extras[stat] ? part.stats[stat] * factor : 0;
    }
    return part;
}

float getUpgradeTowerMainStatValueByGrade(int grade)
{
    return gradeFactor(TOWER_MAIN_STAT_STEP, grade);
}

float getUpgradeTowerAdditionalStatValueByGrade(int grade)
{
    return gradeFactor(ADDITIONAL_STAT_STEP, grade);
}

float getUpgradeHeroMainStatValueByGrade(int grade)
{
    return gradeFactor(HERO_MAIN_STAT_STEP, grade);
}

float getUpgradeHeroAdditionalStatValueByGrade(int grade)
{
    return gradeFactor(ADDITIONAL_STAT_STEP, grade);
}
