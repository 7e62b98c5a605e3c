#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"
#include "game/data/upgrade/qnUpgradeData.h"

/// The castle-upgrade table.
class qnUpgradeManager : public qnSingleton<qnUpgradeManager> {
public:
    void init();

    const qnUpgradeData& getUpgradeData(std::string_view id) const { return findRow(m_rows, id); }

private:
    RowMap<qnUpgradeData> m_rows;
};
