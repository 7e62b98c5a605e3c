/*
 * Builds the card of an upgrade part, prices the part for sale and orders inventory entries for
 * display. The card is put together from a background sprite and children at fixed positions
 * within it. Sorting works on unique indices and looks up each entry in the saved progress, so
 * every index passed in has to belong to an inventory entry.
 */
#include "game/ui/parts/PartsCard.h"

#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgradePartsData.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"
#include "game/ui/parts/PartsTexts.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr float CARD_WIDTH = 160;
constexpr rt::Vec2 ICON_POS{80, 140};
constexpr rt::Vec2 LEVEL_POS{8, 134};
constexpr TextLook LEVEL_LOOK{.size = 20, .box = {144, 40}, .horizontal = rt::HAlign::Centre};
constexpr float STAR_WIDTH = 23;
constexpr float STAR_GAP = 2;
constexpr float STAR_Y = 89;
constexpr rt::Vec2 STATS_POS{8, 85};
constexpr TextLook STATS_LOOK{.size = 18, .box = {144, 122}, .horizontal = rt::HAlign::Centre};

constexpr int LEVELS_PER_STONE = 10;

void addStars(qnSprite& card, int grade)
{
    const int stars = std::min(grade, MAX_PARTS_GRADE);
    // Centres the row. The last star has no gap after it, so one gap is added back: 3 stars give
    // (160 - 75 + 2) / 2 = 43.5, and the row ends at 116.5, as far from the right edge.
    float x = (CARD_WIDTH - (STAR_WIDTH + STAR_GAP) * static_cast<float>(stars) + STAR_GAP) / 2;
    for (int star = 0; star < stars; ++star, x += STAR_WIDTH + STAR_GAP)
        addSprite(card, "ui/ui_3", {.at = {x, STAR_Y}, .anchor = rt::ANCHOR_BOTTOM_LEFT});
}

std::string getStatLine(int stat, float value, bool isHero)
{
    // Damage, critical and piercing take their whole wording from the string table, while the
    // others are joined here from title and value.
    switch (stat) {
    case Stat::Damage:
        return getPowerValueString(value, false);
    case Stat::Critical:
        return getCriticalValueString(value, false);
    case Stat::Piercing:
        return getPiercingValueString(value, false);
    default:
        return formatText("%s:%s", getStatTitle(stat, isHero), formatStat(stat, value, isHero));
    }
}

std::string getStatLines(const qnUpgradePartsData& part)
{
    const qnUpgradePartsStat stats = part.getStat(part.level);
    std::string lines;
    // Stats at 0 or below get no line, so the remaining lines move up.
    for (int stat = 0; stat < Stat::Count; ++stat)
        if (stats[stat] > 0)
            lines += getStatLine(stat, stats[stat], isUpgradePartsTypeHero(part.parts_type)) + '\n';
    return lines;
}

} // namespace

qnSprite* makeUpgradePartsCard(const qnUpgradePartsData& part)
{
    qnSprite* card = makeSprite("ui/cparts_0");
    addSprite(*card, "ui/icon_" + part.sprite_id, {.at = ICON_POS, .anchor = rt::ANCHOR_BOTTOM, .z = 1});
    addText(*card, getText("desc_show_level", part.level), LEVEL_LOOK, {.at = LEVEL_POS});
    addStars(*card, part.grade);
    addText(*card, getStatLines(part), STATS_LOOK, {.at = STATS_POS});
    return card;
}

qnGameResourceData getUpgradePartSellPrice(const qnUpgradePartsData& part)
{
    qnGameResourceData price;
    // One stone, one more for every full ten levels, and one for each grade: level 25 at grade 3
    // gives 2 + 1 + 3 = 6.
    price.setValue(Resource::Stone, part.level / LEVELS_PER_STONE + 1);
    price.addValue(Resource::Stone, part.grade);
    return price;
}

void sortUpgradePartsInventoryUniqueIndexList(std::vector<int>& uniqueIndices)
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    // Tuples compare from left to right, so a later field counts only when all earlier ones are
    // equal. An equipped part of grade 1 outranks a loose one of grade 5.
    const auto rank = [&progress](int uniqueIndex) {
        const qnInventoryData& entry = progress.getInventoryDataByUniqueIndex(uniqueIndex);
        return std::tuple(progress.isEquippedInventory(uniqueIndex), entry.isNew != 0, entry.part.grade,
                          entry.part.level);
    };
    // Sorts upward and then reverses, which puts the highest rank first and also turns equals
    // around: a, b becomes b, a. A second call on the same list would turn them back.
    std::ranges::stable_sort(uniqueIndices, {}, rank);
    std::ranges::reverse(uniqueIndices);
}
