/*
 * Loads the part templates and their price sheet, and answers queries on both. Templates are keyed
 * by index; price lines are keyed by type and grade and hold a maximum level and one price per
 * level. The random choice collects the fitting template indexes through the same filter that
 * other callers use, then draws one of them. init must have run before the queries can find
 * anything.
 */
#include "game/data/upgrade/qnUpgradePartsManager.h"

#include "engine/util/qnLib.h"
#include "game/data/Checked.h"
#include "game/data/reader/Words.h"
#include "game/data/reader/qnTableFile.h"

namespace {

// The position of a word is its PartsType, so the order here must match that enum.
constexpr std::array<const char*, PartsType::Count> PARTS_TYPE_WORDS{"top",  "cweapon", "cradle", "move", "middle",
                                                                     "head", "hweapon", "deco",   "body"};

// The price sheet has one block of columns for each type, and in it these columns for each grade.
enum : int { GOLD, STONES, PRISONERS, LIFESTONES, COLUMNS_PER_GRADE };
// The columns before this one belong to no block; the first of them holds the level.
constexpr int FIRST_BLOCK_COLUMN = 2;
constexpr int BLOCK_WIDTH = COLUMNS_PER_GRADE * MAX_PARTS_GRADE;

// Grade and level stay 0 to mark a template; a part made from it gets real ones.
qnUpgradePartsData readTemplate(const qnTableRow& row)
{
    qnUpgradePartsData part{.index = row["index"].integer(),
                            .sprite_id = row["sprite_id"].text(),
                            .parts_type = getUpgradePartsTypeByStrig(row["parts_type"].text()),
                            .hero_skill = row["hero_skill"].integer(),
                            .param1 = row["param1"].text(),
                            .grade_min = row["grade_min"].integer(),
                            .grade_max = row["grade_max"].integer(),
                            .grade = 0,
                            .level = 0,
                            .default_attribute = row["default_attribute"].list(),
                            .random_attribute_size = row["random_attribute_size"].integer(),
                            .value_per_level = row["value_per_level"].real()};
    // The stat words serve as column names too, so a renamed column needs the same change in
    // STAT_WORDS.
    for (std::size_t stat = 0; stat < STAT_WORDS.size(); ++stat)
        part.stats[stat] = row[STAT_WORDS[stat]].real();
    return part;
}

} // namespace

int getUpgradePartsTypeByStrig(std::string_view word)
{
    return enumOfWord<int>(PARTS_TYPE_WORDS, word, PartsType::None);
}

void qnUpgradePartsManager::init()
{
    readTemplates();
    readPrices();
}

void qnUpgradePartsManager::readTemplates()
{
    m_templates.clear();
    qnTableFile file("upgrade_parts");
    while (const auto row = file.nextRow())
        m_templates.emplace((*row)["index"].integer(), readTemplate(*row));
}

void qnUpgradePartsManager::readPrices()
{
    qnTableFile sheet("upgrade_parts_price");
    // The first row below the header holds maximum levels, not prices. It has to be taken before
    // the loop over the price rows, and without it no price is read.
    const auto maxLevels = sheet.nextFixedRow();
    if (!maxLevels)
        return;

    // Pairs the first column of each type and grade with the line it fills. The pointers are kept
    // while more lines are inserted, so m_prices must be a map whose elements do not move.
    std::vector<std::pair<int, PriceLine*>> linesByColumn;
    const qnTableRow header = sheet.header();
    for (int block = 0; block < PartsType::Count; ++block) {
        const int start = FIRST_BLOCK_COLUMN + BLOCK_WIDTH * block;
        // The type comes from the header word at the start of the block, so the blocks may stand
        // in any order. A block with an unknown word is skipped whole.
        const int type = getUpgradePartsTypeByStrig(header.at(start).text());
        for (int grade = 1; type != PartsType::None && grade <= MAX_PARTS_GRADE; ++grade)
            linesByColumn.emplace_back(start + COLUMNS_PER_GRADE * (grade - 1), &m_prices[{type, grade}]);
    }

    for (const auto& [column, line] : linesByColumn)
        line->maxLevel = maxLevels->at(column).integer();
    while (const auto row = sheet.nextRow()) {
        // Rows without a positive level carry no prices. Level 1 goes to element 0, which
        // getUpgradePartsAsset relies on.
        const int level = row->at(0).integer();
        if (level < 1)
            continue;
        for (const auto& [column, line] : linesByColumn) {
            const auto amount = [&, first = column](int offset) { return row->at(first + offset).integer(); };
            // The constructor takes the stones last, while the sheet has them second, so the
            // amounts are passed by name and not in column order.
            setElement(line->prices, level - 1,
                       qnGameResourceData(amount(GOLD), amount(PRISONERS), amount(LIFESTONES), amount(STONES)));
        }
    }
}

void qnUpgradePartsManager::getUpgradePartsIndex(std::vector<int>& list, int type, int gradeMin, int gradeMax) const
{
    // A single bound below 1 is enough to switch off the whole grade filter, even if the other is
    // set.
    const bool anyGrade = gradeMin < 1 || gradeMax < 1;
    for (const auto& [index, part] : m_templates) {
        // Two ranges overlap when each starts no later than the other ends: grades 2 to 4 fit a
        // search for 4 to 6, but not one for 5 to 6.
        const bool gradeFits = anyGrade || (part.grade_max >= gradeMin && gradeMax >= part.grade_min);
        if (gradeFits && (type < 0 || part.parts_type == type))
            list.push_back(index);
    }
}

int qnUpgradePartsManager::getRandomParts(PartsCategory category, int type, int gradeMin, int gradeMax) const
{
    std::vector<int> candidates;
    // Walks a run of neighbouring type numbers, so the types of the castle and those of the hero
    // must each stay together in PartsType.
    const auto collect = [&](int firstType, int lastType) {
        for (int each = firstType; each <= lastType; ++each)
            getUpgradePartsIndex(candidates, each, gradeMin, gradeMax);
    };
    if (category == PartsCategory::Castle)
        collect(PartsType::Top, PartsType::Middle);
    else if (category == PartsCategory::Hero)
        collect(PartsType::Head, PartsType::Body);
    else if (category == PartsCategory::OneType || category == PartsCategory::All)
        getUpgradePartsIndex(candidates, category == PartsCategory::All ? PartsType::Any : type, gradeMin, gradeMax);

    // Without this, the upper limit of the draw below would be -1.
    if (candidates.empty())
        return NO_PART;
    return elementOr(candidates, qnLib::nextRandom(0, static_cast<int>(candidates.size()) - 1), NO_PART);
}

int qnUpgradePartsManager::getMaxUpgradePartsLevel(int type, int grade) const
{
    return findRow(m_prices, std::pair(type, grade)).maxLevel;
}

qnGameResourceData qnUpgradePartsManager::getUpgradePartsAsset(int type, int grade, int level) const
{
    // A level below 1 has no element and costs nothing.
    return level >= 1 ? elementOr(findRow(m_prices, std::pair(type, grade)).prices, level - 1) : qnGameResourceData();
}
