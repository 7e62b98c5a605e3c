#include "game/ui/parts/PartsTexts.h"

#include "engine/util/qnNumbers.h"
#include "game/ui/NumberTexts.h"
#include "game/ui/Texts.h"

namespace {

// The least digits after the point. A change between two levels has the value's in any stat.
constexpr int VALUE_DECIMALS = 1;
constexpr int CHANCE_DECIMALS = 2;

constexpr std::array<const char*, Stat::Count> TITLE_IDS{"title_hp", "title_mana", "title_power", "title_critical",
                                                         "title_piercing"};

bool isWholeNumber(int stat, bool isHero)
{
    return stat == Stat::Health || (stat == Stat::Mana && !isHero);
}

/// Where a stat is shown alone or as a gap.
int getLeastDecimals(int stat)
{
    return stat == Stat::Critical || stat == Stat::Piercing ? CHANCE_DECIMALS : VALUE_DECIMALS;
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

std::string getValueString(const std::string& titleId, float value, bool asGain)
{
    return getText(titleId + (asGain && value > 0 ? "_add_value" : "_value"), formatNumber(value, VALUE_DECIMALS));
}

} // namespace

std::string getStatTitle(int stat, bool isHero)
{
    return getText(stat == Stat::Mana && isHero ? "title_mana_recovery" : TITLE_IDS[stat]);
}

std::string getUpgradePartsStatGapString(const qnUpgradePartsStat& gaps, bool isHero)
{
    return listStats(isHero, [&](int stat) { return formatGap(gaps[stat], getLeastDecimals(stat)); });
}

std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& stats, bool isHero)
{
    return listStats(isHero, [&](int stat) -> std::string {
        if (stats[stat] <= 0)
            return {};
        if (isWholeNumber(stat, isHero))
            return std::to_string(truncateToInt(stats[stat]));
        return formatNumber(stats[stat], getLeastDecimals(stat));
    });
}

std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& from, const qnUpgradePartsStat& to, bool isHero)
{
    return listStats(isHero, [&](int stat) -> std::string {
        const NumberPair pair = isWholeNumber(stat, isHero)
                                    ? formatPair(truncateToInt(from[stat]), truncateToInt(to[stat]), NO_DECIMALS)
                                    : formatPair(from[stat], to[stat], VALUE_DECIMALS);
        return pair.differ() ? pair.from + "→" + pair.to : "";
    });
}

std::string getPowerValueString(float value, bool asGain)
{
    return getValueString(TITLE_IDS[Stat::Damage], value, asGain);
}

std::string getCriticalValueString(float value, bool asGain)
{
    return getValueString(TITLE_IDS[Stat::Critical], value, asGain);
}

std::string getPiercingValueString(float value, bool asGain)
{
    return getValueString(TITLE_IDS[Stat::Piercing], value, asGain);
}
