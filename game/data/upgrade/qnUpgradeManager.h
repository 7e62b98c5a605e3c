#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"
#include "game/data/upgrade/qnUpgradeData.h"

/// The castle-upgrade table. It is loaded with the others, though no rule of the game reads it.
class qnUpgradeManager : public qnSingleton<qnUpgradeManager> {
public:
    void init();

private:
    RowMap<qnUpgradeData> m_rows;
};
