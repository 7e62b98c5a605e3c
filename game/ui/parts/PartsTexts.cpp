#include "game/ui/parts/PartsTexts.h"

#include "engine/util/qnNumbers.h"
#include "game/ui/NumberTexts.h"
#include "game/ui/Texts.h"

namespace {

// The least digits after the point, in every window: chances and mana recovery grow by hundredths a level, power by
// tenths. A change of health or castle mana of less than one is written to the tenth.
constexpr int VALUE_DECIMALS = 1;
constexpr int FINE_DECIMALS = 2;

constexpr std::array<const char*, Stat::Count> TITLE_IDS{"title_hp", "title_mana", "title_power", "title_critical",
                                                         "title_piercing"};

bool isWholeNumber(int stat, bool isHero)
{
    return stat == Stat::Health || (stat == Stat::Mana && !isHero);
}

int getLeastDecimals(int stat, bool isHero)
{
    const bool isFine = stat == Stat::Critical || stat == Stat::Piercing || (stat == Stat::Mana && isHero);
    return isFine ? FINE_DECIMALS : VALUE_DECIMALS;
}

/// A line "title : value" for each stat to which `getValue` gives a text.
template <class GetValue>
std::string listStats(bool isHero, GetValue getValue)
{
    std::string lines;
    for (int stat = 0; stat < Stat::Count; ++stat) {
        const std::string value = getValue(stat);
        if (!value.empty())
            lines += (lines.empty() ? "" : "\n") + getStatTitle(stat, isHero) + " : " + value;
    }
    return lines;
}

std::string getValueString(int stat, float value, bool asGain)
{
    return getText(std::string(TITLE_IDS[stat]) + (asGain && value > 0 ? "_add_value" : "_value"),
                   formatNumber(value, getLeastDecimals(stat, false)));
}

} // namespace

std::string getStatTitle(int stat, bool isHero)
{
    return getText(stat == Stat::Mana && isHero ? "title_mana_recovery" : TITLE_IDS[stat]);
}

std::string formatStat(int stat, float value, bool isHero)
{
    if (isWholeNumber(stat, isHero))
        return std::to_string(truncateToInt(value));
    return formatNumber(value, getLeastDecimals(stat, isHero));
}

std::string getUpgradePartsStatGapString(const qnUpgradePartsStat& gaps, bool isHero)
{
    return listStats(isHero, [&](int stat) { return formatGap(gaps[stat], getLeastDecimals(stat, isHero)); });
}

std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& stats, bool isHero)
{
    return listStats(isHero, [&](int stat) -> std::string {
        if (stats[stat] <= 0)
            return {};
        return formatStat(stat, stats[stat], isHero);
    });
}

std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& from, const qnUpgradePartsStat& to, bool isHero)
{
    return listStats(isHero, [&](int stat) -> std::string {
        // A whole number keeps its whole form where that shows the change, and gets digits where the change is less.
        if (isWholeNumber(stat, isHero)) {
            const NumberPair whole = formatPair(truncateToInt(from[stat]), truncateToInt(to[stat]), NO_DECIMALS);
            if (whole.differ())
                return whole.from + "→" + whole.to;
        }
        const NumberPair pair = formatPair(from[stat], to[stat], getLeastDecimals(stat, isHero));
        return pair.differ() ? pair.from + "→" + pair.to : "";
    });
}

std::string getPowerValueString(float value, bool asGain)
{
    return getValueString(Stat::Damage, value, asGain);
}

std::string getCriticalValueString(float value, bool asGain)
{
    return getValueString(Stat::Critical, value, asGain);
}

std::string getPiercingValueString(float value, bool asGain)
{
    return getValueString(Stat::Piercing, value, asGain);
}
