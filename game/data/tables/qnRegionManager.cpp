/*
 * Loads the region table up to a last region id, and lists the regions that share a map division
 * with a given one. init fills the map of rows and the list of ids together; the list keeps the
 * file order, which the map does not.
 */
#include "game/data/tables/qnRegionManager.h"

#include "game/data/ids/Stages.h"
#include "game/data/reader/qnTableFile.h"

void qnRegionManager::init()
{
    m_rows.clear();
    m_ids.clear();
    qnTableFile file("region");
    while (const auto next = file.nextRow()) {
        const qnTableRow& row = *next;
        const int id = row["id"].integer();
        // Later regions go into neither container, so a lookup of one gives the empty row.
        if (id > EPISODE_2_LAST_REGION)
            continue;
        m_ids.push_back(id);
        m_rows.emplace(id, qnRegionData{.id = id,
                                        .stage_id = row["stage_id"].text(),
                                        .stage_icon = row["stage_icon"].text(),
                                        .map = row["map"].text(),
                                        .map_division = row["map_division"].integer(),
                                        .pos_x = row["pos_x"].real(),
                                        .pos_y = row["pos_y"].real()});
    }
}

std::vector<int> qnRegionManager::getRegionIdListByProgressRegion(int id) const
{
    const int division = getRegionData(id).map_division;
    std::vector<int> ids = m_ids;
    // An unknown id has division 0, so the result is then the regions of division 0, if there are
    // some.
    std::erase_if(ids, [&](int other) { return getRegionData(other).map_division != division; });
    return ids;
}
