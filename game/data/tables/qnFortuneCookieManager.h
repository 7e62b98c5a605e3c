#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"

#include <vector>

/// A bonus for one battle. Fields are named after their columns.
struct qnFortuneCookieData {
    std::string id;
    std::string string_id;
    float enemy_damage_ratio = 0;
    float damage_ratio = 0;
    float add_bonus_gold = 0;
    float fishing_probability = 0;
    float auction_price_ratio = 0;
};

/// The fortune-cookie table. No screen offers a cookie, but the table is part of the pack.
class qnFortuneCookieManager : public qnSingleton<qnFortuneCookieManager> {
public:
    void init();

private:
    RowMap<qnFortuneCookieData> m_rows;
    std::vector<std::string> m_ids;
};
