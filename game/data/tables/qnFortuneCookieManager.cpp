/*
 * Reads the fortune-cookie table into a map keyed by id and keeps the ids in file order beside it,
 * both emptied first so that the table can be read again.
 */
#include "game/data/tables/qnFortuneCookieManager.h"

#include "game/data/reader/qnTableFile.h"

void qnFortuneCookieManager::init()
{
    m_rows.clear();
    m_ids.clear();
    qnTableFile file("fcookie");
    while (const auto next = file.nextRow()) {
        const qnTableRow& row = *next;
        // The reference into m_ids is used only within this turn, before the vector grows again
        // and may move its elements.
        const std::string& id = m_ids.emplace_back(row["id"].text());
        m_rows.emplace(id, qnFortuneCookieData{.id = id,
                                               .string_id = row["string_id"].text(),
                                               .enemy_damage_ratio = row["enemy_damage_ratio"].real(),
                                               .damage_ratio = row["damage_ratio"].real(),
                                               .add_bonus_gold = row["add_bonus_gold"].real(),
                                               .fishing_probability = row["fishing_probability"].real(),
                                               .auction_price_ratio = row["auction_price_ratio"].real()});
    }
}
