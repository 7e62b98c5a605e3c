#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"
#include "game/data/tables/battle/qnGameObjectData.h"

class qnTableRow;

/// The object table: every kind of unit, the castle included.
class qnGameObjectManager : public qnSingleton<qnGameObjectManager> {
public:
    void init();

    /// An unknown id gives an empty row.
    const qnGameObjectData& getGameObjectData(std::string_view id) const { return findRow(m_rows, id); }
    /// The ids of the rows that a stage may spawn, in file order.
    const std::vector<std::string>& getSpawnNpcList() const { return m_spawnList; }

private:
    void paraseData(const qnTableRow& row);

    RowMap<qnGameObjectData> m_rows;
    std::vector<std::string> m_spawnList;
};
