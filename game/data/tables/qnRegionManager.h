#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"

#include <vector>

/// A row of the region table: one place on the world map. Fields are named after their columns.
struct qnRegionData {
    int id = 0;
    std::string stage_id;
    std::string stage_icon;
    std::string map;      ///< The sprite of the map picture that it lies on.
    int map_division = 0; ///< The page of the world map.
    float pos_x = 0;
    float pos_y = 0; ///< From the top of the picture.
};

/// The region table.
class qnRegionManager : public qnSingleton<qnRegionManager> {
public:
    void init();

    /// An unknown id gives an empty row.
    const qnRegionData& getRegionData(int id) const { return findRow(m_rows, id); }
    /// The regions of the same map division, in file order.
    std::vector<int> getRegionIdListByProgressRegion(int id) const;

private:
    RowMap<qnRegionData, int> m_rows;
    std::vector<int> m_ids;
};
