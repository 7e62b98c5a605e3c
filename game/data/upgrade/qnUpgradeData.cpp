/*
 * Works out what a level costs and fills the price fields from a table row. The percents are kept
 * in the same slots as the base prices, so each slot grows by its own rate.
 */
#include "game/data/upgrade/qnUpgradeData.h"

#include "engine/util/qnNumbers.h"
#include "game/data/reader/qnTableRow.h"

qnGameResourceData qnUpgradeData::getUpgradeAsset(int level) const
{
    constexpr float FIRST_UPGRADE_LEVEL = 2;

    qnGameResourceData price = upgradePrice;
    for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot) {
        const int base = upgradePrice.getValue(slot);
        if (base < 1)
            continue;
        // Multiplied in 64 bits, since a large base times a percent could overflow an int.
        const auto product = static_cast<float>(std::int64_t{base} * upgradePricePerLevel.getValue(slot));
        // Linear growth, not compound: base 200 at 10 percent and level 5 adds 3 steps of 20,
        // giving 260. Fractions are cut off.
        price.addValue(slot, truncateToInt(product * ONE_PERCENT * (static_cast<float>(level) - FIRST_UPGRADE_LEVEL)));
    }
    return price;
}

void qnUpgradeData::readPriceColumns(const qnTableRow& row)
{
    max_upgrade_level = row["max_upgrade_level"].integer();
    buyPrice = qnGameResourceData(row["buy_gold"].integer(), row["buy_prisoner"].integer());
    upgradePrice = qnGameResourceData(row["upgrade_gold"].integer(), row["upgrade_prisoner"].integer());
    upgradePricePerLevel =
        qnGameResourceData(row["upgrade_gold_per_level"].integer(), row["upgrade_prisoner_per_level"].integer());
}
