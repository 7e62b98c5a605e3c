/*
 * Counts for each row of the tables in PRICES how many price columns ask for at least one whole
 * unit, and reports the row when more than two do.
 */
#include "tools/baker/tables/Prices.h"

#include <cmath>

namespace baker {
namespace {

constexpr std::size_t SHOWN_RESOURCES = 2;

/// The columns that together make one price of a row.
struct Price {
    const char* table;
    const char* columns;
};

constexpr const char* LEVEL_PRICE = "gold lifestone stone prisoner";

// checkPrices fetches each table with at, so a name without a schema throws. The columns are
// parted by blanks.
constexpr Price PRICES[] = {
    {"upgrade_main_weapon", LEVEL_PRICE},
    {"upgrade_main_weapon_skill", LEVEL_PRICE},
    {"upgrade_magic", LEVEL_PRICE},
    {"upgrade_parts_price", LEVEL_PRICE},
    {"weapon", "buy_gold buy_prisoner buy_lifestone"},
};

} // namespace

void checkPrices(const Tables& tables, Report& report)
{
    for (const Price& price : PRICES) {
        const Words columns = splitWords(price.columns);
        for (const Row& row : tables.at(price.table).rows) {
            Words asked;
            for (const std::string& column : columns) {
                // The game reads whole amounts.
                const std::optional<double> amount = tryNumber(row.get(column));
                // 0.5 is cut to 0 and asks for nothing, as does a cell that holds no number; 1.9
                // counts as 1.
                if (amount && std::trunc(*amount) != 0)
                    asked.push_back(column);
            }
            if (asked.size() > SHOWN_RESOURCES)
                report.error(row.place, concat("a price shows at most two resources, but ", quote(row.id), " asks for ",
                                               join(asked, ", ")));
        }
    }
}

} // namespace baker
