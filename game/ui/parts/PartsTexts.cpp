#include "game/ui/parts/PartsTexts.h"

#include "engine/util/qnNumbers.h"
#include "game/ui/Texts.h"

namespace {

constexpr std::array<const char*, Stat::Count> TITLE_IDS{"title_hp", "title_mana", "title_power", "title_critical",
                                                         "title_piercing"};

bool isWholeNumber(int stat, bool isHero)
{
    return stat == Stat::Health || (stat == Stat::Mana && !isHero);
}

bool isChance(int stat)
{
    return stat == Stat::Critical || stat == Stat::Piercing;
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
    return getText(titleId + (asGain && value > 0 ? "_add_value" : "_value"), value);
}

} // namespace

std::string getStatTitle(int stat, bool isHero)
{
    return getText(stat == Stat::Mana && isHero ? "title_mana_recovery" : TITLE_IDS[stat]);
}

std::string getUpgradePartsStatGapString(const qnUpgradePartsStat& gaps, bool isHero)
{
    return listStats(isHero, [&](int stat) -> std::string {
        if (gaps[stat] == 0)
            return {};
        return formatText(gaps[stat] > 0 ? "<color=0x00ff00ff>+%s</color>" : "<color=0xff0000ff>%s</color>",
                          formatText(isChance(stat) ? "%.2f" : "%.1f", gaps[stat]));
    });
}

std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& stats, bool isHero)
{
    return listStats(isHero, [&](int stat) -> std::string {
        if (stats[stat] <= 0)
            return {};
        if (isWholeNumber(stat, isHero))
            return std::to_string(truncateToInt(stats[stat]));
        return formatText(stat == Stat::Mana ? "%.f" : isChance(stat) ? "%.2f" : "%.1f", stats[stat]);
    });
}

std::string getUpgradePartsStatLevelUpString(const qnUpgradePartsStat& from, const qnUpgradePartsStat& to, bool isHero)
{
    return listStats(isHero, [&](int stat) -> std::string {
        if (from[stat] == to[stat])
            return {};
        if (isWholeNumber(stat, isHero))
            return formatText("%d→%d", truncateToInt(from[stat]), truncateToInt(to[stat]));
        return formatText("%.1f→%.1f", from[stat], to[stat]);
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
