#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"
#include "game/data/tables/battle/qnStageData.h"

class qnTableRow;

/// The stage table.
class qnStageManager : public qnSingleton<qnStageManager> {
public:
    /// The object table comes first, since its spawn list names the weight columns.
    void init();

    /// An unknown id gives an empty row.
    const qnStageData& getStageData(std::string_view id) const { return findRow(m_rows, id); }

private:
    void paraseData(const qnTableRow& row);

    RowMap<qnStageData> m_rows;
};
