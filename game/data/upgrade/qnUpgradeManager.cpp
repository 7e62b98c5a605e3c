/*
 * Loads the upgrade_tower table into a map keyed by each row's id. The map is emptied first, so a
 * second init does not leave rows of the first behind.
 */
#include "game/data/upgrade/qnUpgradeManager.h"

#include "game/data/reader/qnTableFile.h"

void qnUpgradeManager::init()
{
    m_rows.clear();
    qnTableFile file("upgrade_tower");
    while (const auto next = file.nextRow()) {
        const qnTableRow& row = *next;
        qnUpgradeData upgrade{.id = row["id"].text(),
                              .save_index = row["save_index"].integer(),
                              .default_value = row["default_value"].integer(),
                              .value_per_level = row["value_per_level"].integer()};
        upgrade.readPriceColumns(row);
        m_rows.emplace(upgrade.id, upgrade);
    }
}
